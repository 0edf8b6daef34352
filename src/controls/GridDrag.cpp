/*
 * Turns a left press and a long enough move on the grid's viewport into a drag of that row's file.
 * The event filter remembers the pressed row, and StartDrag reads its path, has MimeForFile build
 * the data and runs the drag or hands it to the hook. Events other than the move that starts a
 * drag go on to the grid.
 */
#include "controls/GridDrag.h"

#include "controls/AdvStringGrid.h"
#include "controls/AdvStringGridModel.h"
#include "platform/MemberPath.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Text.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// One hook shared by all instances, created on first use.
GridDrag::DragHook &Hook()
{
    static GridDrag::DragHook hook;
    return hook;
}

constexpr Qt::DropActions kActions = Qt::CopyAction | Qt::LinkAction;

} // namespace

GridDrag::GridDrag(TAdvStringGrid *grid)
    : QObject(grid), m_grid(grid), m_viewport(grid->viewport())
{
    grid->viewport()->installEventFilter(this);
}

void GridDrag::SetDragHook(DragHook hook)
{
    Hook() = std::move(hook);
}

std::unique_ptr<QMimeData> GridDrag::MimeForFile(const std::string &winPath)
{
    const std::string native = Platform::ToNative(winPath);
    // Only an absolute native path can be given as a file URL.
    if (native.empty() || native.front() != '/') {
        return nullptr;
    }
    auto data = std::make_unique<QMimeData>();
    const std::string list = Platform::FileUrl(native) + "\r\n";
    data->setData(QStringLiteral("text/uri-list"), QByteArray(list.data(), qsizetype(list.size())));
    data->setText(Platform::ToQString(native));
    return data;
}

int GridDrag::DraggableRowAt(const QPoint &viewportPos) const
{
    if (!m_grid) {
        return -1;
    }
    const QModelIndex index = m_grid->indexAt(viewportPos);
    if (!index.isValid()) {
        return -1;
    }
    const int row = m_grid->GridModel()->GridRowOfView(index.row());
    // The test for row < 1 matters when FixedRows is 0: grid row 0 is refused even then.
    if (row < m_grid->FixedRows() || row < 1 || m_grid->Cells(1, row).empty()) {
        return -1;
    }
    return row;
}

bool GridDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_viewport) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Cleared on a press of any button, so pressing another one while the left is held calls
        // off the pending drag.
        m_pressRow = -1;
        if (mouse->button() == Qt::LeftButton) {
            m_pressPos = mouse->position().toPoint();
            m_pressRow = DraggableRowAt(m_pressPos);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressRow < 0 || !(mouse->buttons() & Qt::LeftButton)) {
            break;
        }
        const QPoint moved = mouse->position().toPoint() - m_pressPos;
        // Horizontal and vertical travel are added: with a start distance of 10, a move of (6, 4)
        // is enough.
        if (moved.manhattanLength() < QApplication::startDragDistance()) {
            break;
        }
        const int row = m_pressRow;
        // Cleared before the drag, because exec runs its own event loop and the viewport may never
        // see the release; a later move must not start a second drag.
        m_pressRow = -1;
        StartDrag(row);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressRow = -1;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void GridDrag::StartDrag(int row)
{
    // A member of an archive drags its archive, the file on disk.
    std::string path = m_grid->Cells(1, row);
    MemberPath member;
    if (MemberPath::FromRow(path, member)) {
        path = member.Archive;
    }
    std::unique_ptr<QMimeData> data = MimeForFile(path);
    if (!data) {
        return;
    }
    if (Hook()) {
        // The data is still owned here and is destroyed on return, so a hook must copy what it
        // wants to keep.
        Hook()(*data, kActions);
        return;
    }
    // Qt deletes the drag once it is over; the grid owns it until then.
    auto *drag = new QDrag(m_grid);
    // The drag takes ownership of the data, hence release.
    drag->setMimeData(data.release());
    drag->exec(kActions, Qt::CopyAction);
}

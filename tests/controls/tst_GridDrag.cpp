/*
 * Checks what a file dragged out of the result grid carries and which gestures start a drag. The
 * mime tests call GridDrag::MimeForFile directly; the gesture tests fill a real grid, show it,
 * send mouse events to its viewport and record through the drag hook what would be offered. The
 * hook is shared by all grids, so it is removed after each test. TempTree supplies the files and
 * the drive letter that turns grid paths into native ones.
 */
#include "TempTree.h"
#include "TestFiles.h"
#include "controls/AdvStringGrid.h"
#include "controls/GridDrag.h"
#include "platform/Shell.h"
#include "platform/Text.h"

#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// The hook gets the mime data by reference, so what the checks need later is copied out here.
struct Dragged {
    QByteArray uriList;
    QString text;
    Qt::DropActions actions;
};

// Delivers the event directly, so its handlers have run when this returns. `button` is the one
// that changed and `buttons` those held afterwards: a move has no changed button, a release here
// leaves none held.
void Send(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press at `from`, move by `by`, release there.
void DragGesture(QWidget *target, QPoint from, QPoint by, Qt::MouseButton button = Qt::LeftButton)
{
    Send(target, QEvent::MouseButtonPress, from, button, button);
    Send(target, QEvent::MouseMove, from + by, Qt::NoButton, button);
    Send(target, QEvent::MouseButtonRelease, from + by, button, Qt::NoButton);
}

} // namespace

class tst_GridDrag : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, a failed one too. The hooks capture the test's local vectors by
    // reference and must not be called once those are gone.
    void cleanup() { GridDrag::SetDragHook({}); }

    void mimeKeepsNonUtf8Bytes();
    void mimeForNoDrive();
    void dragStartsOnlyFromDataRows();
    void memberRowDragsItsArchive();
};

void tst_GridDrag::mimeKeepsNonUtf8Bytes()
{
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    // The blank and the "%" matter as well: both must be escaped in a URL, and an unescaped "%"
    // could be taken for the start of an escape.
    const std::string name = "r\xe9sum\xe9 100%.txt";   // Latin-1, not UTF-8
    QVERIFY(tree.File("sub/" + name, "x"));

    const std::string win = tree.Win("sub/" + name);
    std::unique_ptr<QMimeData> data = GridDrag::MimeForFile(win);
    QVERIFY(data);
    QVERIFY(data->hasFormat("text/uri-list"));
    const QByteArray list = data->data("text/uri-list");
    QVERIFY(list.startsWith("file:///"));
    QVERIFY(list.endsWith("\r\n"));
    QCOMPARE(list.count("\r\n"), 1);
    QVERIFY(!list.contains(' '));
    const QByteArray back = QByteArray::fromPercentEncoding(list.mid(7).chopped(2));
    QCOMPARE(back.toStdString(), tree.Native("sub/" + name));
    QVERIFY(list.contains("r%E9sum%E9%20100%25.txt"));

    QVERIFY(data->hasUrls());
    QCOMPARE(data->urls().size(), 1);
    QVERIFY(data->urls().front().isLocalFile());

    // The text is the native path: a terminal or a location bar takes it.
    QVERIFY(data->hasText());
    QCOMPARE(data->text(), Platform::ToQString(tree.Native("sub/" + name)));
    QVERIFY(data->text().startsWith(QString::fromStdString(tree.Root()) + "/sub/r"));
}

void tst_GridDrag::mimeForNoDrive()
{
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    // The tree maps T: and C: only, so Q: leads to no native path and the result is null, as it is
    // for an empty path.
    QVERIFY(!GridDrag::MimeForFile("Q:\\nowhere\\a.txt"));
    QVERIFY(!GridDrag::MimeForFile(""));
}

void tst_GridDrag::dragStartsOnlyFromDataRows()
{
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    QVERIFY(tree.File("a.txt", "a"));
    QVERIFY(tree.File("b\xff.txt", "b"));

    TAdvStringGrid grid;
    grid.resize(500, 200);
    // The count includes the header row, which leaves three data rows.
    grid.SetRowCount(4);
    grid.AssignRow(0, {"File", "Fullpath", "Size", "Date"});
    grid.AssignRow(1, {"a.txt", tree.Win("a.txt"), "1", "1.1.2020"});
    grid.AssignRow(2, {"b\xff.txt", tree.Win("b\xff.txt"), "1", "1.1.2020"});
    grid.AssignRow(3, {"", "", "", ""});   // the placeholder row of a running search
    auto *drag = new GridDrag(&grid);
    grid.show();
    // The cells' rectangles are asked for below, so the grid must be shown and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();

    std::vector<Dragged> drags;
    GridDrag::SetDragHook([&](const QMimeData &data, Qt::DropActions actions) {
        drags.push_back({data.data("text/uri-list"), data.text(), actions});
    });
    std::vector<int> clicks;
    grid.OnClickCell = [&](QObject *, int row, int) { clicks.push_back(row); };

    QWidget *viewport = grid.viewport();
    // Model rows leave out the header: index row 0 is grid row 1, the number that clicks and
    // DraggableRowAt report.
    const QPoint row1 = grid.visualRect(grid.model()->index(0, 1)).center();
    const QPoint row2 = grid.visualRect(grid.model()->index(1, 0)).center();
    const QPoint row3 = grid.visualRect(grid.model()->index(2, 1)).center();
    // 30 pixels under the last row, where the viewport has no cell.
    const QPoint below(row1.x(), grid.visualRect(grid.model()->index(2, 1)).bottom() + 30);
    // Just past the distance at which Qt counts a move as a drag. The move goes downwards and may
    // end over another row, yet the file must be that of the row pressed.
    const QPoint far(0, QApplication::startDragDistance() + 5);
    QCOMPARE(drag->DraggableRowAt(row1), 1);
    QCOMPARE(drag->DraggableRowAt(row2), 2);
    QCOMPARE(drag->DraggableRowAt(row3), -1);
    QCOMPARE(drag->DraggableRowAt(below), -1);

    // A short move is a click, not a drag.
    DragGesture(viewport, row1, QPoint(1, 0));
    QVERIFY(drags.empty());

    DragGesture(viewport, row1, far);
    QCOMPARE(drags.size(), size_t(1));
    // Copy and link only: a move would let the drop target take the file away from its folder.
    QCOMPARE(drags[0].actions, Qt::DropActions(Qt::CopyAction | Qt::LinkAction));
    QVERIFY(!(drags[0].actions & Qt::MoveAction));
    QCOMPARE(drags[0].uriList,
             QByteArray::fromStdString(Platform::FileUrl(tree.Native("a.txt")) + "\r\n"));
    QCOMPARE(drags[0].text, Platform::ToQString(tree.Native("a.txt")));

    // Any column of the row drags its file; the name that is not UTF-8 too.
    DragGesture(viewport, row2, far);
    QCOMPARE(drags.size(), size_t(2));
    QCOMPARE(drags[1].uriList,
             QByteArray::fromStdString(Platform::FileUrl(tree.Native("b\xff.txt")) + "\r\n"));
    QVERIFY(drags[1].uriList.contains("b%FF.txt"));

    // The header row, a row without a path, no cell, the right button: no drag.
    QWidget *header = grid.horizontalHeader();
    DragGesture(header, QPoint(20, header->height() / 2), far);
    DragGesture(viewport, row3, far);
    DragGesture(viewport, below, far);
    DragGesture(viewport, row1, far, Qt::RightButton);
    // Still the two drags from before, so none of the four gestures above added one.
    QCOMPARE(drags.size(), size_t(2));

    // The press before a drag still selects the row, and clicks work after it.
    QVERIFY(clicks.size() >= 3);
    clicks.clear();
    Send(viewport, QEvent::MouseButtonPress, row2, Qt::LeftButton, Qt::LeftButton);
    Send(viewport, QEvent::MouseButtonRelease, row2, Qt::LeftButton, Qt::NoButton);
    // Exactly one click, for row 2: the drags before have left no half-finished press behind.
    QCOMPARE(clicks, std::vector<int>{2});

    // The files are where they were.
    QCOMPARE(ReadFile(tree.Native("a.txt")), std::string("a"));
}

void tst_GridDrag::memberRowDragsItsArchive()
{
    // A member of an archive has no file of its own: its row drags the
    // archive.
    TempTree tree('T');
    QVERIFY(tree.File("d/a.zip", "PK\x03\x04"));
    TAdvStringGrid grid;
    grid.resize(500, 200);
    grid.SetRowCount(2);
    grid.AssignRow(0, {"File", "Fullpath", "Size", "Date"});
    // The path runs on past the archive, as T:\d\a.zip\in\deep\zz.txt, and only its front part
    // exists on disk.
    grid.AssignRow(1, {"zz.txt", tree.Win("d/a.zip") + "\\in\\deep\\zz.txt", "1", "1.1.2020"});
    new GridDrag(&grid);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();
    std::vector<Dragged> drags;
    GridDrag::SetDragHook([&](const QMimeData &data, Qt::DropActions actions) {
        drags.push_back({data.data("text/uri-list"), data.text(), actions});
    });
    const QPoint row1 = grid.visualRect(grid.model()->index(0, 1)).center();
    DragGesture(grid.viewport(), row1, QPoint(0, QApplication::startDragDistance() + 5));
    QCOMPARE(drags.size(), size_t(1));
    // The URL stops at the archive, with nothing of the path inside it.
    QCOMPARE(drags[0].uriList, QByteArray::fromStdString(Platform::FileUrl(tree.Native("d/a.zip")) + "\r\n"));
}

QTEST_MAIN(tst_GridDrag)
#include "tst_GridDrag.moc"

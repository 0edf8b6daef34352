#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>

class QMimeData;
class TAdvStringGrid;

// Lets the user drag a data row of the results grid out to another program
// (file manager, terminal, mail composer). The file goes as a file:// URL
// and, as plain text, as its native path (a Windows-form path is of no use
// in a terminal or a location bar). Only copy and link are
// offered: a drop can never move or delete the file. The header row never
// starts a drag.
//
// Watches the grid's viewport, so the grid's own mouse handling stays as it
// is; a press still selects the row as before.
class GridDrag : public QObject
{
    Q_OBJECT

public:
    explicit GridDrag(TAdvStringGrid *grid);

    // What a drag of the file at this Windows-form path carries, and Copy
    // path puts on the clipboard: text/uri-list (one URL,
    // Platform::FileUrl, CRLF-terminated)
    // and the native path as text/plain. Null when the path maps to no
    // native path.
    static std::unique_ptr<QMimeData> MimeForFile(const std::string &winPath);

    // The grid row under a viewport position that a drag may start from, or
    // -1 (no cell, a fixed row, a row without a path).
    int DraggableRowAt(const QPoint &viewportPos) const;

    // Tests take the drag instead of the window system: while a hook is set
    // it gets the data and the offered actions, and no drag runs.
    using DragHook = std::function<void(const QMimeData &data, Qt::DropActions actions)>;
    static void SetDragHook(DragHook hook);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StartDrag(int row);

    // Plain pointers: the filter is the grid's child, so it never outlives
    // the grid, and events reach it while the grid is being torn down, when
    // a QPointer<TAdvStringGrid> would cast an object that is no longer one.
    // The viewport is only compared, never followed, outside mouse events.
    TAdvStringGrid *m_grid;
    const QObject *m_viewport;
    QPoint m_pressPos;
    int m_pressRow = -1;
};

#pragma once

#include <QMenu>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TAdvStringGridModel;

// The results grid: a string grid of 4 columns whose row 0 is the fixed
// header row (shown as the view's horizontal header). Texts are 8-bit byte
// strings; they are turned into QString only for display.
//
// Mouse: a left press on a cell (header row included) raises OnClickCell, a
// right press OnRightClickCell; a right release opens the popup menu at the
// mouse, also over no cell; the release of the left button over a header cell
// sorts by that column (the header-click sort). A click on no cell raises
// nothing, keyboard moves raise nothing, and a disabled grid takes no mouse
// input at all. A double click on a data cell raises OnDblClickCell too; on
// the header row each of its clicks is a click. The context-menu key and
// Shift+F10 right-click the highlighted cell; Enter opens it as a double
// click. Dragging a header border widens or narrows its column; a cell whose
// text does not fit shows it whole in a tooltip; the Fullpath column elides
// in the middle.
//
// Rows inserted one at a time reach the view in batches from the event loop
// (see TAdvStringGridModel); every accessor here sees them at once.
class TAdvStringGrid : public QTableView
{
    Q_OBJECT

public:
    enum TSortDirection { sdAscending, sdDescending };

    explicit TAdvStringGrid(QWidget *parent = nullptr);
    ~TAdvStringGrid() override;

    std::string Cells(int col, int row) const;   // "" for a cell never written / out of range
    // A cell below the last row is kept and shows once RowCount grows over it.
    void SetCells(int col, int row, const std::string &text);
    // The i-th text goes to column i; columns without a text are emptied.
    void AssignRow(int row, const std::vector<std::string> &texts);
    int ColCount() const;
    // Four columns at start; one more may be shown (TAdvStringGridModel).
    void SetColCount(int n);
    // The columns' widths; they stay as set when the rows change.
    std::vector<int> ColWidths() const;
    void SetColWidths(const std::vector<int> &widths);
    int RowCount() const;
    void SetRowCount(int n);       // n < 1 counts as 1; FixedRows >= n becomes n - 1
    int FixedRows() const;
    void SetFixedRows(int n);      // n must be below RowCount, else Exception
    void InsertBlankRows(int row, int count);   // O(1) amortised at row 1
    void DeleteRows(int row, int count);        // removed contents never come back

    TSortDirection SortDirection() const { return m_sortDirection; }
    void SetSortDirection(TSortDirection d);
    int SortColumn() const { return m_sortColumn; }
    void SetSortColumn(int col);
    bool SortShow() const { return m_sortShow; }
    void SetSortShow(bool show);
    // Takes the direction mark off the header until the next sort or sort
    // setting: rows that arrive in the walk's order are in no sort's order.
    // SortColumn and SortDirection stay as they are.
    void ClearSortMark();
    bool SortMarkShown() const { return m_sortMarkShown; }
    // Stable sort of the data rows by one column in SortDirection, comparing
    // unsigned bytes. SortColumn and the mark stay as they are.
    void SortRowsByColumn(int col);
    // What the release of a left click on header cell col does: with two or
    // more data rows, flips SortDirection when col is SortColumn, else sorts
    // ascending and makes col the SortColumn; ties go by the next columns up
    // to column 2.
    void HeaderClickSort(int col);
    // Both sorts order column col by the value valueOf reads from its texts
    // (ascending: texts with a value first, by value, then the others in
    // byte order); see TAdvStringGridModel::SetColumnValue.
    void SetColumnValue(int col, std::function<bool(std::string_view text, double &value)> valueOf);
    // Column col's data cells are shown, exported and copied as shownOf
    // turns their texts (see TAdvStringGridModel::SetColumnShown); empty:
    // as they are.
    void SetColumnShown(int col, std::function<std::string(std::string_view text)> shownOf);

    // Writers; Windows-form path; EFCreateError "Cannot create file <path>".
    void ExportAsText(const std::string &path);   // hourglass while it runs
    void ExportAsHtml(const std::string &path);
    void ExportAsCsv(const std::string &path);

    void SetPopupMenu(QMenu *menu);   // opened on right-button release
    QMenu *PopupMenu() const { return m_popup; }

    std::function<void(QObject *sender, int ARow, int ACol)> OnClickCell, OnRightClickCell;
    // A double click on a data cell, after the press has raised OnClickCell.
    std::function<void(QObject *sender, int ARow, int ACol)> OnDblClickCell;

    // The context-menu key and Shift+F10: a right click on the highlighted
    // cell (OnRightClickCell), then the popup menu beside that cell.
    void KeyboardPopup();
    // Enter: a click and a double click on the highlighted data cell, so it
    // opens as a double click does.
    void KeyboardOpen();

    TAdvStringGridModel *GridModel() const { return m_model; }
    // The tooltip of a cell: its whole text when the cell shows it cut or
    // elided, else empty.
    QString CellToolTip(const QModelIndex &index) const;

    // Used by the header view.
    void HeaderPressed(Qt::MouseButton button, int col);
    void OpenPopup(const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void CellPressed(QMouseEvent *event);
    void FireClick(Qt::MouseButton button, int row, int col);
    void UpdateSortMark();
    void UpdateHeaderVisibility();

    TAdvStringGridModel *m_model;
    QPointer<QMenu> m_popup;
    TSortDirection m_sortDirection = sdAscending;
    int m_sortColumn = 0;
    bool m_sortShow = true;
    bool m_sortMarkShown = true;
    std::vector<int> m_colWidths;   // kept across model resets; the user may drag them
};

#pragma once

#include "controls/GridRow.h"

#include <QAbstractTableModel>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The store of TAdvStringGrid and the Qt model its view shows.
//
// Rows are grid rows: row 0 is the header. While FixedRows >= 1 the view's
// horizontal header shows row 0 and view row v is grid row v + 1; with no
// fixed row the header is hidden and view row v is grid row v.
//
// The sheet is unbounded like a string grid's: a cell written below the last
// row is kept and appears when RowCount grows over it; rows cut off by a
// smaller RowCount or removed by DeleteRows are gone for good.
//
// Inserting rows one by one (a search adds each file at row 1) would cost a
// round of view bookkeeping per row, so insertions into one contiguous block
// are announced to the view together, from the event loop, or before any other
// change of shape. Until then the view keeps seeing the old rows, correctly
// mapped; the grid's own accessors always see the real rows.
class TAdvStringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Four columns; SetColCount may show one more (up to kMaxColCount).
    static constexpr int kColCount = 4;
    static constexpr int kMaxColCount = TGridRow::kCols;
    // headerData role: 0 no mark, 1 triangle up (ascending), 2 down.
    static constexpr int SortMarkRole = Qt::UserRole + 1;

    explicit TAdvStringGridModel(QObject *parent = nullptr);

    // Grid side.
    int ColCount() const { return m_colCount; }
    // Shows n columns (kColCount or more); the cells of a hidden column stay.
    void SetColCount(int n);
    int RowCount() const { return int(m_rows.size()); }
    int FixedRows() const { return m_fixedRows; }
    std::string_view CellView(int col, int row) const;   // valid until the next change
    void SetCell(int col, int row, std::string_view text);
    void AssignRow(int row, const std::vector<std::string> &texts);
    void SetRowCount(int n);
    void SetFixedRows(int n);   // throws unless 0 <= n < RowCount
    void InsertBlankRows(int row, int count);
    void DeleteRows(int row, int count);
    // Stable sort of the rows from FixedRows to the end by column col; rows
    // equal there are ordered by the columns col+1 .. lastTieCol in the same
    // direction (lastTieCol <= col: col alone). The header rows keep their place.
    void SortRows(int col, bool ascending, int lastTieCol);
    // A column whose texts sort by the value this reads from them (false:
    // the text has none). Texts with a value come first, by value; the
    // others follow in byte order. An empty function: byte order again.
    using ValueOf = std::function<bool(std::string_view text, double &value)>;
    void SetColumnValue(int col, ValueOf valueOf);
    // A column whose data cells are shown (and exported) as this turns
    // their texts; the cells keep their texts, the sorts read those. The
    // header row is shown as it is. An empty function: the texts themselves.
    using ShownOf = std::function<std::string(std::string_view text)>;
    void SetColumnShown(int col, ShownOf shownOf);
    bool ColumnTurned(int col) const { return col >= 0 && col < kMaxColCount && bool(m_shownOf[col]); }
    // The cell as the view shows it.
    std::string ShownCell(int col, int row) const;
    // Direct row access for the writers (0 <= row < RowCount).
    const TGridRow &Row(int row) const { return m_rows[size_t(row)]; }

    // View side.
    bool HeaderShown() const { return m_fixedRows >= 1; }
    int GridRowOfView(int viewRow) const;
    void SetSortMark(int col, int mark);   // col -1: none
    // Tells the view about rows inserted but not yet announced.
    void AnnouncePendingRows();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int Hdr() const { return m_fixedRows >= 1 ? 1 : 0; }
    void CellChanged(int col, int row);
    void ShiftBeyond(int fromRow, int delta);
    void InsertBlanks(int row, int count);
    void ValueKeys(int col, int first, std::vector<std::string_view> &out, std::string &keys) const;

    std::deque<TGridRow> m_rows;          // grid rows 0 .. RowCount-1
    std::map<int, TGridRow> m_beyond;     // cells written below the last row
    int m_fixedRows = 1;
    ValueOf m_valueOf[kMaxColCount];
    ShownOf m_shownOf[kMaxColCount];
    int m_colCount = kColCount;
    int m_sortMarkCol = -1;
    int m_sortMark = 0;

    // Inserted rows the view has not been told about: grid rows
    // [m_pendingRow, m_pendingRow + m_pendingCount).
    int m_pendingRow = 0;
    int m_pendingCount = 0;
    bool m_announceQueued = false;
};

/*
 * Holds the grid's rows and presents them to Qt as a table in which grid row 0, while there is a
 * header row, is header data and not a row. Grid calls change m_rows at once, but blank rows
 * inserted below the header gather in one block (m_pendingRow, m_pendingCount) that a queued call
 * reports to the view. Until then rowCount leaves the block out and GridRowOfView skips over it;
 * row removals, sorts and resets announce it first. Cells written past the last row wait in
 * m_beyond until the rows reach them. Sorting takes each column's texts, or byte keys made from
 * them, gets an order and moves the rows into it.
 */
#include "controls/AdvStringGridModel.h"

#include "controls/GridSort.h"

#include <cstring>

#include "platform/Errors.h"
#include "platform/Text.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <malloc.h>

namespace {

// Rows are small blocks all over the heap; once many are freed, the heap
// keeps their pages for later unless asked to give them back. A new search
// that clears a million rows would otherwise leave the process as big as
// it was.
constexpr int kTrimRows = 4096;

void GiveBackFreedRows(int removed)
{
    // Also called when the row count has grown; removed is negative then and nothing happens.
    if (removed >= kTrimRows) {
        malloc_trim(0);
    }
}

} // namespace

TAdvStringGridModel::TAdvStringGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    m_rows.resize(2);
}

// ---------------------------------------------------------------- grid side

std::string_view TAdvStringGridModel::CellView(int col, int row) const
{
    if (col < 0 || col >= m_colCount || row < 0) {
        return {};
    }
    if (row < RowCount()) {
        return m_rows[size_t(row)].Cell(col);
    }
    // find rather than operator[], so that reading a row past the end does not create one.
    const auto it = m_beyond.find(row);
    return it == m_beyond.end() ? std::string_view() : it->second.Cell(col);
}

void TAdvStringGridModel::SetCell(int col, int row, std::string_view text)
{
    if (col < 0 || col >= m_colCount || row < 0) {
        return;
    }
    if (row >= RowCount()) {
        // Creates the entry on the first write. No signal goes out, as the view has no such row.
        m_beyond[row].SetCell(col, text);
        return;
    }
    m_rows[size_t(row)].SetCell(col, text);
    CellChanged(col, row);
}

void TAdvStringGridModel::AssignRow(int row, const std::vector<std::string> &texts)
{
    if (row < 0) {
        return;
    }
    if (row >= RowCount()) {
        m_beyond[row].Assign(texts);
        return;
    }
    m_rows[size_t(row)].Assign(texts);
    CellChanged(-1, row);
}

// Turns a change in grid terms into the view's terms; col -1 means the whole row. With one header
// row and 3 pending rows at row 1, grid row 6 is view row 6 - 1 - 3 = 2. GridRowOfView is the way
// back.
void TAdvStringGridModel::CellChanged(int col, int row)
{
    if (row >= m_pendingRow && row < m_pendingRow + m_pendingCount) {
        return;   // the view does not show this row yet
    }
    const int first = col < 0 ? 0 : col;
    const int last = col < 0 ? m_colCount - 1 : col;
    if (row < Hdr()) {
        emit headerDataChanged(Qt::Horizontal, first, last);
        return;
    }
    int v = row - Hdr();
    if (m_pendingCount > 0 && row >= m_pendingRow + m_pendingCount) {
        v -= m_pendingCount;
    }
    emit dataChanged(index(v, first), index(v, last));
}

void TAdvStringGridModel::ShiftBeyond(int fromRow, int delta)
{
    if (m_beyond.empty()) {
        return;
    }
    // The keys of a map cannot be changed in place, so it is rebuilt. Entries keep their distance
    // from the end: with 10 rows, a cell written at row 12 moves to 9 when 3 rows are deleted and
    // 7 remain.
    std::map<int, TGridRow> moved;
    for (auto &[row, cells] : m_beyond) {
        const int to = row >= fromRow ? row + delta : row;
        if (to >= 0) {
            moved.emplace(to, std::move(cells));
        }
    }
    m_beyond = std::move(moved);
}

void TAdvStringGridModel::SetRowCount(int n)
{
    n = std::max(n, 1);
    const int old = RowCount();
    if (n == old) {
        return;
    }
    // Must come before the begin calls below, whose row numbers do not allow for a pending block.
    AnnouncePendingRows();
    // The last row is never fixed, so the fixed rows give way: n = 1 leaves none.
    const int newFixed = std::min(m_fixedRows, n - 1);
    // When the header row comes or goes, row 0 changes sides and every view row gets another
    // number, which a plain insert or removal cannot express.
    const bool reset = (newFixed >= 1) != (m_fixedRows >= 1);
    if (reset) {
        beginResetModel();
    }
    if (n > old) {
        if (!reset) {
            // Growing from 2 to 5 grid rows under a header adds view rows 1 to 3.
            beginInsertRows(QModelIndex(), old - Hdr(), n - 1 - Hdr());
        }
        m_rows.resize(size_t(n));
        // Cells written below the old end come into view.
        for (auto it = m_beyond.begin(); it != m_beyond.end() && it->first < n;) {
            // The map is ordered by row, so the loop can stop at the first entry that is still
            // past the end.
            m_rows[size_t(it->first)] = std::move(it->second);
            it = m_beyond.erase(it);
        }
        m_fixedRows = newFixed;
        if (!reset) {
            endInsertRows();
        }
    } else {
        if (!reset) {
            beginRemoveRows(QModelIndex(), n - Hdr(), old - 1 - Hdr());
        }
        // The removed cells are dropped, not put into m_beyond, so growing again brings blank
        // rows.
        m_rows.erase(m_rows.begin() + n, m_rows.end());
        m_fixedRows = newFixed;
        if (!reset) {
            endRemoveRows();
        }
    }
    if (reset) {
        endResetModel();
    }
    GiveBackFreedRows(old - n);
}

void TAdvStringGridModel::SetFixedRows(int n)
{
    // At least one row must stay unfixed: with 5 rows the most is 4.
    if (n < 0 || n >= RowCount()) {
        throw Exception("Fixed row count must be less than row count");
    }
    if (n == m_fixedRows) {
        return;
    }
    AnnouncePendingRows();
    // Row 0 moves into or out of the header here, which renumbers all view rows.
    if ((n >= 1) != (m_fixedRows >= 1)) {
        beginResetModel();
        m_fixedRows = n;
        endResetModel();
        return;
    }
    // Only the shading of the extra fixed rows changes.
    m_fixedRows = n;
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_colCount - 1), {Qt::BackgroundRole});
    }
}

void TAdvStringGridModel::InsertBlankRows(int row, int count)
{
    if (count <= 0) {
        return;
    }
    const int old = RowCount();
    row = std::clamp(row, 0, old);
    // Cells waiting past the old end move down with it, or they would turn up count rows too
    // early.
    ShiftBeyond(old, count);

    if (row >= Hdr()) {
        // Joins the unannounced block when it touches it, which is what a
        // search does (always at row 1); anything else announces it first.
        if (m_pendingCount > 0 && (row < m_pendingRow || row > m_pendingRow + m_pendingCount)) {
            AnnouncePendingRows();
        }
        // The rows go in without a signal; adding the same number to m_pendingCount below keeps
        // rowCount at what the view knows.
        InsertBlanks(row, count);
        // A block that already exists keeps its start. Three single inserts at row 1 make one
        // block with m_pendingRow 1 and m_pendingCount 3.
        if (m_pendingCount == 0) {
            m_pendingRow = row;
        }
        m_pendingCount += count;
        // One queued call serves all inserts made before the event loop gets to it.
        if (!m_announceQueued) {
            m_announceQueued = true;
            QMetaObject::invokeMethod(this, &TAdvStringGridModel::AnnouncePendingRows, Qt::QueuedConnection);
        }
        return;
    }
    // A row before the header: the header itself changes.
    AnnouncePendingRows();
    beginResetModel();
    InsertBlanks(row, count);
    endResetModel();
}

void TAdvStringGridModel::InsertBlanks(int row, int count)
{
    // The usual case of one row at a time needs no temporary vector.
    if (count == 1) {
        m_rows.emplace(m_rows.begin() + row);
        return;
    }
    std::vector<TGridRow> blanks(static_cast<size_t>(count));
    m_rows.insert(m_rows.begin() + row, std::make_move_iterator(blanks.begin()), std::make_move_iterator(blanks.end()));
}

void TAdvStringGridModel::AnnouncePendingRows()
{
    // Cleared on direct calls too, so the next insert queues a new call. A queued call overtaken
    // by a direct one reports whatever has gathered since, or nothing.
    m_announceQueued = false;
    if (m_pendingCount == 0) {
        return;
    }
    const int first = m_pendingRow - Hdr();
    // Three pending rows at grid row 1 under a header are view rows 0 to 2.
    beginInsertRows(QModelIndex(), first, first + m_pendingCount - 1);
    // Zeroed between begin and end, since rowCount subtracts it: the view must find the old count
    // before beginInsertRows and the new one at endInsertRows.
    m_pendingCount = 0;
    m_pendingRow = 0;
    endInsertRows();
}

void TAdvStringGridModel::DeleteRows(int row, int count)
{
    const int old = RowCount();
    if (row < 0 || row >= old || count <= 0) {
        return;
    }
    count = std::min(count, old - row);
    AnnouncePendingRows();
    const int remaining = old - count;
    const int newCount = std::max(remaining, 1);
    const int newFixed = std::min(m_fixedRows, newCount - 1);
    // Deleting all data rows under a single header row ends here as well: one row remains,
    // newFixed drops from 1 to 0, and the old header becomes an ordinary row.
    const bool reset = row < Hdr() || remaining < 1 || (newFixed >= 1) != (m_fixedRows >= 1);
    if (reset) {
        beginResetModel();
    } else {
        beginRemoveRows(QModelIndex(), row - Hdr(), row + count - 1 - Hdr());
    }
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    // Has to run before the look at row 0 below: after all 5 of 5 rows are deleted, a cell written
    // at row 5 is found at 0.
    ShiftBeyond(old, -count);
    if (remaining < 1) {
        // Never fewer than one row; a row written below the end may move in.
        m_rows.resize(1);
        const auto it = m_beyond.find(0);
        if (it != m_beyond.end()) {
            m_rows[0] = std::move(it->second);
            m_beyond.erase(it);
        }
    }
    m_fixedRows = newFixed;
    if (reset) {
        endResetModel();
    } else {
        endRemoveRows();
    }
    GiveBackFreedRows(count);
}

void TAdvStringGridModel::SortRows(int col, bool ascending, int lastTieCol)
{
    if (col < 0 || col >= m_colCount) {
        return;
    }
    // Fixed rows take no part; the row numbers in order count from here.
    const int first = m_fixedRows;
    const int n = RowCount() - first;
    if (n < 2) {
        return;
    }
    AnnouncePendingRows();
    std::vector<int> cols;
    // The column itself always gets in, even with a smaller lastTieCol. Column 0 with lastTieCol 2
    // gives 0, 1, 2; column 3 with lastTieCol 3 gives 3 alone.
    for (int c = col; c == col || (c <= lastTieCol && c < m_colCount); ++c) {
        cols.push_back(c);
    }
    // Valued columns sort by keys made from their texts: a value's key is
    // a tag byte and the value's bits in an order that compares as bytes.
    std::string keyBytes[kMaxColCount];
    // Fills out with one sort text per data row, in row order. The views point into the rows or
    // into keyBytes, which has a string per column so that one column's keys do not overwrite
    // another's; the rows must not move until the order is made.
    const auto columnTexts = [&](int c, std::vector<std::string_view> &out) {
        if (m_valueOf[c]) {
            ValueKeys(c, first, out, keyBytes[c]);
            return;
        }
        auto it = m_rows.begin() + first;
        auto ahead = it;
        // Keeps eight rows ahead of the reading loop, or at the end when there are fewer.
        for (int k = 0; k < 8 && ahead != m_rows.end(); ++k) {
            ++ahead;
        }
        for (size_t i = 0; i < out.size(); ++i, ++it) {
            if (ahead != m_rows.end()) {
                ahead->Prefetch();   // the rows' blocks lie all over the heap
                ++ahead;
            }
            out[i] = it->Cell(c);
        }
    };
    const std::vector<uint32_t> order = GridSort::Order(uint32_t(n), columnTexts, cols, ascending);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The highlighted cell stays where it is on screen while the rows move
    // under it, as in a string grid: persistent indexes are left alone.
    std::vector<TGridRow> sorted;
    sorted.reserve(size_t(n));
    for (const uint32_t row : order) {
        // Place i gets row order[i]: an order of 2, 0, 1 brings the third data row to the top.
        // Going through a second vector keeps a row from being overwritten before it has been
        // moved.
        sorted.push_back(std::move(m_rows[size_t(first) + row]));
    }
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + first);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TAdvStringGridModel::SetColumnValue(int col, ValueOf valueOf)
{
    // Tested against the largest column count, not the present one, so a function can be set
    // before its column is shown.
    if (col >= 0 && col < kMaxColCount) {
        m_valueOf[col] = std::move(valueOf);
    }
}

namespace {

void PutValueKey(std::string &keys, double value)
{
    // In the resulting keys -2.0 starts with 3F FF, -1.0 with 40 0F and 1.0 with BF F0, so they
    // compare as bytes in the order of the numbers.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Negative values reverse their order; positive ones go above them.
    bits = (bits >> 63) ? ~bits : bits | (uint64_t(1) << 63);
    // Tag 0 puts texts with a value ahead of those without, which get tag 1.
    keys.push_back('\0');
    // Highest byte first, so that the first byte that differs decides as it would in the number.
    for (int shift = 56; shift >= 0; shift -= 8) {
        keys.push_back(char((bits >> shift) & 0xFF));
    }
}

} // namespace

void TAdvStringGridModel::ValueKeys(int col, int first, std::vector<std::string_view> &out, std::string &keys) const
{
    // Offsets are collected first and views made at the end, because keys may move in memory while
    // it grows.
    std::vector<size_t> ends(out.size());
    keys.clear();
    // Nine bytes for each value: the tag and eight bytes of the number. Texts without a value may
    // need more.
    keys.reserve(out.size() * 9);
    const ValueOf &valueOf = m_valueOf[col];
    // Rows of one folder often share a text (a day): read each run once.
    std::string_view lastText;
    std::string lastKey;
    bool haveLast = false;
    auto it = m_rows.begin() + first;
    for (size_t i = 0; i < out.size(); ++i, ++it) {
        const std::string_view text = it->Cell(col);
        if (haveLast && text == lastText) {
            keys += lastKey;
        } else {
            const size_t start = keys.size();
            double value = 0;
            // value == value is false only for NaN, which has no place in an order; its text is
            // sorted with those that have no value.
            if (valueOf(text, value) && value == value) {
                PutValueKey(keys, value);
            } else {
                keys.push_back('\1');
                keys.append(text);
            }
            lastText = text;
            lastKey.assign(keys, start, keys.size() - start);
            haveLast = true;
        }
        ends[i] = keys.size();
    }
    // Two values followed by the text "n/a" end at 9, 18 and 22, and each key runs from the
    // previous end to its own.
    size_t begin = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = std::string_view(keys.data() + begin, ends[i] - begin);
        begin = ends[i];
    }
}

// ---------------------------------------------------------------- view side

int TAdvStringGridModel::GridRowOfView(int viewRow) const
{
    // With one header row and 3 pending rows at row 1, view row 0 is grid row 4. Without pending
    // rows only the header is added.
    int g = viewRow + Hdr();
    if (m_pendingCount > 0 && g >= m_pendingRow) {
        g += m_pendingCount;
    }
    return g;
}

void TAdvStringGridModel::SetColumnShown(int col, ShownOf shownOf)
{
    if (col < 0 || col >= kMaxColCount) {
        return;
    }
    m_shownOf[col] = std::move(shownOf);
    const int rows = rowCount();
    // Without view rows there is no valid index to signal a change with.
    if (rows > 0) {
        emit dataChanged(index(0, col), index(rows - 1, col), {Qt::DisplayRole});
    }
}

std::string TAdvStringGridModel::ShownCell(int col, int row) const
{
    const std::string_view text = CellView(col, row);
    // Row 0 keeps its own text whatever function its column has.
    if (row < 1 || !ColumnTurned(col)) {
        return std::string(text);
    }
    return m_shownOf[col](text);
}

void TAdvStringGridModel::SetSortMark(int col, int mark)
{
    // The grid pushes its mark after every sort setting; an unchanged one repaints nothing.
    if (col == m_sortMarkCol && mark == m_sortMark) {
        return;
    }
    m_sortMarkCol = col;
    m_sortMark = mark;
    // All sections, because the column that had the mark must lose it as well.
    emit headerDataChanged(Qt::Horizontal, 0, m_colCount - 1);
}

void TAdvStringGridModel::SetColCount(int n)
{
    // Only the count changes, within its two limits; the rows' cells are not touched here.
    n = std::clamp(n, int(kColCount), int(kMaxColCount));
    if (n > m_colCount) {
        beginInsertColumns(QModelIndex(), m_colCount, n - 1);
        m_colCount = n;
        endInsertColumns();
    } else if (n < m_colCount) {
        beginRemoveColumns(QModelIndex(), n, m_colCount - 1);
        m_colCount = n;
        endRemoveColumns();
    }
}

int TAdvStringGridModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, hence 0 under a valid parent. The pending block is left out until
    // the view has been told of it.
    return parent.isValid() ? 0 : RowCount() - Hdr() - m_pendingCount;
}

int TAdvStringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_colCount;
}

QVariant TAdvStringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const int row = GridRowOfView(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (ColumnTurned(index.column())) {
            return Platform::ToQString(ShownCell(index.column(), row));
        }
        return Platform::ToQString(CellView(index.column(), row));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The header row never gets here as a view row, so with 3 fixed rows this shades grid rows
        // 1 and 2.
        if (row < m_fixedRows) {
            // Fixed rows below the header are shaded like it.
            return QGuiApplication::palette().button();
        }
        return {};
    default:
        return {};
    }
}

QVariant TAdvStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_colCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
    case Qt::DisplayRole:
        return HeaderShown() ? Platform::ToQString(CellView(section, 0)) : QString();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case SortMarkRole:
        // 0 tells the header to draw no mark; with m_sortMarkCol at -1 that goes for all sections.
        return section == m_sortMarkCol ? m_sortMark : 0;
    default:
        return {};
    }
}

Qt::ItemFlags TAdvStringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

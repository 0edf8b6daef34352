/*
 * Keeps the pane's rows and serves them to the view by role. Rows are only appended in batches or
 * dropped all at once, and both changes sit between the begin and end calls by which Qt tells
 * attached views to update.
 */
#include "controls/MatchListModel.h"

void TMatchListModel::Clear()
{
    if (m_rows.empty()) {
        return;
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void TMatchListModel::Append(std::vector<Text::ShownMatchLine> rows)
{
    if (rows.empty()) {
        return;
    }
    const int first = int(m_rows.size());
    // The last index is inclusive: 3 rows added to 10 are announced as 10 to 12. An empty batch
    // would put the last before the first, hence the early return.
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    if (m_rows.empty()) {
        m_rows = std::move(rows);
    } else {
        m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    endInsertRows();
}

int TMatchListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is one of the rows, and those have no children; answering 0 keeps the list
    // flat in a tree view.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TMatchListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TMatchListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const Text::ShownMatchLine &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0) {
            return row.Number > 0 ? QString::number(row.Number) : QString();
        }
        return row.Text;
    case Qt::TextAlignmentRole:
        if (index.column() == 0) {
            return int(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    case MarksRole: {
        // Flattened into one list of offsets, which the delegate reads two at a time.
        QVariantList marks;
        for (const int at : row.Marks) {
            marks.append(at);
        }
        return marks;
    }
    case OccurrenceRole:
        return row.Occurrence;
    case MatchingRole:
        return row.Matching;
    default:
        return {};
    }
}

QVariant TMatchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return section == 0 ? tr("Line") : tr("Text");
    }
    return {};
}

#pragma once

#include "text/ShownMatchLine.h"

#include <QAbstractTableModel>

#include <vector>

// The rows of the matching-lines pane: the line number in column 0 (empty
// on a "…" row), the line's shown text in column 1. The marks (character
// ranges of the text) and the occurrence a row opens the viewer at come
// under roles of their own.
class TMatchListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { MarksRole = Qt::UserRole + 1, OccurrenceRole, MatchingRole };

    using QAbstractTableModel::QAbstractTableModel;

    void Clear();
    void Append(std::vector<Text::ShownMatchLine> rows);
    const Text::ShownMatchLine &Row(int row) const { return m_rows[std::size_t(row)]; }
    int Count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Text::ShownMatchLine> m_rows;
};

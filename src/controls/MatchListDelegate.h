#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints a matching line with its occurrences in the viewer's red.
class TMatchListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QColor MarkColor = QColor(255, 0, 0);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

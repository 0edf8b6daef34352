/*
 * Paints column 1 by hand so that parts of one line can differ in colour; other columns take the
 * stock painting. The style first draws the item without its text, which gives background and
 * selection, and the text then goes on top piece by piece, switching between the plain colour and
 * MarkColor at the offsets the model returns under MarksRole.
 */
#include "controls/MatchListDelegate.h"

#include "controls/MatchListModel.h"

#include <QApplication>
#include <QPainter>

void TMatchListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != 1) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QString text = opt.text;
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // Tabs would draw as nothing: one space each keeps the marks in place.
    text.replace(QChar(u'\t'), QChar(u' '));
    const QVariantList marks = index.data(TMatchListModel::MarksRole).toList();
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QColor plain = (opt.state & QStyle::State_Selected) ? opt.palette.color(QPalette::HighlightedText)
                                                              : opt.palette.color(QPalette::Text);
    const QFontMetrics metrics(opt.font);
    painter->save();
    painter->setClipRect(area);
    painter->setFont(opt.font);
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    int x = area.left() + 2;
    int at = 0;
    const auto draw = [&](int to, const QColor &color) {
        // Clamping to the span from at to the text's end keeps overlapping or oversized offsets
        // from drawing a character twice or reading past the text.
        to = std::clamp(to, at, int(text.size()));
        if (to > at) {
            const QString piece = text.mid(at, to - at);
            painter->setPen(color);
            painter->drawText(x, baseline, piece);
            x += metrics.horizontalAdvance(piece);
            at = to;
        }
    };
    // Marks are start, end pairs: for 10 characters and marks 2, 5 the pieces are 0-2 plain, 2-5
    // marked, and 5-10 plain after the loop.
    for (qsizetype k = 0; k + 1 < marks.size() && x < area.right(); k += 2) {
        draw(marks.at(k).toInt(), plain);
        draw(marks.at(k + 1).toInt(), MarkColor);
    }
    if (x < area.right()) {
        draw(int(text.size()), plain);
    }
    painter->restore();
}

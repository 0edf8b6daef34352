/*
 * Sets up a flat list view over its own model and delegate, and turns Enter or a left double click
 * on a row into a call of OnOpenRow. The number handed over is the model's row, so the receiver
 * can look it up through ListModel. Other keys and clicks go on to QTreeView, which keeps its
 * usual navigation and selection.
 */
#include "controls/MatchList.h"

#include "controls/MatchListDelegate.h"
#include "controls/MatchListModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

TMatchList::TMatchList(QWidget *parent)
    : QTreeView(parent), m_model(new TMatchListModel(this)), m_delegate(new TMatchListDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);   // thousands of rows stay cheap to lay out
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(true);
    header()->resizeSection(0, 56);
    header()->hide();
}

TMatchList::~TMatchList() = default;

void TMatchList::keyPressEvent(QKeyEvent *event)
{
    // With no current row the key falls through to QTreeView; with one it is consumed even while
    // OnOpenRow is unset.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        if (OnOpenRow) {
            OnOpenRow(currentIndex().row());
        }
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TMatchList::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        if (OnOpenRow) {
            OnOpenRow(index.row());
        }
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

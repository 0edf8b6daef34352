#pragma once

#include <QTreeView>

#include <functional>

class TMatchListDelegate;
class TMatchListModel;

// The matching-lines pane's list: a flat two-column list (line number,
// line) with the occurrences marked. Enter or a double click on a row asks
// for it to be opened.
class TMatchList : public QTreeView
{
    Q_OBJECT

public:
    explicit TMatchList(QWidget *parent = nullptr);
    ~TMatchList() override;

    TMatchListModel *ListModel() const { return m_model; }
    TMatchListDelegate *Delegate() const { return m_delegate; }

    std::function<void(int row)> OnOpenRow;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    TMatchListModel *m_model;
    TMatchListDelegate *m_delegate;
};

#pragma once

#include "text/Matcher.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

// The viewer's find bar (Ctrl+F), under its text: a find box with the main
// window's four match options, previous and next, where the selection
// stands among the matches ("match 3 of 12"), the line-number switch and
// Close. It holds no search of its own: the viewer marks with the box's
// text and options as it marks with the main window's.
class TViewerFindBar : public QWidget
{
    Q_OBJECT

public:
    // lineNumbers: the viewer's command, shown here as a switch.
    TViewerFindBar(QAction *lineNumbers, QWidget *parent = nullptr);

    QLineEdit *ViewerFindText1;
    QToolButton *ViewerMatchCase1;
    QToolButton *ViewerWholeWord1;
    QToolButton *ViewerRegularExpression1;
    QToolButton *ViewerAnyEncoding1;
    QToolButton *ViewerFindPrevious1;
    QToolButton *ViewerFindNext1;
    QLabel *ViewerMatches1;
    QToolButton *ViewerLineNumbers1;
    QToolButton *ViewerFindClose1;

    Text::MatchOptions Options() const;
    void SetOptions(const Text::MatchOptions &options);

signals:
    // Enter, Next (forward) or Shift+Enter, Previous.
    void FindRequested(bool forward);
    // An option was switched: the marks follow.
    void OptionsChanged();
    // Esc in the box, or Close.
    void CloseRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

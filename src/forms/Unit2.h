#pragma once

#include "text/Matcher.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QShowEvent;
class QToolBar;
class QToolButton;
class QWidget;

class TRxGradientCaption;
class TextView;

// The file viewer: shows the selected file with every occurrence of the
// main window's "Find in file" text in red. Shown modally by the main window;
// the content stays while the window is hidden and is replaced on the next
// showing.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Wired by the main window: its SelectedPath, and Edit3's text as bytes.
    std::function<std::string()> GetSelectedPath;
    std::function<std::string()> GetFindText;
    // The main window's match options (the defaults when not wired).
    std::function<Text::MatchOptions()> GetMatchOptions;
    // When set and it gives true: the file is a document and this is its
    // text, shown instead of the file's bytes.
    std::function<bool(const std::string &path, std::string &text, const std::function<bool()> &keepGoing)>
        GetDocumentText;

    TRxGradientCaption *RxGradientCaption1 = nullptr;
    QWidget *Dock971;
    QToolBar *Toolbar971;
    QToolButton *ToolbarButton971;
    TextView *RichEdit1;
    QMenu *PopupMenu1;
    QAction *Cut1;
    QAction *Copy1;
    QAction *Paste1;
    QAction *Selectall1;

    // Fills the view; runs each time the window is shown.
    void FormActivate();
    void ToolbarButton971Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Selectall1Click();

    // F3 / Shift+F3: the selection moves to the next / previous marked
    // occurrence after / before the cursor; nothing happens past the last.
    void SelectNextMark();
    void SelectPreviousMark();

    // Text positions of the marked occurrences, left to right.
    const std::vector<int> &MarkedPositions() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Counts the fills begun; a fill stops once another has begun.
    unsigned m_load = 0;

    // Selects the marked occurrence with this index and scrolls to it.
    void SelectMark(size_t index);
};

// Working routines of the viewer, apart from the window so they can be
// measured and tested on their own.

// Reads a regular file (Windows-form path) whole. Never opens anything else.
// Throws EFOpenError "Cannot open file %s" when the file is missing, not a
// regular file or unreadable, EStreamError "Failed to Load Stream" when
// reading fails or the file is too big for the view. `keepGoing`, when
// given, is asked between big steps; when it returns false the read stops
// and returns what it has so far with `stopped` set.
std::string ReadViewedFile(const std::string &winPath,
                           const std::function<bool()> &keepGoing = {}, bool *stopped = nullptr);

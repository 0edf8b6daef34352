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
class TViewerFindBar;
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
    // The path as the title shows it (the main window's path form); the
    // selected path itself when unset.
    std::function<std::string(const std::string &path)> GetShownPath;
    std::function<std::string()> GetFindText;
    // The main window's match options (the defaults when not wired).
    std::function<Text::MatchOptions()> GetMatchOptions;
    // When set and it gives true: the file is a document and this is its
    // text, shown instead of the file's bytes.
    std::function<bool(const std::string &path, std::string &text, const std::function<bool()> &keepGoing)>
        GetDocumentText;
    // The content of a member of an archive (a row "Inside archives" found):
    // false when the path names none.
    std::function<bool(const std::string &path, std::string &content, const std::function<bool()> &keepGoing)>
        GetMemberContent;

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
    // Ctrl+F: the find bar under the text (hidden at start), with the text
    // and options the marks are of; Enter, F3 and Shift+F3 go on through
    // the matches of its text and options.
    QAction *ViewerFind1;
    TViewerFindBar *ViewerFindBar1;
    // Ctrl+L, and the bar's switch: the line-number margin. Off at start.
    QAction *LineNumbers1;

    // The marked occurrence selected once the view is filled (then back to
    // the first for the next showing).
    int FirstMark = 0;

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

    void ViewerFind1Click();
    void LineNumbers1Click();
    // The find bar's Enter (forward) and Shift+Enter: the file is marked
    // anew when the bar's text or options are not those of the marks (the
    // selection goes to the first match from where it stood), else the
    // next / previous match is selected as F3 / Shift+F3 select it.
    void FindFromBar(bool forward);
    // "match 3 of 12" while the selection is the third of twelve marks,
    // "12 matches" while it is none of them, "no match" (or why the
    // pattern cannot be read); empty without a find text.
    QString MatchStatus() const;
    // The find text and options the marks are of.
    const std::string &MarkedText() const { return m_markedText; }
    const Text::MatchOptions &MarkedOptions() const { return m_markedOptions; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Counts the fills begun; a fill stops once another has begun.
    unsigned m_load = 0;

    // Selects the marked occurrence with this index and scrolls to it.
    void SelectMark(size_t index);
    // Reads the file (or the document's text) and marks the matches of the
    // text with the options; false when the load was stopped (the view
    // keeps what it had).
    bool LoadMarked(const std::string &path, const std::string &findText, const Text::MatchOptions &options);
    void ShowMatchStatus();

    std::string m_path;
    std::string m_markedText;
    Text::MatchOptions m_markedOptions;
    QString m_markError;   // the marked pattern cannot be read: why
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

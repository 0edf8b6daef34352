// The viewer's own find: the find bar (Ctrl+F) and the line-number margin.
#include "forms/Unit2.h"

#include "controls/TextView.h"
#include "forms/ViewerFindBar.h"
#include "platform/Text.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

void TForm2::ViewerFind1Click()
{
    if (!ViewerFindBar1->isVisible()) {
        // Opened on what is marked: the main window's text and options,
        // or the bar's own from before.
        ViewerFindBar1->ViewerFindText1->setText(Platform::ToQString(m_markedText));
        ViewerFindBar1->SetOptions(m_markedOptions);
        ViewerFindBar1->show();
    }
    ShowMatchStatus();
    ViewerFindBar1->ViewerFindText1->setFocus(Qt::ShortcutFocusReason);
    ViewerFindBar1->ViewerFindText1->selectAll();
}

void TForm2::LineNumbers1Click()
{
    RichEdit1->SetLineNumbers(LineNumbers1->isChecked());
}

void TForm2::FindFromBar(bool forward)
{
    const std::string text = Platform::FromQString(ViewerFindBar1->ViewerFindText1->text());
    const Text::MatchOptions options = ViewerFindBar1->Options();
    if (text != m_markedText || !(options == m_markedOptions)) {
        // Marked anew by the one matcher the viewer marks with; the
        // selection goes to the first match from where it stood.
        const int from = RichEdit1->SelectionStart();
        if (!LoadMarked(m_path, text, options)) {
            return;
        }
        const std::vector<int> &marks = MarkedPositions();
        if (marks.empty()) {
            ShowMatchStatus();
            return;
        }
        const auto at = std::lower_bound(marks.begin(), marks.end(), from);
        SelectMark(at == marks.end() ? 0 : size_t(at - marks.begin()));
        return;
    }
    if (forward) {
        SelectNextMark();
    } else {
        SelectPreviousMark();
    }
    ShowMatchStatus();
}

QString TForm2::MatchStatus() const
{
    if (m_markedText.empty()) {
        return QString();
    }
    if (!m_markError.isEmpty()) {
        return tr("invalid regular expression");
    }
    const std::vector<int> &marks = MarkedPositions();
    if (marks.empty()) {
        return tr("no match");
    }
    const int start = RichEdit1->SelectionStart();
    const auto at = std::lower_bound(marks.begin(), marks.end(), start);
    if (at != marks.end() && *at == start && RichEdit1->SelectionEnd() == RichEdit1->MarkEnd(size_t(at - marks.begin()))) {
        return tr("match %1 of %2").arg(qsizetype(at - marks.begin()) + 1).arg(marks.size());
    }
    return marks.size() == 1 ? tr("%n match", nullptr, 1) : tr("%n matches", nullptr, int(marks.size()));
}

void TForm2::ShowMatchStatus()
{
    ViewerFindBar1->ViewerMatches1->setText(MatchStatus());
    ViewerFindBar1->ViewerMatches1->setToolTip(m_markError);
}

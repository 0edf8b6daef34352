/*
 * Adds an optional fifth column of match counts to the main grid, with a switch in the View menu
 * and two ways to sort by it. The constructor puts its command and button into the menu and
 * toolbar that TMatchingLines has made, so that object must be built first. Toggling HitsColumn1
 * runs Show, which changes the grid's column count; Shown reads that count back, so the grid
 * itself holds the state. The Sort menu's command clicks the toolbar button, and one handler does
 * the sorting.
 */
#include "forms/HitsColumn.h"

#include "controls/AdvStringGrid.h"
#include "forms/MatchingLines.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "search/DocumentReader.h"
#include "search/MatchedLines.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

#include <charconv>

namespace {

// Reads a cell as one whole decimal number. The parse must use up the text: "12" gives 12, while
// "", "12a" and "+5" return false and leave value as it was.
bool HitsValue(std::string_view text, double &value)
{
    int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = double(n);
    return true;
}

} // namespace

THitsColumn::THitsColumn(TForm1 *form, TMatchingLines *view) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("HitsColumn"));
    HitsColumn1 = new QAction(QCoreApplication::translate("TForm1", "&Hits column"), form);
    HitsColumn1->setObjectName(QStringLiteral("HitsColumn1"));
    HitsColumn1->setStatusTip(QCoreApplication::translate("TForm1", "Show the number of hits in each file"));
    HitsColumn1->setCheckable(true);
    HitsColumn1->setChecked(false);
    view->ViewMenu1->insertAction(view->ContextLines1->menuAction(), HitsColumn1);

    Sortbyhits1 = new QAction(QCoreApplication::translate("TForm1", "Sort by &hits"), form);
    Sortbyhits1->setObjectName(QStringLiteral("Sortbyhits1"));
    Sortbyhits1->setStatusTip(QCoreApplication::translate("TForm1", "Sort by hits"));
    // In the Sort menu only while the column is shown: the menu is as it
    // was until then.

    ToolbarButton981 = new QToolButton(view->Toolbar972);
    ToolbarButton981->setObjectName(QStringLiteral("ToolbarButton981"));
    ToolbarButton981->setAutoRaise(true);
    ToolbarButton981->setFocusPolicy(Qt::NoFocus);
    ToolbarButton981->setIcon(QIcon(QStringLiteral(":/icons/sort_hits.svg")));
    ToolbarButton981->setIconSize(QSize(16, 16));
    ToolbarButton981->setToolTip(QCoreApplication::translate("TForm1", "Sort by hits"));
    ToolbarButton981->setStatusTip(QCoreApplication::translate("TForm1", "Sort by hits"));
    ToolbarButton981->setGeometry(27, 2, 23, 22);
    ToolbarButton981->hide();

    form->AdvStringGrid1->SetColumnValue(kColumn, HitsValue);
    // toggled fires for a click and for setChecked from code alike, so the column follows the tick
    // however it is set.
    connect(HitsColumn1, &QAction::toggled, this, [this](bool on) { Platform::RunHandler([&] { Show(on); }); });
    connect(Sortbyhits1, &QAction::triggered, this, Platform::Handler([this] { Sortbyhits1Click(); }));
    connect(ToolbarButton981, &QToolButton::clicked, this, Platform::Handler([this] { ToolbarButton981Click(); }));
}

bool THitsColumn::Shown() const
{
    return m_form->AdvStringGrid1->ColCount() > kColumn;
}

std::string THitsColumn::CellText(int64_t hits)
{
    return hits >= 0 ? std::to_string(hits) : std::string();
}

// Counts in the calling thread, with the options as they stand at the call. The document reader is
// handed over only when InsideDocuments1 is ticked. Found and None both give the number; another
// outcome gives an empty cell, so it is not mistaken for a count of 0.
std::string THitsColumn::CountHere(const std::string &winPath)
{
    ++CountedHere;
    const bool documents = m_form->InsideDocuments1->isChecked();
    MatchedLines counter(m_form->CurrentMatcher(), documents ? &m_form->Documents() : nullptr);
    std::vector<FindOutput::Line> none;
    int64_t count = 0;
    const MatchedLines::Outcome outcome = counter.Of(Platform::ToNative(winPath), false, none, count, {});
    return outcome == MatchedLines::Outcome::Found || outcome == MatchedLines::Outcome::None ? CellText(count)
                                                                                              : std::string();
}

void THitsColumn::Show(bool on)
{
    TAdvStringGrid *grid = m_form->AdvStringGrid1;
    // Columns are numbered from 0, so showing column 4 takes a count of 5. The header text is set
    // after this, once its column exists.
    grid->SetColCount(on ? kColumn + 1 : kColumn);
    if (on) {
        // Counts come with the next search; the rows listed now have none.
        grid->SetCells(kColumn, 0, Platform::FromQString(QCoreApplication::translate("TForm1", "Hits")));
    }
    if (on) {
        m_form->Sort1->addAction(Sortbyhits1);
    } else {
        // removeAction does not delete the command; form still owns it, and it can be added again.
        m_form->Sort1->removeAction(Sortbyhits1);
    }
    ToolbarButton981->setVisible(on);
    QWidget *bar = ToolbarButton981->parentWidget();
    // The frame ends 4 pixels past its last button: 27 + 23 + 4 = 54 with this button, 4 + 23 + 4
    // = 31 with the first one alone.
    bar->resize(on ? 54 : 31, bar->height());
}

void THitsColumn::Sortbyhits1Click()
{
    ToolbarButton981->click();
}

// The direction belongs to the grid, not to this column: if it stands at ascending, the first
// click here sorts descending.
void THitsColumn::ToolbarButton981Click()
{
    TAdvStringGrid *grid = m_form->AdvStringGrid1;
    if (!Shown()) {
        return;
    }
    // As the other sort buttons: the direction flips, then the sort.
    grid->SetSortDirection(grid->SortDirection() == TAdvStringGrid::sdAscending ? TAdvStringGrid::sdDescending
                                                                                : TAdvStringGrid::sdAscending);
    grid->SortRowsByColumn(kColumn);
}

// How the results read: native paths, readable sizes, the time of day.
// Three checkable commands of the Search menu, off at start and remembered;
// the cells keep what the run wrote, so sorting goes by the same values
// whatever is shown.
#include "forms/Unit1.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "controls/CellText.h"
#include "platform/Paths.h"

#include <QAction>
#include <QMenu>

namespace {

// The native form of a Windows-form path; a text that is none, or names a
// drive the table does not hold, is shown as it is.
std::string NativeOrAsIs(std::string_view text)
{
    if (text.size() < 2 || text[1] != ':') {
        return std::string(text);
    }
    std::string native = Platform::ToNative(std::string(text));
    return native.empty() ? std::string(text) : native;
}

} // namespace

void TForm1::BuildViewOptions()
{
    struct ViewCommand {
        QAction **Action;
        const char *Name;
        const char *Caption;
        const char *Hint;
    };
    const ViewCommand commands[] = {
        {&NativePaths1, "NativePaths1", QT_TR_NOOP("&Linux paths"), QT_TR_NOOP("Show paths as Linux writes them (/home/me/a.txt)")},
        {&HumanSizes1, "HumanSizes1", QT_TR_NOOP("Sizes in &KiB, MiB\u2026"), QT_TR_NOOP("Show sizes in KiB, MiB and GiB")},
        {&DateAndTime1, "DateAndTime1", QT_TR_NOOP("Date and &time"), QT_TR_NOOP("Show the time of day beside the date of the files found from now on")},
    };
    N7 = new QAction(this);
    N7->setSeparator(true);
    N7->setObjectName(QStringLiteral("N7"));
    Search1->insertAction(N3, N7);
    for (const ViewCommand &command : commands) {
        auto *action = new QAction(tr(command.Caption), this);
        action->setObjectName(QString::fromLatin1(command.Name));
        action->setCheckable(true);
        action->setChecked(false);
        action->setStatusTip(tr(command.Hint));
        Search1->insertAction(N3, action);
        *command.Action = action;
    }
    connect(NativePaths1, &QAction::toggled, this, [this] { ShowPathsAsChosen(); });
    connect(HumanSizes1, &QAction::toggled, this, [this](bool on) {
        AdvStringGrid1->SetColumnShown(2, on ? CellText::HumanSizeCell : std::function<std::string(std::string_view)>());
    });
}

std::string TForm1::ShownPath(const std::string &winPath) const
{
    if (!NativePaths1 || !NativePaths1->isChecked()) {
        return winPath;
    }
    return NativeOrAsIs(winPath);
}

bool TForm1::ShowsTimeOfDay() const
{
    return DateAndTime1 && DateAndTime1->isChecked();
}

std::string TForm1::WithTimeOfDay(const std::string &dateText, TDateTime when)
{
    // CellText::DateAndTime's form, with the date the run's probe wrote.
    return dateText + " " + TimeToStr(when);
}

void TForm1::ShowPathsAsChosen()
{
    if (NativePaths1->isChecked()) {
        AdvStringGrid1->SetColumnShown(1, NativeOrAsIs);
    } else {
        AdvStringGrid1->SetColumnShown(1, {});
    }
    // Panel 0 shows the walk's last folder after a run: in the form now chosen.
    const std::string shown = AdvStatusBar1->PanelText(0);
    if (!m_lastFolder.empty() && (shown == m_lastFolder || shown == Platform::ToNative(m_lastFolder))) {
        AdvStatusBar1->SetPanelText(0, ShownPath(m_lastFolder));
    }
}

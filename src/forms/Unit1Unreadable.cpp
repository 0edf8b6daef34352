// The documents a search could not read: counted in panel 1's summary,
// listed in its tooltip and in TUnreadableForm.
#include "forms/Unit1.h"

#include "controls/AdvStatusBar.h"
#include "forms/UnreadableForm.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace {

// The tooltip names this many; the list holds them all.
constexpr std::size_t kTipDocuments = 15;

} // namespace

void TForm1::NoteUnreadable(const std::string &path, ReadFailure why)
{
    ++UnreadableDocuments;
    UnreadableList.push_back(UnreadableDocument {path, why});
}

void TForm1::ShowUnreadableLink()
{
    connect(AdvStatusBar1, &TAdvStatusBar::PanelClicked, this, &TForm1::UnreadablePanelClicked,
            Qt::UniqueConnection);
    if (UnreadableList.empty()) {
        AdvStatusBar1->SetPanelToolTip(1, QString());
        return;
    }
    // Rich text, escaped: a path may hold anything, "<" among it.
    QString tip = QStringLiteral("<p style='white-space:pre'>");
    const std::size_t shown = std::min(UnreadableList.size(), kTipDocuments);
    for (std::size_t i = 0; i < shown; ++i) {
        const UnreadableDocument &d = UnreadableList[i];
        tip += Platform::ToQString(ShownPath(d.path)).toHtmlEscaped() + QStringLiteral(" (")
               + QCoreApplication::translate("ReadFailure", ReadFailureText(d.why).c_str()) + QStringLiteral(")<br>");
    }
    if (UnreadableList.size() > shown) {
        tip += tr("… and %1 more<br>").arg(UnreadableList.size() - shown);
    }
    tip += tr("<i>Click for the list</i></p>");
    AdvStatusBar1->SetPanelToolTip(1, tip);
}

void TForm1::UnreadablePanelClicked(int index)
{
    if (index == 1 && !UnreadableList.empty()) {
        ShowUnreadableDocuments();
    }
}

void TForm1::ShowUnreadableDocuments()
{
    if (!UnreadableForm1) {
        UnreadableForm1 = new TUnreadableForm(this);   // the window owns it
    }
    // Shown, and copied, in the form the grid shows paths in.
    std::vector<UnreadableDocument> shown = UnreadableList;
    for (UnreadableDocument &d : shown) {
        d.path = ShownPath(d.path);
    }
    UnreadableForm1->SetDocuments(shown);
    UnreadableForm1->show();
    UnreadableForm1->raise();
    UnreadableForm1->activateWindow();
}

// The four match commands: how the find text is looked for.
#include "forms/Unit1.h"
#include "platform/Colors.h"

#include "controls/BoxButtons.h"

#include "platform/Application.h"
#include "search/ContentTest.h"
#include "search/DocumentReader.h"
#include "platform/Text.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

// A small picture of the command for its button in the "Find in file" box;
// a checked command sits on a framed, shaded square.
QIcon OptionIcon(const QString &glyph, bool underline, bool checked)
{
    // One icon carries all four sizes, so Qt can pick the pixmap that suits the place it is shown
    // in.
    QIcon icon;
    // 12 and 24: the find box's compact buttons (BoxButtons), drawn at their
    // size rather than scaled down from 16.
    for (const int side : {12, 16, 24, 32}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Measures are given for a 16-pixel square and scaled by k, which is 2 at 32 pixels. The
        // frame is inset by half the pen width so its stroke is not cut off: at 16 it runs from
        // 0.5 to 15.5.
        const qreal k = side / 16.0;
        if (checked) {
            p.setPen(QPen(QColor(0, 84, 153), k));
            p.setBrush(QColor(204, 228, 247));
            p.drawRoundedRect(QRectF(0.5 * k, 0.5 * k, side - k, side - k), 2 * k, 2 * k);
        }
        QFont f(QStringLiteral("DejaVu Sans"));
        // Multiples of 12 use two thirds of the side, giving 8 and 16 pixels; sides 16 and 32 give
        // 9 and 18.
        f.setPixelSize(side % 12 == 0 ? side * 2 / 3 : int(9 * k));
        f.setBold(true);
        f.setUnderline(underline);
        p.setFont(f);
        // A checked glyph lies on the light fill drawn above, so black suits it. An unchecked one
        // lies on the button itself, so its grey is matched to the palette's button colour at the
        // time of drawing.
        p.setPen(checked ? QColor(0, 0, 0)
                         : ReadableOn(QColor(90, 90, 90), QGuiApplication::palette().color(QPalette::Button)));
        p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, glyph);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

// Edit3, Search1 and N3 must exist before this runs, and it must run before CurrentMatchOptions,
// which reads the four actions without a null check.
void TForm1::BuildMatchOptions()
{
    // Action points at the form's member pointer, so the loop can fill it in. The texts are only
    // marked for translation here; tr looks them up when the action is made.
    struct OptionCommand {
        QAction **Action;
        const char *Name;
        const char *Caption;
        const char *Hint;
        const char *Tip;
        const char *Glyph;
        bool Underline;
        bool Checked;
    };
    const OptionCommand commands[] = {
        {&MatchCase1, "MatchCase1", QT_TR_NOOP("Match &case"), QT_TR_NOOP("Tell upper and lower case apart in the find text"),
         QT_TR_NOOP("Match case"), "Aa", false, true},
        {&WholeWord1, "WholeWord1", QT_TR_NOOP("&Whole word"), QT_TR_NOOP("Find the text only as a whole word"),
         QT_TR_NOOP("Whole word"), "ab", true, false},
        {&RegularExpression1, "RegularExpression1", QT_TR_NOOP("&Regular expression"),
         QT_TR_NOOP("Read the find text as a regular expression (Perl syntax)"), QT_TR_NOOP("Regular expression"), ".*",
         false, false},
        {&AnyEncoding1, "AnyEncoding1", QT_TR_NOOP("Any &encoding"),
         QT_TR_NOOP("Also find the text written as UTF-16 or in code page 1252"), QT_TR_NOOP("Any encoding"), "\u20ac",
         false, false},
    };
    // Compact buttons at the box's right: the box's own action buttons
    // would leave a short box too little room for its text.
    auto *optionButtons = new BoxButtons(Edit3);
    N5 = new QAction(this);
    N5->setSeparator(true);
    N5->setObjectName(QStringLiteral("N5"));
    // Each insertion goes directly before N3, so the menu reads N5, then the commands in table
    // order, then N3.
    Search1->insertAction(N3, N5);
    for (const OptionCommand &command : commands) {
        auto *action = new QAction(tr(command.Caption), this);
        action->setObjectName(QString::fromLatin1(command.Name));
        action->setCheckable(true);
        // Set before toggled is connected, so the starting state does not reach the handler; the
        // first icon is drawn explicitly below.
        action->setChecked(command.Checked);
        action->setStatusTip(tr(command.Hint));
        action->setToolTip(tr(command.Tip));
        const QString glyph = QString::fromUtf8(command.Glyph);
        const bool underline = command.Underline;
        action->setIcon(OptionIcon(glyph, underline, command.Checked));
        // The menu shows the check mark, the box's button its shaded square.
        action->setIconVisibleInMenu(false);
        // Glyph and underline are captured by value because the table ends with this method.
        // Toggled also fires when code changes the state, so the icon follows that too.
        connect(action, &QAction::toggled, this, [action, glyph, underline](bool on) {
            action->setIcon(OptionIcon(glyph, underline, on));
        });
        Search1->insertAction(N3, action);
        // Menu and button share one action, which keeps their checked state the same.
        optionButtons->Add(action);
        *command.Action = action;
    }
}

Text::MatchOptions TForm1::CurrentMatchOptions() const
{
    Text::MatchOptions o;
    o.MatchCase = MatchCase1->isChecked();
    o.WholeWord = WholeWord1->isChecked();
    o.RegularExpression = RegularExpression1->isChecked();
    o.AnyEncoding = AnyEncoding1->isChecked();
    return o;
}

const Text::Matcher &TForm1::CurrentMatcher()
{
    const std::string &text = m_edit3Bytes.Of(Edit3->text());
    const Text::MatchOptions options = CurrentMatchOptions();
    // The matcher is built again only when the text or an option differs; otherwise the same
    // object is returned. Switching on Whole word gives a new one, and asking again without a
    // change returns that one. The null test comes first because the others dereference it.
    if (!m_matcher || m_matcher->FindText() != text || !(m_matcher->Options() == options)) {
        m_matcher = std::make_shared<const Text::Matcher>(text, options);
    }
    return *m_matcher;
}

std::shared_ptr<const ContentTest> TForm1::CurrentContentTest()
{
    // This call comes first because it may replace m_matcher, which is handed to the new test
    // below.
    const Text::Matcher &matcher = CurrentMatcher();
    const bool documents = InsideDocuments1->isChecked();
    // With documents off the folder counts as empty, so a change of cache folder then does not
    // cause a rebuild.
    const std::string folder = documents ? Documents().Cache().Folder() : std::string();
    // Comparing addresses is enough to notice changed text or options, since CurrentMatcher keeps
    // its object while both stay equal.
    if (!m_contentTest || &m_contentTest->Matcher() != &matcher || m_contentTest->InsideDocuments() != documents
        || m_contentTestFolder != folder) {
        m_contentTest = std::make_shared<const ContentTest>(m_matcher, documents, folder);
        m_contentTestFolder = folder;
    }
    return m_contentTest;
}

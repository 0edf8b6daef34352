// Every caption of every window fits its control with the fonts in use, and
// no caption runs into a neighbouring control.
#include "MainWindowFixture.h"

#include "controls/AdvStatusBar.h"
#include "controls/RxGradientCaption.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit1Controls.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

namespace {

// The text as shown: "&&" is one "&", a single "&" marks the accelerator.
QString Shown(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // On an ampersand the index moves on and the next character is appended whatever it is, so
        // "&Stop" gives "Stop" and "A && B" gives "A & B". An ampersand that ends the text has no
        // successor and is kept as it stands.
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        out += text.at(i);
    }
    return out;
}

// The lines are measured one by one and the widest decides, because horizontalAdvance takes its
// string as a single line. An empty text gives 0.
int TextWidth(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n')) {
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// Builds a path for the failure messages by climbing the parents as far as the window, so a label
// on a panel reads "window/panel/label". The class name stands in where a widget has no object
// name.
QString Name(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(w->metaObject()->className());
    }
    if (w->parentWidget() && !w->isWindow()) {
        name = Name(w->parentWidget()) + "/" + name;
    }
    return name;
}

// Collects the problems instead of stopping at the first, so one run reports them together. Walk
// picks a check by widget type, the check works out the pixels needed and the pixels at hand, and
// Fits compares them; for labels Clear then looks at the neighbours. The caller judges by whether
// misfits is empty.
class Checker
{
public:
    // One line per problem, in the order found. Nothing here empties it, so a separate verdict
    // needs a new Checker.
    QStringList misfits;

    void Fits(const QWidget *w, const QString &what, int need, int have)
    {
        // An exact fit passes: 80 pixels in 80 is fine, 81 is recorded. Where margins leave a
        // negative width, even an empty text counts as a misfit.
        if (need > have) {
            misfits << QStringLiteral("%1 %2: needs %3 px, has %4").arg(Name(w), what).arg(need).arg(have);
        }
    }

    // The caption's drawn box, in the parent's coordinates, clear of every
    // other visible control beside it.
    void Clear(const QWidget *w, const QRect &textBox)
    {
        const QWidget *parent = w->parentWidget();
        // A window has no siblings in a parent's coordinates, so there is nothing to compare it
        // with.
        if (!parent || w->isWindow()) {
            return;
        }
        // The whole box has to lie inside, so a caption that leaves the parent by one pixel is
        // recorded even where no sibling is near.
        if (!parent->rect().contains(textBox)) {
            misfits << QStringLiteral("%1: text runs out of its parent").arg(Name(w));
        }
        // The children also include layouts and other objects that are no widgets, which the cast
        // turns into null. The widget itself would overlap its own text, and hidden siblings and
        // separate windows take no room here, so they are passed over.
        for (const QObject *o : parent->children()) {
            const auto *other = qobject_cast<const QWidget *>(o);
            if (!other || other == w || other->isWindow() || !other->isVisible()) {
                continue;
            }
            // The sibling's whole rectangle counts, not only what it draws, so a caption over its
            // blank corner is recorded as well.
            if (other->geometry().intersects(textBox)) {
                misfits << QStringLiteral("%1: text overlaps %2").arg(Name(w), Name(other));
            }
        }
    }

    // Checks the text's size in both directions, then sets a box of that size where the alignment
    // puts it and hands it to Clear. A label with a picture or without text has no caption to
    // measure.
    void Label(const QLabel *label)
    {
        if (label->text().isEmpty() || !label->pixmap().isNull()) {
            return;
        }
        // The label's margin is taken off on all four sides: a margin of 3 costs 6 pixels of width
        // and 6 of height.
        const QRect cr = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                        -label->margin());
        const QFontMetrics fm = label->fontMetrics();
        QSize need;
        // Rich text is laid out by a document, since font metrics would measure the tags as if
        // they were letters.
        if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            // A document comes with a margin of its own, which would be added to the measured size
            // and make the text look too big for the label.
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            if (label->wordWrap()) {
                doc.setTextWidth(cr.width());
            }
            // Rounded up, so that a fraction of a pixel cannot pass unseen: 80.2 needs 81.
            need = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
        } else if (label->wordWrap()) {
            // The width is that of the label and the height is practically open, so the text wraps
            // as it would on screen and the height check below tells whether all its lines have
            // room.
            need = fm.boundingRect(QRect(0, 0, cr.width(), 100000), Qt::TextWordWrap, label->text()).size();
        } else {
            // A QLabel reads the ampersand as an accelerator mark only when it has a buddy.
            // Without one the character is drawn, and so it has to be measured.
            const QString text = label->buddy() ? Shown(label->text()) : label->text();
            // Two line breaks make three lines, so with a font height of 15 the text needs 45
            // pixels.
            need = QSize(TextWidth(fm, text), fm.height() * int(text.count(u'\n') + 1));
        }
        Fits(label, QStringLiteral("\"%1\" width").arg(label->text()), need.width(), cr.width());
        Fits(label, QStringLiteral("\"%1\" height").arg(label->text()), need.height(), cr.height());
        // The box is cut to the contents rectangle. What exceeds it has been recorded by Fits and
        // is not reported a second time as an overlap.
        QRect box(cr.topLeft(), QSize(std::min(need.width(), cr.width()), std::min(need.height(), cr.height())));
        if (label->alignment() & Qt::AlignRight) {
            box.moveRight(cr.right());
        } else if (label->alignment() & Qt::AlignHCenter) {
            // Half of the free width goes to the left: a text of 40 pixels in a rectangle of 100
            // starts 30 pixels in.
            box.moveLeft(cr.left() + (cr.width() - box.width()) / 2);
        }
        // The box is in the label's own coordinates, while Clear compares it with siblings placed
        // in the parent's, so it is moved by the label's position.
        Clear(label, box.translated(label->pos()));
    }

    // Compares widths only. The contents rectangle is the first guess at the room; for push
    // buttons, check boxes and radio buttons it is replaced by what the style leaves beside frame
    // or indicator, while other buttons keep the first guess.
    void Button(const QAbstractButton *button)
    {
        const QString text = Shown(button->text());
        if (text.isEmpty()) {
            return;
        }
        int have = button->contentsRect().width();
        int need = button->fontMetrics().horizontalAdvance(text);
        if (!button->icon().isNull()) {
            // The icon stands beside the text and takes its width and a gap: a 16 pixel icon adds
            // 20.
            need += button->iconSize().width() + 4;
        }
        if (const auto *push = qobject_cast<const QPushButton *>(button)) {
            QStyleOptionButton opt;
            // initFrom copies only the general widget state, so text, icon and icon size have to
            // be filled in before the style is asked.
            opt.initFrom(push);
            opt.text = push->text();
            opt.icon = push->icon();
            opt.iconSize = push->iconSize();
            have = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width();
        } else if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            // The pointer is turned into a bool: null means a radio button, the one other type
            // this branch lets in.
            const bool check = qobject_cast<const QCheckBox *>(button);
            have = button->style()
                       ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                        &opt, button)
                       .width();
        } else if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
            // Both conditions are needed: an icon-only button that has no icon is still checked by
            // its text.
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
                return;   // the text is a tooltip, not a caption
            }
        }
        Fits(button, QStringLiteral("\"%1\"").arg(text), need, have);
    }

    void GroupBox(const QGroupBox *box)
    {
        if (box->title().isEmpty()) {
            return;
        }
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const int need = box->fontMetrics().horizontalAdvance(Shown(box->title()));
        // The title's left offset is reserved on the right as well: in a box 200 pixels wide with
        // the title at 8, it may take 184. A negative offset counts as 0, so it cannot add room.
        Fits(box, QStringLiteral("\"%1\"").arg(box->title()), need, box->width() - std::max(label.left(), 0) * 2);
    }

    void LineEdit(const QLineEdit *edit)
    {
        // In the other echo modes the characters drawn are not those of the text, so its width
        // would say nothing.
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) {
            return;
        }
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        // A frameless edit passes a line width of 0, so that the style takes off nothing for a
        // frame that is not drawn.
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QMargins margins = edit->textMargins();
        // With a contents width of 100 and no text margins, 96 pixels remain for the text.
        const int have = contents.width() - margins.left() - margins.right() - 2 * 2;   // the edit's own margin
        Fits(edit, QStringLiteral("\"%1\"").arg(edit->text()), edit->fontMetrics().horizontalAdvance(edit->text()),
             have);
    }

    void List(const QListWidget *list)
    {
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            // In a list that scrolls sideways an item can be wider than the viewport, so the
            // smaller of the two widths is taken as the room.
            const QRect rect = list->visualItemRect(item);
            // A checkable item gives up 20 pixels for its box, and 4 more are added for each item:
            // a text of 60 needs 84 with a box and 64 without.
            const int indicator = (item->flags() & Qt::ItemIsUserCheckable) ? 20 : 0;
            Fits(list, QStringLiteral("item \"%1\"").arg(item->text()),
                 list->fontMetrics().horizontalAdvance(item->text()) + indicator + 4,
                 std::min(rect.width(), list->viewport()->width()));
        }
    }

    void MenuBar(const QMenuBar *bar)
    {
        for (QAction *action : bar->actions()) {
            const QRect r = bar->actionGeometry(action);
            Fits(bar, QStringLiteral("menu \"%1\"").arg(action->text()),
                 bar->fontMetrics().horizontalAdvance(Shown(action->text())), r.width());
            // right() is the last pixel inside the rectangle, so on a bar 300 pixels wide 299 is
            // still on it and 300 is not. An empty rectangle means that the entry got no place.
            if (r.isEmpty() || r.right() >= bar->width()) {
                misfits << QStringLiteral("%1: menu \"%2\" is not on the bar").arg(Name(bar), action->text());
            }
            if (action->menu()) {
                Menu(action->menu());
            }
        }
    }

    void Menu(QMenu *menu)
    {
        // Items shown only at times (Stop, during a search) must fit then too.
        QList<QAction *> hidden;
        // The actions switched on here are remembered, so that the last loop hides exactly these
        // again and the menu is left as it was found.
        for (QAction *action : menu->actions()) {
            if (!action->isVisible()) {
                hidden << action;
                action->setVisible(true);
            }
        }
        // The menu may never have been popped up, so its style and size are brought up to date
        // here, after the visibility changes and before any action's rectangle is read.
        menu->ensurePolished();
        menu->adjustSize();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const QRect r = menu->actionGeometry(action);
            Fits(menu, QStringLiteral("item \"%1\"").arg(action->text()),
                 menu->fontMetrics().horizontalAdvance(Shown(action->text())), r.width());
        }
        for (QAction *action : hidden) {
            action->setVisible(false);
        }
    }

    // Text, font and room are asked from the bar panel by panel, so a panel with a font of its own
    // is measured in that font.
    void StatusBar(const TAdvStatusBar *bar)
    {
        for (int i = 0; i < bar->PanelCount(); ++i) {
            const QString shown = bar->ShownPanelText(i);
            Fits(bar, QStringLiteral("panel %1 \"%2\"").arg(i).arg(shown), QFontMetrics(bar->PanelFont(i)).horizontalAdvance(shown),
                 bar->PanelTextRect(i).width());
        }
    }

    void Caption(const TRxGradientCaption *caption)
    {
        const QWidget *window = caption->window();
        // The title lies between the icon and the leftmost button. On a caption 300 pixels wide,
        // with an icon and the leftmost visible button at 240, it has 236 - 21 = 215 pixels.
        int left = window->windowIcon().isNull() ? 4 : 21;
        int right = caption->width() - 4;
        for (const QObject *o : caption->children()) {
            if (const auto *b = qobject_cast<const QToolButton *>(o); b && b->isVisible()) {
                right = std::min(right, b->x() - 4);
            }
        }
        // The title is measured in bold on a copy of the font, so the caption's own font is not
        // touched.
        QFont bold = caption->font();
        bold.setBold(true);
        Fits(caption, QStringLiteral("title \"%1\"").arg(window->windowTitle()),
             QFontMetrics(bold).horizontalAdvance(window->windowTitle()), right - left);
    }

    // Goes down the widget tree, parent first. A hidden widget ends the descent with all it
    // contains, so a panel must be shown before the walk if its captions are to be checked.
    void Walk(QWidget *w)
    {
        if (!w->isVisible()) {
            return;
        }
        if (auto *label = qobject_cast<QLabel *>(w)) {
            Label(label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            Button(button);
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            GroupBox(box);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            LineEdit(edit);
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            List(list);
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            MenuBar(bar);
        } else if (auto *status = qobject_cast<TAdvStatusBar *>(w)) {
            StatusBar(status);
        } else if (auto *caption = qobject_cast<TRxGradientCaption *>(w)) {
            Caption(caption);
        }
        // The children are visited whether or not the widget itself had a check, which is how
        // labels inside a group box are reached. Windows of their own are left out and need a
        // separate walk.
        for (QObject *o : w->children()) {
            auto *child = qobject_cast<QWidget *>(o);
            if (child && !child->isWindow()) {
                Walk(child);
            }
        }
    }
};

} // namespace

class tst_CaptionsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void mainWindow_data();
    void mainWindow();
    void popupMenu();
    void otherWindows_data();
    void otherWindows();

private:
    // Built anew by init for each run and released by cleanup; the tests use the global form
    // pointers only in between.
    std::unique_ptr<TFormSet> m_forms;
};

void tst_CaptionsFit::initTestCase()
{
    PinDateFormats();
    // Windows come and go between the tests, and by Qt's default closing the last one would ask
    // the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Every test runs in English and in each language the program ships: the
// German and Russian captions are the longest, the Chinese and Japanese
// ones the tallest.
void tst_CaptionsFit::initTestCase_data()
{
    // This is Qt Test's global table: each test function runs with all its own rows once per
    // language. Nine languages and the five rows of mainWindow make 45 runs.
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es", "it", "pt_BR", "ru", "zh_CN", "ja"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

void tst_CaptionsFit::init()
{
    QFETCH_GLOBAL(QString, language);
    // The language is installed before the forms are built, so that texts set during their
    // construction can already be translated.
    const QString taken = Platform::InstallTranslations({language});
    // English is expected to load nothing and give an empty name. Any other language must come
    // back by its own name, or the run would measure the wrong captions.
    QCOMPARE(taken, language == u"en" ? QString() : language);
    m_forms = std::make_unique<TFormSet>();
}

void tst_CaptionsFit::cleanup()
{
    // Qt Test calls this after a failed test too, so no form in one language is left over for the
    // next.
    m_forms.reset();
}

void tst_CaptionsFit::mainWindow_data()
{
    // Presses of "Size is" and "Date is": every caption the two mode labels
    // take, with the bound controls each mode enables.
    QTest::addColumn<int>("sizePresses");
    QTest::addColumn<int>("datePresses");
    QTest::addColumn<bool>("drivePanel");
    QTest::newRow("start") << 0 << 0 << false;
    QTest::newRow("Greather than, After") << 1 << 1 << false;
    QTest::newRow("Less than, Before") << 2 << 2 << false;
    QTest::newRow("Between, Between") << 3 << 3 << false;
    QTest::newRow("drive panel shown") << 0 << 0 << true;
}

void tst_CaptionsFit::mainWindow()
{
    QFETCH(int, sizePresses);
    QFETCH(int, datePresses);
    QFETCH(bool, drivePanel);
    TForm1 *f = Form1;
    f->show();
    for (int i = 0; i < sizePresses; ++i) {
        f->BitBtn1->click();
    }
    for (int i = 0; i < datePresses; ++i) {
        f->BitBtn2->click();
    }
    // Five digits are the widest number the spinners step to, so the edits are measured at their
    // fullest.
    f->UpDown1->SetPosition(10000);
    f->UpDown2->SetPosition(10000);
    if (drivePanel) {
        f->Panel3->show();
        f->Panel3->raise();
    }
    // Waiting lets the layout settle; rectangles read earlier could still change.
    QVERIFY(QTest::qWaitForWindowExposed(f));
    Checker check;
    check.Walk(f);
    QVERIFY2(check.misfits.isEmpty(), qPrintable(check.misfits.join(u'\n')));

    // The status bar with the longest texts a run of a big tree shows.
    f->AdvStatusBar1->SetPanelText(
        1, Platform::Fill(TForm1::tr("%n Items found   ( %1 ) bytes", nullptr, 1234567), {"2147483647"}));
    f->AdvStatusBar1->SetPanelText(2, "23:59:59");
    f->AdvStatusBar1->SetPanelText(0, "C:\\usr\\share\\doc\\some-package-with-a-long-name\\examples\\"
                                      "deeper\\and deeper still\\");
    // Only the status bar has changed, so only it is measured again, with a list of its own.
    Checker status;
    status.StatusBar(f->AdvStatusBar1);
    QVERIFY2(status.misfits.isEmpty(), qPrintable(status.misfits.join(u'\n')));
}

void tst_CaptionsFit::popupMenu()
{
    Checker check;
    // A popup menu is a window, which Walk passes over, so it is checked directly and without
    // being opened.
    check.Menu(Form1->PopupMenu1);
    QVERIFY2(check.misfits.isEmpty(), qPrintable(check.misfits.join(u'\n')));
}

void tst_CaptionsFit::otherWindows_data()
{
    QTest::addColumn<QString>("window");
    // The rows name the forms instead of pointing to them, because Qt Test runs the data function
    // before init has built them.
    QTest::newRow("viewer") << "Form2";
    QTest::newRow("About") << "Form3";
    QTest::newRow("Help") << "Form4";
}

void tst_CaptionsFit::otherWindows()
{
    QFETCH(QString, window);
    MessageRecorder messages;   // the viewer finds nothing to show: its error box is kept
    // The casts bring the three pointers to one type, which the conditional operator requires.
    QWidget *w = window == "Form2" ? static_cast<QWidget *>(Form2)
                 : window == "Form3" ? static_cast<QWidget *>(Form3)
                                     : static_cast<QWidget *>(Form4);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Checker check;
    check.Walk(w);
    // Hidden before the verdict, since QVERIFY2 leaves the function when it fails.
    w->hide();
    QVERIFY2(check.misfits.isEmpty(), qPrintable(check.misfits.join(u'\n')));
}

QTEST_MAIN(tst_CaptionsFit)
#include "tst_CaptionsFit.moc"

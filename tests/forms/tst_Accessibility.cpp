// Names for assistive tools and the keyboard's way through the main window.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit1Controls.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace MainWindowFixture;

namespace {

QString AccessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a screen reader says the control is: its name, or on Linux, where a
// combo box's name is its text, the label it is labelled by.
QString LabelOf(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface) {
        return QString();
    }
    for (const auto &[other, relation] : iface->relations(QAccessible::Label)) {
        if (other && !other->text(QAccessible::Name).isEmpty()) {
            return other->text(QAccessible::Name);
        }
    }
    return QString();
}

QString SpokenName(QWidget *widget)
{
    const QString label = LabelOf(widget);
    return label.isEmpty() ? AccessibleName(widget) : label;
}

QString Describe(const QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) {
            return text + QStringLiteral(" in ") + w->objectName();
        }
    }
    return text;
}

// The mnemonic letter of a caption, lower case; 0 when it has none.
QChar Mnemonic(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return caption[i + 1].toLower();
            }
            ++i;
        }
    }
    return QChar();
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyFocusableControlHasAName();
    void boundBoxesNameWhatTheyBound();
    void labelsNameTheirBoxesByFreeKeys();
    void tabWalksThePanelIntoTheGridAndOut();

private:
    // Every filter bound in use, a search with results shown.
    void Prepare();
    // The control the focus is in (a box's inner line edit counts as the box).
    QWidget *FocusedControl() const;

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    TForm1 *f = nullptr;
};

void tst_Accessibility::init()
{
    PinDateFormats();
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("a.txt", "search"));
    QVERIFY(m_tree->File("b.txt", "search"));
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_Accessibility::cleanup()
{
    m_forms.reset();
    m_tree.reset();
}

void tst_Accessibility::Prepare()
{
    f->SetFolderLocation(m_tree->Win(""));
    f->Button3->click();
    QCOMPARE(f->FoundCount, 2);
    for (int i = 0; i < 3; ++i) {
        f->BitBtn1->click();
        f->BitBtn2->click();
    }
    QCOMPARE(f->Label3->text(), QStringLiteral("Between"));
    QCOMPARE(f->Label6->text(), QStringLiteral("Between"));
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
}

QWidget *tst_Accessibility::FocusedControl() const
{
    QWidget *focus = QApplication::focusWidget();
    for (QWidget *w = focus; w && w != f; w = w->parentWidget()) {
        for (QWidget *box : std::initializer_list<QWidget *>{f->ComboBox1, f->ComboBox2, f->DateTimePicker1,
                                                             f->DateTimePicker2, f->AdvStringGrid1}) {
            if (w == box) {
                return box;
            }
        }
    }
    return focus;
}

void tst_Accessibility::everyFocusableControlHasAName()
{
    // Fault caught: a control a screen reader announces as "edit" or
    // "button" alone (a new box or toggle added without a name).
    Prepare();
    f->Panel3->show();  // the drive panel's controls too
    int checked = 0;
    for (QWidget *w : f->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f) || w->focusProxy()) {
            continue;
        }
        QVERIFY2(!SpokenName(w).trimmed().isEmpty(), qPrintable(Describe(w)));
        ++checked;
    }
    QVERIFY(checked >= 12);
    QCOMPARE(AccessibleName(f->AdvStringGrid1), QStringLiteral("Search results"));
    // The boxes are labelled by their labels, and their text fields, which
    // hold the focus, are named like them.
    QCOMPARE(LabelOf(f->ComboBox1), QStringLiteral("Search from"));
    QCOMPARE(LabelOf(f->ComboBox2), QStringLiteral("Search for"));
    QCOMPARE(LabelOf(f->Edit3), QStringLiteral("Find in file"));
    QCOMPARE(AccessibleName(f->ComboBox1->lineEdit()), QStringLiteral("Search from"));
    QCOMPARE(AccessibleName(f->ComboBox2->lineEdit()), QStringLiteral("Search for"));
    QCOMPARE(AccessibleName(f->Edit3), QStringLiteral("Find in file"));
    QCOMPARE(AccessibleName(f->CheckListBox1), QStringLiteral("Drive for search"));
}

void tst_Accessibility::boundBoxesNameWhatTheyBound()
{
    // Fault caught: names that stay those of the start while the mode
    // changes what a box bounds.
    QVERIFY(AccessibleName(f->Edit1).contains(QStringLiteral("not used")));
    QVERIFY(AccessibleName(f->DateTimePicker2).contains(QStringLiteral("not used")));
    f->BitBtn1->click();
    QCOMPARE(AccessibleName(f->Edit1), QStringLiteral("Size greater than, in kb"));
    f->BitBtn1->click();
    QCOMPARE(AccessibleName(f->Edit1), QStringLiteral("Size less than, in kb"));
    f->BitBtn1->click();
    QCOMPARE(AccessibleName(f->Edit1), QStringLiteral("Size between, lower bound in kb"));
    QCOMPARE(AccessibleName(f->Edit2), QStringLiteral("Size between, upper bound in kb"));
    f->BitBtn2->click();
    QCOMPARE(AccessibleName(f->DateTimePicker1), QStringLiteral("Date after"));
    f->BitBtn2->click();
    QCOMPARE(AccessibleName(f->DateTimePicker1), QStringLiteral("Date before"));
    f->BitBtn2->click();
    QCOMPARE(AccessibleName(f->DateTimePicker1), QStringLiteral("Date between, first bound"));
    QCOMPARE(AccessibleName(f->DateTimePicker2), QStringLiteral("Date between, second bound"));
    f->BitBtn2->click();
    QVERIFY(AccessibleName(f->DateTimePicker1).contains(QStringLiteral("not used")));
}

void tst_Accessibility::labelsNameTheirBoxesByFreeKeys()
{
    // Faults caught: a label that is not its box's buddy, and a key letter
    // that a menu or another label of the window already takes.
    const std::pair<QLabel *, QWidget *> pairs[] = {
        {f->Label1, f->ComboBox1}, {f->Label2, f->ComboBox2}, {f->Label5, f->Edit3}};
    QStringList shown;
    for (const auto &[label, box] : pairs) {
        QCOMPARE(label->buddy(), box);
        shown.append(label->text().remove(u'&'));
    }
    QCOMPARE(shown, (QStringList{"Search from", "Search for", "Find in file"}));

    QString taken;
    auto take = [&taken](const QString &caption, const QString &where) {
        const QChar key = Mnemonic(caption);
        if (key.isNull()) {
            return;
        }
        QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("Alt+%1 twice: %2").arg(key).arg(where)));
        taken.append(key);
    };
    for (QAction *menu : f->MainMenu1->actions()) {
        take(menu->text(), menu->text());
    }
    for (QLabel *label : f->findChildren<QLabel *>()) {
        take(label->text(), label->objectName());
    }
    for (QAbstractButton *button : f->findChildren<QAbstractButton *>()) {
        take(button->text(), button->objectName());
    }
    for (QAction *action : f->actions()) {
        const QKeySequence key = action->shortcut();
        if (key.count() == 1 && key[0].keyboardModifiers() == Qt::AltModifier) {
            take(QStringLiteral("&") + QKeySequence(key[0].key()).toString(), action->objectName());
        }
    }

    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->AdvStatusBar1->setFocus();
    for (const auto &[label, box] : pairs) {
        QTest::keyClick(f, Mnemonic(label->text()).toLatin1(), Qt::AltModifier);
        QTRY_VERIFY2(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(label->objectName()));
    }
}

void tst_Accessibility::tabWalksThePanelIntoTheGridAndOut()
{
    // Faults caught: a control Tab never reaches, a wrong order, the grid
    // keeping Tab for its cells (a keyboard trap), a hidden working control
    // taking the focus.
    Prepare();
    f->ComboBox1->setFocus();
    QTRY_COMPARE(FocusedControl(), f->ComboBox1);
    const std::vector<QWidget *> wanted = {f->ComboBox1, f->ComboBox2, f->Edit3,
                                           f->BitBtn1, f->Edit1, f->Edit2, f->BitBtn2,
                                           f->DateTimePicker1, f->DateTimePicker2, f->AdvStringGrid1};
    std::vector<QWidget *> walk{FocusedControl()};
    bool round = false;
    for (int i = 0; i < 40 && !round; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = FocusedControl();
        QVERIFY(now);
        QVERIFY2(now->isVisible(), qPrintable(Describe(now)));
        QVERIFY2(!SpokenName(QApplication::focusWidget()).trimmed().isEmpty(), qPrintable(Describe(now)));
        round = now == f->ComboBox1;
        if (!round) {
            walk.push_back(now);
        }
    }
    // The wanted controls in their order; whatever else takes the focus
    // (option toggles, buttons added later) may stand between them.
    size_t next = 0;
    for (QWidget *w : walk) {
        if (next < wanted.size() && w == wanted[next]) {
            ++next;
        }
    }
    QStringList seen;
    for (QWidget *w : walk) {
        seen.append(Describe(w));
    }
    QVERIFY2(next == wanted.size(), qPrintable(seen.join(QStringLiteral(", "))));
    // Tab went on from the grid, once, and round to the start.
    QCOMPARE(std::count(walk.begin(), walk.end(), f->AdvStringGrid1), 1);
    QVERIFY2(round, qPrintable(seen.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_Accessibility.moc"

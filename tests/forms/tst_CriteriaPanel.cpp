// The criteria panel: location box choices, drive panel, folder button,
// size and date mode cycling, spinners and date pickers.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit1Controls.h"
#include "platform/Application.h"
#include "platform/Shell.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace MainWindowFixture;

// Makes both types known to Qt's meta-type system, so that they can serve as columns of the data
// tables and be read with QFETCH.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Plays a user's pick from the location box. Setting the index from code does not emit activated,
// which Qt keeps for the user's own choice, so the signal is sent by hand after the index is set.
void Choose(TForm1 *f, const QString &entry)
{
    const int index = f->ComboBox1->findText(entry);
    QVERIFY(index >= 0);
    f->ComboBox1->setCurrentIndex(index);
    emit f->ComboBox1->activated(index);
}

// A TDateTime counts days and holds the time as the fraction of a day, so taking off the whole
// days leaves the time: 2.75 gives 0.75, which is 18:00.
double TimeOfDay(TDateTime value)
{
    return value - std::floor(value);
}

} // namespace

class tst_CriteriaPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizeModeCycle_data();
    void sizeModeCycle();
    void dateModeCycle_data();
    void dateModeCycle();
    void betweenDatesStartTheDayBefore();
    void pickersKeepTheirTimeOfDay();
    void pickerDisplayFormat_data();
    void pickerDisplayFormat();
    void spinners();
    void locationChoices();
    void choosingWithTheArrowKeys();
    void drivePanelOk_data();
    void drivePanelOk();
    void folderButton_data();
    void folderButton();

private:
    // The tree's entry in the location box: a volume without a label, named
    // by its mount point.
    std::string TreeEntry() const { return "t: [" + m_tree->Root() + "]"; }
    // These three are built in the order tree, messages, forms, and cleanup releases them in
    // reverse.
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    std::unique_ptr<MessageRecorder> m_messages;
    // Borrowed from the current form set: init sets it anew, and it must not be used once cleanup
    // has run.
    TForm1 *f = nullptr;
};

void tst_CriteriaPanel::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_CriteriaPanel::init()
{
    // The tree comes before the forms, so that drive T: exists when the location box is filled.
    // The recorder is also in place by then and can catch messages from the very start.
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_messages = std::make_unique<MessageRecorder>();
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_CriteriaPanel::cleanup()
{
    // An empty hook takes back the one set by folderButton, so that no later test gets its folder.
    Platform::SetBrowseForFolderHook({});
    // The forms go first, while the recorder and the tree they may still use are alive.
    m_forms.reset();
    m_messages.reset();
    m_tree.reset();
}

void tst_CriteriaPanel::sizeModeCycle_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("0") << 0 << "Include all" << false << false;
    QTest::newRow("1") << 1 << "Greather than" << true << false;
    QTest::newRow("2") << 2 << "Less than" << true << false;
    QTest::newRow("3") << 3 << "Between" << true << true;
    // The fourth press closes the cycle and the fifth must act like the first, which shows that
    // nothing of the first round is left behind.
    QTest::newRow("4") << 4 << "Include all" << false << false;
    QTest::newRow("5") << 5 << "Greather than" << true << false;
}

void tst_CriteriaPanel::sizeModeCycle()
{
    QFETCH(int, presses);
    QFETCH(QString, caption);
    QFETCH(bool, first);
    QFETCH(bool, second);
    for (int i = 0; i < presses; ++i) {
        f->BitBtn1->click();
    }
    QCOMPARE(f->Label3->text(), caption);
    // In the one-sided modes the first box holds the single bound, for "Greather than" and "Less
    // than" alike. The second box joins in for Between only, and each spinner follows its box.
    QCOMPARE(f->Edit1->isEnabled(), first);
    QCOMPARE(f->UpDown1->isEnabled(), first);
    QCOMPARE(f->Edit2->isEnabled(), second);
    QCOMPARE(f->UpDown2->isEnabled(), second);
    QCOMPARE(f->Label6->text(), QStringLiteral("Include all"));  // the date row is apart
}

void tst_CriteriaPanel::dateModeCycle_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    // The same cycle of four as the size row, with its own captions. Row 4 is back at the start
    // with both pickers disabled.
    QTest::newRow("0") << 0 << "Include all" << false << false;
    QTest::newRow("1") << 1 << "After" << true << false;
    QTest::newRow("2") << 2 << "Before" << true << false;
    QTest::newRow("3") << 3 << "Between" << true << true;
    QTest::newRow("4") << 4 << "Include all" << false << false;
}

void tst_CriteriaPanel::dateModeCycle()
{
    QFETCH(int, presses);
    QFETCH(QString, caption);
    QFETCH(bool, first);
    QFETCH(bool, second);
    for (int i = 0; i < presses; ++i) {
        f->BitBtn2->click();
    }
    QCOMPARE(f->Label6->text(), caption);
    QCOMPARE(f->DateTimePicker1->isEnabled(), first);
    QCOMPARE(f->DateTimePicker2->isEnabled(), second);
    // The counterpart of the last check in sizeModeCycle: pressing the date button must leave the
    // size caption alone.
    QCOMPARE(f->Label3->text(), QStringLiteral("Include all"));
}

void tst_CriteriaPanel::betweenDatesStartTheDayBefore()
{
    // The two dates lie twenty years apart, so that a change of the first picker cannot be missed.
    // After and Before must leave it at 2001; only the step to Between moves it.
    f->DateTimePicker1->SetDate(EncodeDate(2001, 1, 1));
    f->DateTimePicker2->SetDate(EncodeDate(2021, 3, 1));
    f->BitBtn2->click();
    f->BitBtn2->click();
    // SetDate has changed the day alone, so the time of day from before, 14:26:25, is still part
    // of the value.
    QCOMPARE(f->DateTimePicker1->Value(), EncodeDate(2001, 1, 1) + EncodeTime(14, 26, 25));
    f->BitBtn2->click();  // Between
    // The first date becomes the day before the second. With 1 March 2021 that is 28 February, so
    // the step also crosses the end of a month in a year without a leap day. Each picker keeps its
    // own seconds, 25 and 45.
    QCOMPARE(f->DateTimePicker1->Value(), EncodeDate(2021, 2, 28) + EncodeTime(14, 26, 25));
    QCOMPARE(f->DateTimePicker2->Value(), EncodeDate(2021, 3, 1) + EncodeTime(14, 26, 45));
}

void tst_CriteriaPanel::pickersKeepTheirTimeOfDay()
{
    TDateTimePicker *p = f->DateTimePicker1;
    const double time = TimeOfDay(p->Value());
    // The time is a floating-point fraction of a day and is compared with a tolerance; 1e-9 of a
    // day is less than a tenth of a millisecond.
    QVERIFY(qAbs(time - EncodeTime(14, 26, 25)) < 1e-9);
    // The user's ways of changing the date: the calendar sets a date, the
    // keys step the section under the cursor.
    p->setEnabled(true);
    p->setDate(QDate(2019, 7, 4));
    QCOMPARE(p->Value(), EncodeDate(2019, 7, 4) + time);
    // The key acts on the section that holds the cursor, so focus and day section are set first.
    // Up then turns the 4th into the 5th and must leave the time alone.
    p->setFocus();
    p->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(p, Qt::Key_Up);
    QCOMPARE(p->Value(), EncodeDate(2019, 7, 5) + time);
    // The 0.75 would mean 18:00 and has to be dropped, because SetDate takes over the day only.
    p->SetDate(EncodeDate(1999, 12, 31) + 0.75);  // the program's way: the time stays
    QCOMPARE(p->Value(), EncodeDate(1999, 12, 31) + time);
    // SetValue, unlike SetDate, replaces date and time together, here with a leap day and
    // 01:02:03.
    p->SetValue(EncodeDate(2000, 2, 29) + EncodeTime(1, 2, 3));
    QCOMPARE(p->date(), QDate(2000, 2, 29));
    QVERIFY(qAbs(TimeOfDay(p->Value()) - EncodeTime(1, 2, 3)) < 1e-9);
}

void tst_CriteriaPanel::pickerDisplayFormat_data()
{
    QTest::addColumn<std::string>("strftime");
    QTest::addColumn<QString>("qt");
    QTest::newRow("C locale") << std::string("%m/%d/%y") << "MM/dd/yy";
    QTest::newRow("German") << std::string("%d.%m.%Y") << "dd.MM.yyyy";
    QTest::newRow("ISO") << std::string("%Y-%m-%d") << "yyyy-MM-dd";
    // %F is strftime's short form of %Y-%m-%d, so it must give the same result as the row above.
    QTest::newRow("%F") << std::string("%F") << "yyyy-MM-dd";
    // %e is a day without a leading zero, which Qt writes as a single d, and %b is the short month
    // name, MMM.
    QTest::newRow("month name") << std::string("%e %b %Y") << "d MMM yyyy";
    // Plain words have to be quoted, or Qt would read the d of "de" as another day field.
    QTest::newRow("words quoted") << std::string("%d de %B") << "dd 'de' MMMM";
    // %x leaves the choice of fields to the locale and cannot be translated piece by piece, so the
    // ISO form is expected in its place.
    QTest::newRow("unknown falls back") << std::string("%x") << "yyyy-MM-dd";
}

void tst_CriteriaPanel::pickerDisplayFormat()
{
    QFETCH(std::string, strftime);
    QFETCH(QString, qt);
    QCOMPARE(TDateTimePicker::QtDateFormat(strftime), qt);
}

void tst_CriteriaPanel::spinners()
{
    f->BitBtn1->click();
    f->BitBtn1->click();
    f->BitBtn1->click();  // Between: both boxes usable
    // A thousand single clicks starting from 0 must arrive at exactly 1000, so no click may be
    // lost or counted twice.
    for (int i = 0; i < 1000; ++i) {
        f->UpDown2->UpButton()->click();
    }
    QCOMPARE(f->Edit2->text(), QStringLiteral("1000"));
    // Arrow keys in the box step too; the steps never leave 0..10000.
    QTest::keyClick(f->Edit1, Qt::Key_Down);
    // Down at the lower end stays at 0. The two presses of Up that follow must give 2; had the box
    // gone on to -1 unseen, they would give 1.
    QCOMPARE(f->Edit1->text(), QStringLiteral("0"));
    QTest::keyClick(f->Edit1, Qt::Key_Up);
    QTest::keyClick(f->Edit1, Qt::Key_Up);
    QCOMPARE(f->Edit1->text(), QStringLiteral("2"));
    f->Edit1->setText(QStringLiteral("9999"));  // typed; the next step starts there
    f->UpDown1->UpButton()->click();
    f->UpDown1->UpButton()->click();
    // From 9999 the first click reaches 10000 and the second has no effect. The overshoot is not
    // stored either, since a single Down leads straight back to 9999.
    QCOMPARE(f->Edit1->text(), QStringLiteral("10000"));
    f->UpDown1->DownButton()->click();
    QCOMPARE(f->Edit1->text(), QStringLiteral("9999"));
    // A typed text that is no number stays until a step replaces it.
    f->Edit2->setText(QStringLiteral("1,5"));
    QCOMPARE(f->Edit2->text(), QStringLiteral("1,5"));
    f->UpDown2->UpButton()->click();
    // "1,5" gives no number to start from, so the step goes on from the last valid position: 1000
    // becomes 1001.
    QCOMPARE(f->Edit2->text(), QStringLiteral("1001"));
    // Disabled spinners do nothing.
    f->BitBtn1->click();
    // One more press has led from Between back to "Include all", which disables the spinners. Step
    // is called directly because a disabled button would swallow a click by itself and prove
    // nothing about the spinner.
    f->UpDown2->Step(+1);
    QCOMPARE(f->Edit2->text(), QStringLiteral("1001"));
}

void tst_CriteriaPanel::locationChoices()
{
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"c"});
    Choose(f, QString::fromStdString(TreeEntry()));
    QCOMPARE(f->SearchMode, std::string("Disk"));
    // A single volume puts its letter into Memo1 in lower case, while the choice of all drives
    // further down lists them in upper case.
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"t"});
    QCOMPARE(f->LocationText(), TreeEntry());

    // The drive panel opens; Memo1 waits for Ok.
    Choose(f, QStringLiteral("Selected drive for search"));
    QCOMPARE(f->SearchMode, std::string("Vise"));
    QVERIFY(!f->Panel3->isHidden());
    // The mode changes as soon as the entry is chosen, but the drive of the earlier choice stays
    // in Memo1 while the panel is open.
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"t"});

    Choose(f, QStringLiteral("All drives ( C: T:)"));
    QCOMPARE(f->SearchMode, std::string("Vise"));
    QCOMPARE(f->Memo1->Lines(), (std::vector<std::string>{"C", "T"}));

    // Typing changes nothing but the text.
    f->ComboBox1->setEditText(QStringLiteral("T:\\sub"));
    QCOMPARE(f->SearchMode, std::string("Vise"));
    QCOMPARE(f->LocationText(), std::string("T:\\sub"));
}

void tst_CriteriaPanel::choosingWithTheArrowKeys()
{
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // The steps below rely on the order of the entries: C:, then the tree, then the entry that
    // opens the drive panel.
    QCOMPARE(f->ComboBox1->currentIndex(), 0);  // C:
    QTest::keyClick(f->ComboBox1, Qt::Key_Down);
    QCOMPARE(f->LocationText(), TreeEntry());
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"t"});
    QTest::keyClick(f->ComboBox1, Qt::Key_Down);
    QCOMPARE(f->LocationText(), std::string("Selected drive for search"));
    QCOMPARE(f->SearchMode, std::string("Vise"));
    // isVisible needs the whole window on screen, which it is here. locationChoices never shows
    // the window and therefore asks isHidden, which looks at the panel's own state.
    QVERIFY(f->Panel3->isVisible());
    // Going back up must undo both effects of the entry below: the mode returns to Disk and Memo1
    // names the tree's drive.
    QTest::keyClick(f->ComboBox1, Qt::Key_Up);
    QCOMPARE(f->SearchMode, std::string("Disk"));
    QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"t"});
}

void tst_CriteriaPanel::drivePanelOk_data()
{
    QTest::addColumn<std::vector<std::string>>("checked");
    QTest::addColumn<std::string>("location");
    QTest::addColumn<std::vector<std::string>>("memo");
    QTest::newRow("both") << std::vector<std::string>{"C", "T"}
                          << std::string("Selected drive for search  (  C: T: )")
                          << std::vector<std::string>{"C", "T"};
    QTest::newRow("one") << std::vector<std::string>{"T"}
                         << std::string("Selected drive for search  (  T: )")
                         << std::vector<std::string>{"T"};
    // Ok with nothing checked is accepted too: the brackets stay empty and so does Memo1.
    QTest::newRow("none") << std::vector<std::string>{} << std::string("Selected drive for search  (  )")
                          << std::vector<std::string>{};
}

void tst_CriteriaPanel::drivePanelOk()
{
    QFETCH(std::vector<std::string>, checked);
    QFETCH(std::string, location);
    QFETCH(std::vector<std::string>, memo);
    Choose(f, QStringLiteral("Selected drive for search"));
    for (int i = 0; i < f->CheckListBox1->count(); ++i) {
        QListWidgetItem *item = f->CheckListBox1->item(i);
        // The first character of an item is its drive letter, compared in upper case with the
        // letters of the row.
        const std::string letter = Platform::FromQString(item->text()).substr(0, 1);
        const bool on = std::find(checked.begin(), checked.end(), letter) != checked.end();
        // Each item is set one way or the other, so the checks the list starts with do not matter.
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    f->Button4->click();
    QCOMPARE(f->LocationText(), location);
    QCOMPARE(f->Memo1->Lines(), memo);
    QVERIFY(f->Panel3->isHidden());
    QCOMPARE(f->SearchMode, std::string("Vise"));
    // The checks stay for the next time.
    Choose(f, QStringLiteral("Selected drive for search"));
    int stillChecked = 0;
    for (int i = 0; i < f->CheckListBox1->count(); ++i) {
        // The comparison yields true or false and adds 1 or 0, so the sum is the number of checked
        // items.
        stillChecked += f->CheckListBox1->item(i)->checkState() == Qt::Checked;
    }
    QCOMPARE(stillChecked, int(checked.size()));
}

void tst_CriteriaPanel::folderButton_data()
{
    QTest::addColumn<std::string>("picked");
    QTest::addColumn<std::string>("location");
    // A drive root loses its backslash in the location box, a subfolder is taken as picked, and an
    // empty string stands for a cancelled dialog, after which the starting entry remains.
    QTest::newRow("drive root") << std::string("T:\\") << std::string("T:");
    QTest::newRow("subfolder") << std::string("T:\\sub") << std::string("T:\\sub");
    QTest::newRow("cancel") << std::string() << std::string("c: [/]");
}

void tst_CriteriaPanel::folderButton()
{
    QFETCH(std::string, picked);
    QFETCH(std::string, location);
    // The hook answers in place of the folder dialog, which would wait for a user. It stays set
    // until cleanup, when the locals of this test are gone, so it holds its own copy of the path.
    Platform::SetBrowseForFolderHook([picked] { return picked; });
    f->SpeedButton1->click();
    QCOMPARE(f->LocationText(), location);
    if (picked.empty()) {
        // A cancel brings one plain message and changes nothing: mode and Memo1 are still those of
        // the start.
        QCOMPARE(m_messages->Texts(), std::vector<std::string>{"No Directory Selected."});
        QCOMPARE(m_messages->messages[0].kind, std::string("message"));
        QCOMPARE(f->SearchMode, std::string("Disk"));
        QCOMPARE(f->Memo1->Lines(), std::vector<std::string>{"c"});
    } else {
        QVERIFY(m_messages->messages.empty());
        QCOMPARE(f->SearchMode, std::string("Folder"));
        // In Folder mode the location text alone says where to search, so the drive letter in
        // Memo1 must be gone.
        QCOMPARE(f->Memo1->LineCount(), 0);
    }
}

QTEST_MAIN(tst_CriteriaPanel)
#include "tst_CriteriaPanel.moc"

// The main window in more room than designed: the text boxes and Fullpath
// take the extra width, everything is where it was designed at the designed
// size, the find box keeps room for its text, and a remembered window
// larger than the screen opens fitted to it.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/SearchSettings.h"
#include "forms/Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QtTest>

#include <memory>

class tst_WindowRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void designedSizeMovesNothing();
    void widerWindowGrows();
    void findBoxShowsTwentyCharacters();
    void rememberedWindowLargerThanTheScreen_data();
    void rememberedWindowLargerThanTheScreen();
    void fullpathWidthRememberedWithoutTheRoom();

private:
    // Every named widget of the window, and every grid column, with its geometry.
    QMap<QString, QRect> Geometries() const;
    void ShowAt(const QSize &size);

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
    TForm1 *f = nullptr;
};

void tst_WindowRoom::initTestCase()
{
    MainWindowFixture::PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_WindowRoom::init()
{
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    m_forms = std::make_unique<TFormSet>();
    f = Form1;
}

void tst_WindowRoom::cleanup()
{
    m_forms.reset();
    m_tree.reset();
    f = nullptr;
}

QMap<QString, QRect> tst_WindowRoom::Geometries() const
{
    QMap<QString, QRect> all;
    for (const QWidget *w : f->findChildren<QWidget *>()) {
        // Qt's own widgets ("qt_...") are laid out by their owners.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) && !w->isWindow()) {
            all.insert(w->objectName(), w->geometry());
        }
    }
    for (int c = 0; c < f->AdvStringGrid1->ColCount(); ++c) {
        all.insert(QStringLiteral("column %1").arg(c), QRect(0, 0, f->AdvStringGrid1->columnWidth(c), 1));
    }
    return all;
}

void tst_WindowRoom::ShowAt(const QSize &size)
{
    f->resize(size);
    if (!f->isVisible()) {
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    QTRY_COMPARE(f->size(), size);
    QCoreApplication::processEvents();
}

void tst_WindowRoom::designedSizeMovesNothing()
{
    // As designed, before the window ever showed or changed size.
    const QMap<QString, QRect> designed = Geometries();
    QCOMPARE(f->size(), QSize(674, 513));
    QCOMPARE(designed.value("ComboBox1"), QRect(84, 16, 309, 21));
    QCOMPARE(designed.value("SpeedButton1"), QRect(400, 16, 25, 25));
    QCOMPARE(designed.value("ComboBox2"), QRect(84, 48, 185, 21));
    QCOMPARE(designed.value("Edit3"), QRect(84, 80, 181, 21));
    QCOMPARE(designed.value("Panel1"), QRect(280, 48, 305, 29));
    QCOMPARE(designed.value("Panel2"), QRect(280, 80, 305, 29));
    QCOMPARE(f->AdvStringGrid1->columnWidth(1), 346);

    ShowAt(QSize(674, 513));
    const QMap<QString, QRect> shown = Geometries();
    // The rows of the client area and the status bar's lights get their
    // places on show; every control of the criteria panel is as designed.
    int criteria = 0;
    for (const QWidget *w : f->Panel4->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            ++criteria;
            QVERIFY2(shown.value(w->objectName()) == designed.value(w->objectName()), qPrintable(w->objectName()));
        }
    }
    QVERIFY(criteria >= 20);
    for (int c = 0; c < f->AdvStringGrid1->ColCount(); ++c) {
        const QString column = QStringLiteral("column %1").arg(c);
        QCOMPARE(shown.value(column), designed.value(column));
    }
    // Wider and back: every control and column where it was.
    ShowAt(QSize(1600, 1000));
    ShowAt(QSize(674, 513));
    const QMap<QString, QRect> back = Geometries();
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        QVERIFY2(back.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    // Narrower than designed: nothing squeezes either.
    ShowAt(QSize(600, 450));
    QCOMPARE(f->ComboBox1->geometry(), QRect(84, 16, 309, 21));
    QCOMPARE(f->Panel1->geometry(), QRect(280, 48, 305, 29));
    QCOMPARE(f->AdvStringGrid1->columnWidth(1), 346);
}

void tst_WindowRoom::widerWindowGrows()
{
    ShowAt(QSize(674, 513));
    const QMap<QString, QRect> designed = Geometries();
    ShowAt(QSize(1600, 1000));
    const int extra = 1600 - 674;
    QCOMPARE(f->RoomExtra(), extra);
    const QMap<QString, QRect> wide = Geometries();
    for (const char *grows : {"ComboBox1", "ComboBox2", "Edit3"}) {
        QRect want = designed.value(grows);
        want.setWidth(want.width() + extra);
        QVERIFY2(wide.value(grows) == want, grows);
    }
    for (const char *moves : {"SpeedButton1", "Panel1", "Panel2"}) {
        QVERIFY2(wide.value(moves) == designed.value(moves).translated(extra, 0), moves);
    }
    // Every control of the criteria panel right of a box, in its row, moves
    // with it; no two controls of the panel overlap that did not before.
    QList<QWidget *> children;
    for (QWidget *child : f->Panel4->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (designed.contains(child->objectName())) {
            children.append(child);
        }
    }
    QVERIFY(children.size() >= 9);
    for (const QWidget *a : children) {
        for (const QWidget *b : children) {
            if (a != b && a->isVisibleTo(f->Panel4) && b->isVisibleTo(f->Panel4)
                && !designed.value(a->objectName()).intersects(designed.value(b->objectName()))) {
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" over ") + b->objectName()));
            }
        }
    }
    // Inside the moved rows and to the left of the boxes, nothing changes.
    for (const char *stays : {"Label1", "Label2", "Label5", "BitBtn1", "Label3", "Edit1", "UpDown1", "Label4",
                              "Edit2", "UpDown2", "Label7", "BitBtn2", "Label6", "DateTimePicker1",
                              "DateTimePicker2"}) {
        QVERIFY2(wide.value(stays) == designed.value(stays), stays);
    }
    QCOMPARE(f->AdvStringGrid1->columnWidth(1), 346 + extra);
    QCOMPARE(f->AdvStringGrid1->columnWidth(0), 100);
    QCOMPARE(f->AdvStringGrid1->columnWidth(2), 64);
    QCOMPARE(f->AdvStringGrid1->columnWidth(3), 113);
    // The boxes reach as far right as the window lets them.
    QVERIFY(f->SpeedButton1->geometry().right() < f->Panel4->width());
    QVERIFY(f->Panel1->geometry().right() < f->Panel4->width());
    // A column the user widened keeps what was added.
    f->AdvStringGrid1->setColumnWidth(1, 1500);
    ShowAt(QSize(674, 513));
    QCOMPARE(f->AdvStringGrid1->columnWidth(1), 1500 - extra);
}

void tst_WindowRoom::findBoxShowsTwentyCharacters()
{
    ShowAt(QSize(674, 513));
    QCOMPARE(f->Edit3->geometry(), QRect(84, 80, 181, 21));
    // The width left for the text: the box's contents less its text margins
    // and the line edit's own two pixels a side.
    QStyleOptionFrame option;
    option.initFrom(f->Edit3);
    option.lineWidth = f->Edit3->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, f->Edit3);
    const QRect contents = f->Edit3->style()->subElementRect(QStyle::SE_LineEditContents, &option, f->Edit3);
    const QMargins margins = f->Edit3->textMargins();
    const int textRight = contents.right() - margins.right() - 2;
    const int room = textRight - (contents.left() + margins.left() + 2) + 1;
    // Nothing inside the box covers the text.
    for (const QWidget *inside : f->Edit3->findChildren<QWidget *>()) {
        if (inside->isVisible() && inside->parentWidget() == f->Edit3) {
            QVERIFY2(inside->geometry().left() > textRight, qPrintable(inside->objectName()));
            QVERIFY(inside->geometry().right() < f->Edit3->width());
        }
    }
    const QFontMetrics metrics(f->Edit3->font());
    QVERIFY2(room >= metrics.averageCharWidth() * 20,
             qPrintable(QStringLiteral("%1 px for text, 20 characters take %2").arg(room).arg(metrics.averageCharWidth() * 20)));
    // The four option buttons are still at hand at the box's right, in their
    // order, and each one works its command.
    int left = -1;
    for (QAction *command : {f->MatchCase1, f->WholeWord1, f->RegularExpression1, f->AnyEncoding1}) {
        auto *button = f->Edit3->findChild<QToolButton *>(command->objectName() + QStringLiteral("Button"));
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QVERIFY(button->x() > left);
        left = button->x();
        const bool was = command->isChecked();
        button->click();
        QCOMPARE(command->isChecked(), !was);
        button->click();
    }
    // Wider, the box gives its extra room to the text, the buttons stay at its end.
    ShowAt(QSize(1000, 513));
    auto *last = f->Edit3->findChild<QToolButton *>(QStringLiteral("AnyEncoding1Button"));
    QCOMPARE(last->geometry().right(), f->Edit3->width() - 3);
}

void tst_WindowRoom::rememberedWindowLargerThanTheScreen_data()
{
    QTest::addColumn<QSize>("remembered");
    QTest::addColumn<bool>("withPlace");
    QTest::newRow("twice the screen, placed") << QSize(4000, 3000) << true;
    QTest::newRow("twice the screen, no place") << QSize(4000, 3000) << false;
    QTest::newRow("wider only") << QSize(5000, 400) << true;
}

void tst_WindowRoom::rememberedWindowLargerThanTheScreen()
{
    QFETCH(QSize, remembered);
    QFETCH(bool, withPlace);
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect room = screen->availableGeometry();
    SearchSettings s;
    s.windowSize = remembered;
    if (withPlace) {
        s.windowPos = room.topLeft() + QPoint(60, 40);
    }
    f->ApplySettings(s);
    QVERIFY2(room.contains(f->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(f->x()).arg(f->y()).arg(f->width()).arg(f->height())
                            .arg(room.width()).arg(room.height())));
    QCOMPARE(f->width(), std::min(remembered.width(), room.width()));
    QCOMPARE(f->height(), std::max(std::min(remembered.height(), room.height()), f->minimumHeight()));
}

void tst_WindowRoom::fullpathWidthRememberedWithoutTheRoom()
{
    ShowAt(QSize(1600, 1000));
    QCOMPARE(f->AdvStringGrid1->columnWidth(1), 346 + 926);
    const SearchSettings saved = f->CurrentSettings();
    QCOMPARE(saved.columnWidths, (std::vector<int>{100, 346, 64, 113}));
    // Opened again at the same width: the same column.
    SearchSettings again = saved;
    again.windowSize.reset();   // the offscreen screen is smaller than 1600 x 1000
    again.windowPos.reset();
    f->AdvStringGrid1->setColumnWidth(1, 20);
    f->ApplySettings(again);
    QCOMPARE(f->AdvStringGrid1->columnWidth(1), 346 + 926);
}

QTEST_MAIN(tst_WindowRoom)
#include "tst_WindowRoom.moc"

/*
 * Checks the icon, title, text and buttons of the application's message boxes by really opening
 * them. A modal box holds up its caller, so readBox starts a timer first, which reads and closes
 * the box from within the box's own event loop. The copied values then go back to the test for
 * comparison.
 */
#include "platform/Application.h"
#include "platform/Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Platform;

namespace {

struct BoxSeen {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
};

// Runs `show`, which must bring up a modal box; reads the box and presses OK.
BoxSeen readBox(const std::function<void()> &show)
{
    BoxSeen seen;
    QTimer poll;
    poll.setInterval(10);
    // Ticks only while show() runs an event loop. The values are copied before the click because
    // the box may be gone afterwards; if none comes up, seen stays false.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        poll.stop();
        seen.seen = true;
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    show();
    return seen;
}

} // namespace

class tst_MessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetApplicationTitle("Travilo V1.0"); }

    void exceptionBox();
    void plainMessage();
    void errorBox();
};

void tst_MessageBoxes::exceptionBox()
{
    const BoxSeen b = readBox([] { RunHandler([] { throw EConvertError("'x' is not a valid date"); }); });
    QVERIFY(b.seen);
    QCOMPARE(b.icon, QMessageBox::Critical);
    QCOMPARE(b.title, QString("Travilo V1.0"));
    QCOMPARE(b.text, QString("'x' is not a valid date"));
    QCOMPARE(b.buttons, 1);
}

void tst_MessageBoxes::plainMessage()
{
    // A file name with "<" is text, not markup.
    const BoxSeen b = readBox([] { ShowMessage("No Directory Selected. <b>x</b>"); });
    QVERIFY(b.seen);
    QCOMPARE(b.icon, QMessageBox::NoIcon);
    QCOMPARE(b.title, QString("Travilo V1.0"));
    QCOMPARE(b.text, QString("No Directory Selected. <b>x</b>"));
    // text() returns the tags whatever the format, so only this shows that they are not rendered.
    QCOMPARE(b.format, Qt::PlainText);
    QCOMPARE(b.buttons, 1);
}

void tst_MessageBoxes::errorBox()
{
    // The literal is split because the hex escape would otherwise swallow the "e" as a digit. The
    // byte ff is never valid UTF-8 and must appear as U+FFFD.
    const BoxSeen b = readBox([] { ShowErrorBox("Viewer", "Gr\xc3\xbc\xc3\x9f" "e \xff"); });
    QVERIFY(b.seen);
    QCOMPARE(b.icon, QMessageBox::Critical);
    QCOMPARE(b.title, QString("Viewer"));
    QCOMPARE(b.text, QString::fromUtf8("Grüße \xEF\xBF\xBD"));
}

QTEST_MAIN(tst_MessageBoxes)
#include "tst_MessageBoxes.moc"

/*
 * Checks the message boxes, the exception wrappers, the event pump and the text conversions of the
 * platform layer. Before each test, init installs a hook that stores a box's kind, title and text
 * in m_shown, so tests can count and compare boxes without any window; cleanup removes the hook
 * again. The stderr test takes the hook away first and reads what is printed through
 * captureStderr. The pump test queues calls to the test object itself and counts how often they
 * are delivered.
 */
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Text.h"

#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Platform;

namespace {

struct Shown {
    std::string kind, title, text;
};

// Runs `body` with stderr sent to a temporary file; returns what was written.
template <class F>
std::string captureStderr(F body)
{
    // mkstemp replaces the six X in place, so this has to be a writable array; the finished name
    // is needed again for unlink.
    char name[] = "/tmp/travilo-stderr-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) {
        return "<mkstemp failed>";
    }
    // Text still buffered from before goes to the real stderr now; otherwise it would land in the
    // file and spoil the comparison.
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(fd, 2);
    body();
    // Pushes out what the body wrote while descriptor 2 still points at the file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // After dup2 both descriptors share one file offset, which stands behind the written text, so
    // it must go back to 0 before reading.
    std::string out;
    ::lseek(fd, 0, SEEK_SET);
    char buf[512];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) {
        out.append(buf, size_t(n));
    }
    ::close(fd);
    ::unlink(name);
    return out;
}

} // namespace

// Runs without a QApplication (only a QCoreApplication): boxes must not be
// attempted then.
class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs all slots on one object, so boxes from the previous test would otherwise
        // still be counted.
        m_shown.clear();
        SetApplicationTitle("Travilo V1.0");
        SetMessageHook([this](const std::string &k, const std::string &t, const std::string &x) {
            m_shown.push_back({k, t, x});
        });
    }
    void cleanup() { SetMessageHook({}); }

    void boxesGoToHook();
    void runHandlerShowsErrors();
    void handlerWrapsSlots();
    void noWidgetsFallsBackToStderr();
    void pumpDeliversEvents();
    void text();

private:
    std::vector<Shown> m_shown;
};

void tst_Application::boxesGoToHook()
{
    ShowMessage("No Directory Selected.");
    ShowErrorBox("Viewer", "Cannot open file x");
    // No title is passed here or to ShowMessage; both are expected to carry the application title
    // that init set, while ShowErrorBox brings its own.
    ShowException(EConvertError("'x' is not a valid integer value"));
    QCOMPARE(int(m_shown.size()), 3);
    QCOMPARE(m_shown[0].kind, std::string("message"));
    QCOMPARE(m_shown[0].title, std::string("Travilo V1.0"));
    QCOMPARE(m_shown[0].text, std::string("No Directory Selected."));
    QCOMPARE(m_shown[1].kind, std::string("error"));
    QCOMPARE(m_shown[1].title, std::string("Viewer"));
    QCOMPARE(m_shown[1].text, std::string("Cannot open file x"));
    QCOMPARE(m_shown[2].kind, std::string("exception"));
    QCOMPARE(m_shown[2].title, std::string("Travilo V1.0"));
    QCOMPARE(m_shown[2].text, std::string("'x' is not a valid integer value"));
    QCOMPARE(ApplicationTitle(), std::string("Travilo V1.0"));
}

void tst_Application::runHandlerShowsErrors()
{
    bool after = false;
    RunHandler([&] {
        throw EConvertError("'1,000' is not a valid integer value");
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(int(m_shown.size()), 1);
    QCOMPARE(m_shown[0].kind, std::string("exception"));
    QCOMPARE(m_shown[0].text, std::string("'1,000' is not a valid integer value"));

    // A body that returns normally adds no box: the count stays at the 1 left by the throwing call
    // above.
    RunHandler([&] { after = true; });
    QVERIFY(after);
    QCOMPARE(int(m_shown.size()), 1);
}

void tst_Application::handlerWrapsSlots()
{
    // The timer is never started; it only lends a signal that carries a string argument.
    QTimer timer;
    int got = 0;
    QObject::connect(&timer, &QTimer::objectNameChanged, &timer, Handler([&](const QString &name) {
                         got = name.size();
                         throw EFOpenError("Cannot open file " + FromQString(name));
                     }));
    // The slot runs inside this call, as sender and receiver live in one thread. got becomes 3
    // before the throw, and the wrapper has to turn the exception into a box before it reaches
    // Qt's signal code.
    timer.setObjectName("abc");
    QCOMPARE(got, 3);
    QCOMPARE(int(m_shown.size()), 1);
    QCOMPARE(m_shown[0].text, std::string("Cannot open file abc"));
}

void tst_Application::noWidgetsFallsBackToStderr()
{
    SetMessageHook({});
    const std::string err = captureStderr([] { ShowMessage("hello <b>there</b>"); });
    QCOMPARE(err, std::string("Travilo V1.0: hello <b>there</b>\n"));
    const std::string err2 = captureStderr([] { ShowErrorBox("T", "x"); });
    QCOMPARE(err2, std::string("T: x\n"));
}

void tst_Application::pumpDeliversEvents()
{
    int calls = 0;
    // A queued call waits in the event queue, so calls stays 0 until the pump runs.
    QMetaObject::invokeMethod(this, [&] { ++calls; }, Qt::QueuedConnection);
    ProcessMessagesNow();
    QCOMPARE(calls, 1);

    // After more than 10 ms the throttled pump runs for sure.
    QMetaObject::invokeMethod(this, [&] { ++calls; }, Qt::QueuedConnection);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ProcessMessages();
    QCOMPARE(calls, 2);

    // Many calls in a row are harmless and deliver nothing twice.
    for (int i = 0; i < 100000; ++i) {
        ProcessMessages();
    }
    QCOMPARE(calls, 2);
}

void tst_Application::text()
{
    QCOMPARE(ToQString("Grüße"), QString::fromUtf8("Grüße"));
    // The explicit length 3 keeps the NUL inside the string; built from the literal alone it would
    // end after "a".
    QCOMPARE(ToQString(std::string("a\0b", 3)).size(), 3);
    // Invalid bytes show as replacement characters, they do not vanish.
    QCOMPARE(ToQString("a\xff" "b"), QString::fromUtf8("a\xEF\xBF\xBD" "b"));
    QCOMPARE(FromQString(QString::fromUtf8("Grüße")), std::string("Grüße"));
    QCOMPARE(FromQString(QString()), std::string());
}

QTEST_GUILESS_MAIN(tst_Application)
#include "tst_Application.moc"

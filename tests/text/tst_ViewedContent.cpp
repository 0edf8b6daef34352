#include "text/Matcher.h"
#include "text/ViewedContent.h"

#include <QtTest>

#include <string>
#include <vector>

using Text::ViewedContent;

namespace {

// The content is built in steps of this many bytes (or characters), the
// exact text searched a window of this size at a time.
constexpr size_t kStep = size_t(4) << 20;

// Non-overlapping occurrences, left to right, the plain way.
std::vector<int> Occurrences(const std::string &bytes, const std::string &needle)
{
    std::vector<int> at;
    for (size_t i = bytes.find(needle); i != std::string::npos; i = bytes.find(needle, i + needle.size())) {
        at.push_back(int(i));
    }
    return at;
}

std::string Utf16Le(const std::string &ascii)
{
    std::string out = "\xFF\xFE";
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

} // namespace

// The content of a big file is built in steps with the window's events
// handled between them: the marks and the text must come out as they would
// in one go, wherever the steps fall.
class tst_ViewedContent : public QObject
{
    Q_OBJECT

private slots:
    void exactMarksAcrossWindows_data();
    void exactMarksAcrossWindows();
    void utf16MarkAcrossWindows();
    void optionsSearchedAside();
    void stopsWhenAsked_data();
    void stopsWhenAsked();
    void piecesOfTheText_data();
    void piecesOfTheText();
};

void tst_ViewedContent::exactMarksAcrossWindows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("find");
    const auto filler = [](size_t n) { return QByteArray(qsizetype(n), 'x'); };
    QTest::newRow("mark across a window's edge") << filler(kStep - 3) + "search tail" << QByteArray("search");
    QTest::newRow("mark just before a window's edge") << filler(kStep - 6) + "search tail" << QByteArray("search");
    QTest::newRow("mark right at a window's edge") << filler(kStep) + "search tail" << QByteArray("search");
    QTest::newRow("runs that do not overlap, across edges")
        << QByteArray(qsizetype(2 * kStep + 3), 'a') << QByteArray("aa");
    QTest::newRow("mark at the very end, no line end") << filler(kStep + 5) + "search" << QByteArray("search");
    QTest::newRow("cr lf around an edge") << QByteArray(qsizetype(kStep + 9), '\r').replace(qsizetype(kStep) - 1, 2, "\r\n")
                                                 + "search" << QByteArray("search");
    QTest::newRow("empty file") << QByteArray() << QByteArray("search");
}

void tst_ViewedContent::exactMarksAcrossWindows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, find);
    const std::string b(bytes.constData(), size_t(bytes.size()));
    const std::string f(find.constData(), size_t(find.size()));
    ViewedContent stepped;
    int asked = 0;
    QVERIFY(Text::BuildViewedContent(b, f, [&asked] { return ++asked > 0; }, stepped));
    QVERIFY(asked > 0);
    ViewedContent whole;
    QVERIFY(Text::BuildViewedContent(b, f, {}, whole));

    const std::vector<int> expected = Occurrences(b, f);
    // Only ASCII and line ends before each mark: its place in the text is
    // its byte offset less one for each CR LF pair before it.
    const bool pair = b.size() > kStep && b.compare(kStep - 1, 2, "\r\n") == 0;
    std::vector<int> starts;
    for (const int at : expected) {
        starts.push_back(at - int(pair && at > int(kStep)));
    }
    QCOMPARE(stepped.Starts.size(), starts.size());
    QVERIFY(stepped.Starts == starts);
    QVERIFY(stepped.Ends.empty());
    QCOMPARE(stepped.Length, starts.empty() ? 0 : int(f.size()));
    QVERIFY(whole.Starts == stepped.Starts);
    QVERIFY(whole.Content.Text == stepped.Content.Text);
    for (const int at : starts) {
        QCOMPARE(stepped.Content.Text.mid(at, stepped.Length), QString::fromLatin1(find));
    }
}

// UTF-16 text is marked on its UTF-8 form, searched window by window too.
void tst_ViewedContent::utf16MarkAcrossWindows()
{
    const std::string text = std::string(kStep - 3, 'x') + "search and search";
    ViewedContent content;
    QVERIFY(Text::BuildViewedContent(Utf16Le(text), "search", [] { return true; }, content));
    QCOMPARE(content.Starts, (std::vector<int>{int(kStep) - 3, int(kStep) + 8}));
    QCOMPARE(content.Length, 6);
    QCOMPARE(content.Content.Text.size(), qsizetype(text.size()));
}

// A search with options cannot be cut into windows: it runs beside the
// caller, which is asked meanwhile, and finds what it finds in one go.
void tst_ViewedContent::optionsSearchedAside()
{
    std::string bytes(kStep + 100, 'x');
    bytes.replace(10, 6, "SEARCH");
    bytes.replace(kStep - 2, 6, "Search");
    bytes.replace(bytes.size() - 6, 6, "search");
    Text::MatchOptions options;
    options.MatchCase = false;
    const Text::Matcher matcher("search", options);
    ViewedContent aside;
    int asked = 0;
    QVERIFY(Text::BuildViewedContent(bytes, matcher, [&asked] { return ++asked > 0; }, aside));
    QVERIFY(asked > 0);
    ViewedContent here;
    QVERIFY(Text::BuildViewedContent(bytes, matcher, {}, here));
    QCOMPARE(aside.Starts, (std::vector<int>{10, int(kStep) - 2, int(bytes.size()) - 6}));
    QCOMPARE(here.Starts, aside.Starts);
    QVERIFY(here.Content.Text == aside.Content.Text);
}

void tst_ViewedContent::stopsWhenAsked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("options");
    QTest::newRow("plain") << QByteArray(qsizetype(3 * kStep), '\r') << false;
    QTest::newRow("plain, with options") << QByteArray(qsizetype(3 * kStep), '\n') << true;
    const std::string utf16 = Utf16Le(std::string(kStep, 'x'));
    QTest::newRow("utf-16") << QByteArray(utf16.data(), qsizetype(utf16.size())) << false;
}

// Stopped (the window closed) at its first question, whatever the step: no
// content comes back, and with options nothing is left running.
void tst_ViewedContent::stopsWhenAsked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, options);
    Text::MatchOptions o;
    o.MatchCase = !options;
    const Text::Matcher matcher("search", o);
    ViewedContent content;
    int asked = 0;
    QVERIFY(!Text::BuildViewedContent(std::string(bytes.constData(), size_t(bytes.size())), matcher,
                                      [&asked] { return ++asked > 1000000; }, content));
    QVERIFY(asked > 0);
}

void tst_ViewedContent::piecesOfTheText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pieces");
    QTest::newRow("empty") << QByteArray() << 1;
    QTest::newRow("last line without a line end") << QByteArray("a\rb") << 2;
    QTest::newRow("only CR") << QByteArray(1000, '\r') << 1001;
    QTest::newRow("only LF") << QByteArray(1000, '\n') << 1001;
    QTest::newRow("CR LF pairs") << QByteArray("\r\n\r\n\r\n") << 4;
}

// The view's pieces come with the content, indexed over its text.
void tst_ViewedContent::piecesOfTheText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pieces);
    ViewedContent content;
    QVERIFY(Text::BuildViewedContent(std::string(bytes.constData(), size_t(bytes.size())), "x",
                                     [] { return true; }, content));
    QCOMPARE(content.Pieces.Count(), pieces);
    QCOMPARE(content.Pieces.Start(content.Content.Text, pieces - 1),
             int(content.Content.Text.size()) - (bytes.endsWith('b') ? 1 : 0));
}

QTEST_MAIN(tst_ViewedContent)
#include "tst_ViewedContent.moc"

// The last search remembered between runs: saved at a search's start and at
// closing, restored at start, and a missing, stale or broken settings file.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStringGrid.h"
#include "controls/TextHistory.h"
#include "forms/Forms.h"
#include "forms/SearchSettings.h"
#include "forms/Unit1.h"
#include "forms/Unit1Controls.h"
#include "platform/Text.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace MainWindowFixture;

namespace {

const char *const kOptions[] = {"MatchCase1", "WholeWord1", "RegularExpression1", "AnyEncoding1",
                                "InsideDocuments1"};

// The option commands, made here where the window has none of them yet, as
// the window would make them (match case on at start).
void EnsureOptions(TForm1 *f)
{
    for (const char *name : kOptions) {
        if (!f->findChild<QAction *>(QString::fromLatin1(name))) {
            auto *action = new QAction(QString::fromLatin1(name), f);
            action->setObjectName(QString::fromLatin1(name));
            action->setCheckable(true);
            action->setChecked(QByteArray(name) == "MatchCase1");
        }
    }
}

QAction *Option(TForm1 *f, const char *name)
{
    return f->findChild<QAction *>(QString::fromLatin1(name));
}

// What the window shows of everything that is remembered.
struct Look {
    std::string location, mode;
    std::vector<std::string> memo;
    std::vector<bool> checks;
    QString masks, find;
    QStringList maskEntries, findHistory;
    std::vector<bool> options;
    QPoint pos;
    QSize size;
    std::vector<int> widths;
};

Look LookOf(TForm1 *f)
{
    Look l;
    l.location = f->LocationText();
    l.mode = f->SearchMode;
    l.memo = f->Memo1->Lines();
    for (int i = 0; i < f->CheckListBox1->count(); ++i) {
        l.checks.push_back(f->CheckListBox1->item(i)->checkState() == Qt::Checked);
    }
    l.masks = f->ComboBox2->currentText();
    for (int i = 0; i < f->ComboBox2->count(); ++i) {
        l.maskEntries.append(f->ComboBox2->itemText(i));
    }
    l.find = f->Edit3->text();
    l.findHistory = f->FindHistory();
    for (const char *name : kOptions) {
        l.options.push_back(Option(f, name) && Option(f, name)->isChecked());
    }
    l.pos = f->pos();
    l.size = f->size();
    l.widths = f->AdvStringGrid1->ColWidths();
    return l;
}

#define COMPARE_LOOK(a, b)                                                                         \
    do {                                                                                           \
        QCOMPARE((a).location, (b).location);                                                      \
        QCOMPARE((a).mode, (b).mode);                                                              \
        QCOMPARE((a).memo, (b).memo);                                                              \
        QCOMPARE((a).checks, (b).checks);                                                          \
        QCOMPARE((a).masks, (b).masks);                                                            \
        QCOMPARE((a).maskEntries, (b).maskEntries);                                                \
        QCOMPARE((a).find, (b).find);                                                              \
        QCOMPARE((a).findHistory, (b).findHistory);                                                \
        QCOMPARE((a).options, (b).options);                                                        \
        QCOMPARE((a).pos, (b).pos);                                                                \
        QCOMPARE((a).size, (b).size);                                                              \
        QCOMPARE((a).widths, (b).widths);                                                          \
    } while (0)

// Collects what is written to stderr while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = ::dup(2);
        ::dup2(::fileno(m_file), 2);
    }
    ~StderrCapture() { Stop(); }
    std::string Stop()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, 2);
            ::close(m_saved);
            m_saved = -1;
            std::rewind(m_file);
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0) {
                m_text.append(buffer, n);
            }
            std::fclose(m_file);
        }
        return m_text;
    }

private:
    std::FILE *m_file = nullptr;
    int m_saved = -1;
    std::string m_text;
};

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A valid settings file with a folder location, and room for one line more.
QByteArray FolderSettings(const std::string &folder, const QByteArray &extra = {})
{
    return "[General]\nVersion=1\n[Location]\nMode=Folder\nFolder=" + QByteArray::fromStdString(folder)
           + "\n[Search]\nMasks=*.cpp\nFindText=needle\n" + extra;
}

} // namespace

class tst_LastSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void userFileIsWhereQSettingsKeepsIt();
    void noFileStartsAsDefined();
    void everythingComesBack_data();
    void everythingComesBack();
    void searchStartSavesAndKeepsTenTexts();
    void aLocationThatIsGoneStartsAsDefined_data();
    void aLocationThatIsGoneStartsAsDefined();
    void aBrokenFileStartsAsDefined_data();
    void aBrokenFileStartsAsDefined();
    void aBrokenFileIsReplacedWhole();
    void nothingIsWrittenOverAFifo();
    void aNameThatIsNotUtf8ComesBack();
    void textsComeBackAsTyped_data();
    void textsComeBackAsTyped();
    void aPlaceOffEveryScreenIsNotTaken();
    void withoutRememberingNothingIsWritten();

private:
    void Make();
    QString File() const { return m_config->path() + QStringLiteral("/travilo/travilo.conf"); }

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<TFormSet> m_forms;
};

void tst_LastSearch::init()
{
    PinDateFormats();
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    m_tree = std::make_unique<TempTree>('T');
    QVERIFY(m_tree->IsValid());
    QVERIFY(m_tree->File("docs/a.txt", "a needle here"));
    QVERIFY(m_tree->File("docs/b.cpp", "needle"));
    QVERIFY(m_tree->Dir("other"));
    m_tree->AddDrive('U', m_tree->Native("other"));
}

void tst_LastSearch::cleanup()
{
    m_forms.reset();
    m_tree.reset();
    m_config.reset();
}

void tst_LastSearch::Make()
{
    m_forms.reset();
    m_forms = std::make_unique<TFormSet>();
    EnsureOptions(Form1);
}

void tst_LastSearch::userFileIsWhereQSettingsKeepsIt()
{
    // Fault caught: a path of our own making that QSettings with the
    // program's organization and name would not use.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    const QString ours = SearchSettings::UserFile();
    const QString qts = QSettings(QStringLiteral("travilo"), QStringLiteral("travilo")).fileName();
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(ours, m_config->path() + QStringLiteral("/travilo/travilo.conf"));
    QCOMPARE(ours, qts);
}

void tst_LastSearch::noFileStartsAsDefined()
{
    // Fault caught: reading (or the recent-text lists) changing the start
    // when there is nothing to read, or a file made by reading.
    Make();
    const Look defined = LookOf(Form1);
    Form1->RememberSearches(File());
    COMPARE_LOOK(LookOf(Form1), defined);
    QVERIFY(!QFile::exists(File()));
    QCOMPARE(defined.masks, QStringLiteral("*.txt"));
    QCOMPARE(defined.maskEntries.size(), 13);
}

void tst_LastSearch::everythingComesBack_data()
{
    QTest::addColumn<QString>("location");
    QTest::newRow("drive") << "drive";
    QTest::newRow("folder") << "folder";
    QTest::newRow("checked drives") << "checked";
    QTest::newRow("all drives") << "all";
}

void tst_LastSearch::everythingComesBack()
{
    // Faults caught: a part of the search not saved, saved under one key
    // and read under another, or put back in the wrong order (the location's
    // mode and list of letters must agree with its text).
    QFETCH(QString, location);
    Make();
    const Look defined = LookOf(Form1);
    Form1->RememberSearches(File());
    TForm1 *f = Form1;
    auto choose = [f](const std::string &prefix) {
        for (int i = 0; i < f->ComboBox1->count(); ++i) {
            if (ItemBytes(f->ComboBox1, i).compare(0, prefix.size(), prefix) == 0) {
                f->ComboBox1->setCurrentIndex(i);
                f->SetLocationText(ItemBytes(f->ComboBox1, i));
                f->ComboBox1Click();
                return true;
            }
        }
        return false;
    };
    if (location == u"drive") {
        QVERIFY(choose("c:"));
    } else if (location == u"folder") {
        f->SetFolderLocation(m_tree->Win("docs"));
    } else {
        QVERIFY(choose("Selected drive for search"));
        for (int i = 0; i < f->CheckListBox1->count(); ++i) {
            const QString text = f->CheckListBox1->item(i)->text();
            f->CheckListBox1->item(i)->setCheckState(text.startsWith('U') ? Qt::Checked : Qt::Unchecked);
        }
        f->Button4->click();
        if (location == u"all") {
            QVERIFY(choose("All drives"));
        }
    }
    f->ComboBox2->setEditText(QStringLiteral("*.cpp;*.h"));
    f->Edit3->setText(QStringLiteral("needle"));
    for (const char *name : {"MatchCase1", "WholeWord1", "InsideDocuments1"}) {
        Option(f, name)->toggle();
    }
    f->move(31, 42);
    f->resize(700, 530);
    f->AdvStringGrid1->SetColWidths({120, 300, 70, 90});
    const Look before = LookOf(f);
    QVERIFY(f->close());
    QVERIFY(QFile::exists(File()));

    Make();
    QCOMPARE(LookOf(Form1).location, defined.location);
    Form1->RememberSearches(File());
    const Look after = LookOf(Form1);
    COMPARE_LOOK(after, before);
    QCOMPARE(after.options, (std::vector<bool>{false, true, false, false, true}));
    QVERIFY(after.location != defined.location || location == u"drive");
}

void tst_LastSearch::searchStartSavesAndKeepsTenTexts()
{
    // Faults caught: nothing saved until closing (a crash would lose the
    // search), the lists in the wrong order, growing past ten, holding a
    // text twice, or losing the masks box's own entries.
    Make();
    TForm1 *f = Form1;
    const Look defined = LookOf(f);
    f->RememberSearches(File());
    f->SetFolderLocation(m_tree->Win("docs"));
    for (int i = 1; i <= 12; ++i) {
        f->ComboBox2->setEditText(QStringLiteral("*.%1").arg(i));
        f->Edit3->setText(QStringLiteral("text %1").arg(i));
        f->Button3->click();
        if (i == 1) {
            SearchSettings saved;
            QCOMPARE(saved.Read(File()), SearchSettings::ReadStatus::Read);
            QCOMPARE(saved.masks, QString("*.1"));
            QCOMPARE(saved.findText, QString("text 1"));
            QCOMPARE(saved.mode, std::string("Folder"));
            QCOMPARE(saved.folder, m_tree->Native("docs"));
        }
    }
    // A text used again goes first and is not listed twice; a masks text
    // that is one of the box's own entries is listed once too.
    f->ComboBox2->setEditText(QStringLiteral("*.5"));
    f->Edit3->setText(QStringLiteral("text 5"));
    f->Button3->click();
    f->ComboBox2->setEditText(QStringLiteral("*.txt"));
    f->Button3->click();

    QStringList masks{"*.txt", "*.5", "*.12", "*.11", "*.10", "*.9", "*.8", "*.7", "*.6", "*.4"};
    QCOMPARE(f->MaskHistory(), masks);
    QStringList entries = masks;
    for (const QString &defined : defined.maskEntries) {
        if (!entries.contains(defined)) {
            entries.append(defined);
        }
    }
    QCOMPARE(LookOf(f).maskEntries, entries);
    QCOMPARE(entries.size(), 10 + 12);
    QCOMPARE(f->ComboBox2->currentText(), QStringLiteral("*.txt"));
    const QStringList finds{"text 5", "text 12", "text 11", "text 10", "text 9",
                            "text 8", "text 7",  "text 6",  "text 4",  "text 3"};
    QCOMPARE(f->FindHistory(), finds);
    QCOMPARE(f->Edit3->text(), QStringLiteral("text 5"));

    // The find box offers them under the Down key, and taking one sets it.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->Edit3->setFocus();
    QTest::keyClick(f->Edit3, Qt::Key_Down);
    QTRY_VERIFY(f->Edit3History()->ListVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    Make();
    Form1->RememberSearches(File());
    QCOMPARE(Form1->MaskHistory(), masks);
    QCOMPARE(Form1->FindHistory(), finds);
    QCOMPARE(LookOf(Form1).maskEntries, entries);
}

void tst_LastSearch::aLocationThatIsGoneStartsAsDefined_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::newRow("folder removed") << QByteArray("Mode=Folder\nFolder=@TREE@/gone\n");
    QTest::newRow("folder is a file") << QByteArray("Mode=Folder\nFolder=@TREE@/docs/a.txt\n");
    QTest::newRow("drive unmounted") << QByteArray("Mode=Disk\nDrive=/mnt/travilo-no-such-volume\n");
    QTest::newRow("checked drive unmounted")
        << QByteArray("Mode=Vise\nAllDrives=false\nDrives\\size=2\nDrives\\1\\Root=/\n"
                      "Drives\\2\\Root=/mnt/travilo-no-such-volume\n");
}

void tst_LastSearch::aLocationThatIsGoneStartsAsDefined()
{
    // Fault caught: a stale location put in the box (a search of nothing,
    // or of the wrong drive), or the whole file dropped for it.
    QFETCH(QByteArray, location);
    location.replace("@TREE@", QByteArray::fromStdString(m_tree->Root()));
    QVERIFY(WriteFile(File(), "[General]\nVersion=1\n[Location]\n" + location
                                  + "[Search]\nMasks=*.cpp\nFindText=needle\n"));
    Make();
    const Look defined = LookOf(Form1);
    StderrCapture err;
    Form1->RememberSearches(File());
    QCOMPARE(err.Stop(), std::string());
    const Look after = LookOf(Form1);
    QCOMPARE(after.location, defined.location);
    QCOMPARE(after.mode, defined.mode);
    QCOMPARE(after.memo, defined.memo);
    QCOMPARE(after.checks, defined.checks);
    QCOMPARE(after.masks, QStringLiteral("*.cpp"));
    QCOMPARE(after.find, QStringLiteral("needle"));
}

void tst_LastSearch::aBrokenFileStartsAsDefined_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    const QByteArray good = FolderSettings("/");
    static const char binary[] = "\x7f" "ELF\x02\x01\x01\0\0\0[\xff\xfe=\n";
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1) << "file";
    QTest::newRow("bad section") << QByteArray("[General\nVersion=1\n") + good << "file";
    QTest::newRow("no version") << FolderSettings("/").replace("Version=1", "") << "file";
    QTest::newRow("other version") << FolderSettings("/").replace("Version=1", "Version=2") << "file";
    QTest::newRow("unknown mode") << FolderSettings("/").replace("Mode=Folder", "Mode=Floppy") << "file";
    QTest::newRow("relative folder") << FolderSettings("docs") << "file";
    QTest::newRow("widths not numbers") << FolderSettings("/", "[Grid]\nColumnWidths=a, b, c, d\n") << "file";
    QTest::newRow("three widths") << FolderSettings("/", "[Grid]\nColumnWidths=1, 2, 3\n") << "file";
    QTest::newRow("option not a truth") << FolderSettings("/", "[Options]\nMatchCase1=maybe\n") << "file";
    QTest::newRow("size not a size") << FolderSettings("/", "[Window]\nSize=big\n") << "file";
    QTest::newRow("too large") << good + QByteArray(2 << 20, '#') << "file";
    QTest::newRow("a folder in its place") << QByteArray() << "dir";
    QTest::newRow("a FIFO in its place") << QByteArray() << "fifo";
    QTest::newRow("unreadable") << good << "unreadable";
}

void tst_LastSearch::aBrokenFileStartsAsDefined()
{
    // Faults caught: half of a broken file used, a FIFO that blocks the
    // start, a message box, or more than a line of complaint.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QDir().mkpath(QFileInfo(File()).absolutePath());
    const QByteArray path = QFile::encodeName(File());
    if (kind == u"dir") {
        QVERIFY(QDir().mkpath(File()));
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else {
        QVERIFY(WriteFile(File(), bytes));
        if (kind == u"unreadable") {
            if (!TempTree::ModeBitsBind()) {
                QSKIP("mode bits do not bind this user");
            }
            QCOMPARE(::chmod(path.constData(), 0), 0);
        }
    }
    Make();
    const Look defined = LookOf(Form1);
    MessageRecorder messages;
    StderrCapture err;
    Form1->RememberSearches(File());
    const std::string said = err.Stop();
    COMPARE_LOOK(LookOf(Form1), defined);
    QVERIFY(messages.messages.empty());
    QVERIFY2(said.rfind("travilo: ", 0) == 0, said.c_str());
    QCOMPARE(std::count(said.begin(), said.end(), '\n'), 1);
    ::chmod(path.constData(), 0600);
}

void tst_LastSearch::aBrokenFileIsReplacedWhole()
{
    // Fault caught: saving merged into a broken file (QSettings keeps what
    // it could parse), so the next start would find it broken again.
    QVERIFY(WriteFile(File(), FolderSettings("/").replace("Version=1", "Version=x") + "[Junk]\nA=1\n"));
    Make();
    Form1->RememberSearches(File());
    Form1->Edit3->setText(QStringLiteral("fresh"));
    QVERIFY(Form1->close());
    SearchSettings back;
    QCOMPARE(back.Read(File()), SearchSettings::ReadStatus::Read);
    QCOMPARE(back.findText, QString("fresh"));
    QVERIFY(!ReadFile(File()).contains("Junk"));
    // Nothing is left beside it: the temporary file was renamed into place.
    QCOMPARE(QDir(QFileInfo(File()).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"travilo.conf"});
}

void tst_LastSearch::nothingIsWrittenOverAFifo()
{
    // Fault caught: a write that opens (and blocks on) or replaces what
    // stands in the file's place.
    QDir().mkpath(QFileInfo(File()).absolutePath());
    QCOMPARE(::mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
    SearchSettings s;
    s.findText = QStringLiteral("x");
    std::string problem;
    QVERIFY(!s.Write(File(), &problem));
    QVERIFY(!problem.empty());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(File()).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void tst_LastSearch::aNameThatIsNotUtf8ComesBack()
{
    // Fault caught: a folder's bytes sent through a text conversion that
    // loses what is not UTF-8, so the folder is "gone" next time.
    const std::string name = "caf\xe9";
    QVERIFY(m_tree->Dir(name));
    Make();
    Form1->RememberSearches(File());
    Form1->SetFolderLocation(m_tree->Win(name));
    QVERIFY(Form1->close());
    Make();
    Form1->RememberSearches(File());
    QCOMPARE(Form1->SearchMode, std::string("Folder"));
    QCOMPARE(Form1->LocationText(), m_tree->Win(name));
}

void tst_LastSearch::textsComeBackAsTyped_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one with a comma") << QStringList{"*.c, *.h"};
    QTest::newRow("quotes and commas") << QStringList{"say \"hi\", then", "x"};
    QTest::newRow("INI's own marks") << QStringList{"@Invalid()", "@ByteArray(x)", "[Search]", "a=b", ";#"};
    QTest::newRow("blanks and line ends") << QStringList{" lead", "trail ", "two\nlines", "tab\there"};
    QTest::newRow("not Latin") << QStringList{"caf\u00e9", "\u65e5\u672c", "\U0001F600"};
}

void tst_LastSearch::textsComeBackAsTyped()
{
    // Fault caught: the INI form's list and escape rules turning a text into
    // another (one item with a comma read back as two, a leading "@" read as
    // a type, blanks trimmed).
    QFETCH(QStringList, texts);
    SearchSettings out;
    out.masks = texts.front();
    out.findText = texts.back();
    out.maskHistory = texts;
    out.findHistory = texts;
    QVERIFY(out.Write(File()));
    SearchSettings in;
    QCOMPARE(in.Read(File()), SearchSettings::ReadStatus::Read);
    QCOMPARE(in.masks, out.masks);
    QCOMPARE(in.findText, out.findText);
    QCOMPARE(in.maskHistory, texts);
    QCOMPARE(in.findHistory, texts);
}

void tst_LastSearch::aPlaceOffEveryScreenIsNotTaken()
{
    // Fault caught: a window restored where a screen used to be, out of
    // reach.
    QVERIFY(WriteFile(File(), FolderSettings("/", "[Window]\nPosition=@Point(-9000 -9000)\n"
                                                  "Size=@Size(600 400)\n")));
    Make();
    const QPoint defined = Form1->pos();
    Form1->RememberSearches(File());
    QCOMPARE(Form1->pos(), defined);
    QCOMPARE(Form1->size(), QSize(600, 400));
}

void tst_LastSearch::withoutRememberingNothingIsWritten()
{
    // Fault caught: a window that saves without being asked to, so a test
    // or a second window would write the user's settings.
    Make();
    Form1->SetFolderLocation(m_tree->Win("docs"));
    Form1->Button3->click();
    QVERIFY(Form1->close());
    QVERIFY(!QFile::exists(File()));
    QVERIFY(!QFile::exists(SearchSettings::UserFile()) || !Form1->Remembering());
    QVERIFY(Form1->MaskHistory().isEmpty());
}

QTEST_MAIN(tst_LastSearch)
#include "tst_LastSearch.moc"

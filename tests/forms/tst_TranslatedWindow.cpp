// The window in another language works as in English: the mode labels show
// translated captions yet filter by the mode they stand for, the summary
// takes the language's plural, messages name the user's folder byte for
// byte; and in the C locale every text is the program's own English one.
#include "MainWindowFixture.h"
#include "TempTree.h"

#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit4.h"
#include "platform/Application.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace MainWindowFixture;

class tst_TranslatedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void englishInTheCLocale();
    void modeLabelsFilterInGerman();
    void pluralsInRussian();
    void messageKeepsTheFolder();
    void helpTextTranslatedLineByLine();

private:
    void Make(const QString &language);
    std::unique_ptr<TFormSet> m_forms;
};

void tst_TranslatedWindow::initTestCase()
{
    PinDateFormats();
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_TranslatedWindow::Make(const QString &language)
{
    m_forms.reset();
    Platform::InstallTranslations(language.isEmpty() ? QStringList{} : QStringList{language});
    m_forms = std::make_unique<TFormSet>();
}

void tst_TranslatedWindow::cleanup()
{
    m_forms.reset();
    Platform::InstallTranslations({});
    Platform::SetBrowseForFolderHook({});
}

void tst_TranslatedWindow::englishInTheCLocale()
{
    // What the test environment and main() do: the C locale picks nothing.
    Make(QString());
    QVERIFY(Platform::WantedLanguages().isEmpty());
    QCOMPARE(Form1->Search1->title(), QStringLiteral("Se&arch"));
    QCOMPARE(Form1->Label3->text(), QStringLiteral("Include all"));
    QCOMPARE(Form1->byfullpath1->text(), QStringLiteral("Sort by &fullpath"));
    QCOMPARE(Form1->Label1->text(), QStringLiteral("&Search from"));
}

void tst_TranslatedWindow::modeLabelsFilterInGerman()
{
    // The tree first: the window reads the drives when it is made.
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    QVERIFY(tree.File("small.txt", "search"));
    QVERIFY(tree.File("large.txt", "search" + std::string(2000, 'x')));
    Make(QStringLiteral("de"));
    TForm1 *f = Form1;
    QCOMPARE(f->Search1->title(), QStringLiteral("S&uche"));
    QCOMPARE(f->Label3->text(), QStringLiteral("Beliebig"));
    f->BitBtn1->click();
    QCOMPARE(f->Label3->text(), QStringLiteral("Größer als"));
    QVERIFY(f->Edit1->isEnabled());
    // The bound box is named for the mode the label stands for.
    QCOMPARE(f->Edit1->accessibleName(), QStringLiteral("Größe über, in kB"));
    MessageRecorder messages;
    Platform::SetBrowseForFolderHook([&] { return tree.Win(""); });
    f->SpeedButton1->click();
    f->Edit1->setText(QStringLiteral("1"));
    f->Button3->click();
    QVERIFY(messages.messages.empty());
    QCOMPARE(Names(f->AdvStringGrid1), std::vector<std::string>{"large.txt"});
    QCOMPARE(f->AdvStatusBar1->PanelText(1), std::string("1 Eintrag gefunden   ( 2006 ) Byte"));
    QCOMPARE(f->AdvStringGrid1->Cells(1, 0), std::string("Vollständiger Pfad"));
}

void tst_TranslatedWindow::pluralsInRussian()
{
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
        QVERIFY(tree.File(name, "search"));
    }
    Make(QStringLiteral("ru"));
    TForm1 *f = Form1;
    MessageRecorder messages;
    Platform::SetBrowseForFolderHook([&] { return tree.Win(""); });
    f->SpeedButton1->click();
    f->Button3->click();
    QVERIFY(messages.messages.empty());
    QCOMPARE(QString::fromStdString(f->AdvStatusBar1->PanelText(1)),
             QStringLiteral("Найдено 3 элемента   ( 18 ) байт"));
}

void tst_TranslatedWindow::messageKeepsTheFolder()
{
    TempTree tree('T');
    QVERIFY(tree.IsValid());
    Make(QStringLiteral("fr"));
    TForm1 *f = Form1;
    MessageRecorder messages;
    // A typed folder that does not exist, its name not ASCII.
    const std::string missing = tree.Win("nowhere-\xc3\xa9");
    f->ComboBox1->setEditText(Platform::ToQString(missing));
    f->Button3->click();
    QCOMPARE(messages.Texts().size(), size_t(1));
    QCOMPARE(QByteArray::fromStdString(messages.messages[0].text),
             QByteArray::fromStdString("Le dossier " + missing + " n’existe pas."));
}

void tst_TranslatedWindow::helpTextTranslatedLineByLine()
{
    Make(QString());
    const QStringList english = HelpTextLines();
    Make(QStringLiteral("es"));
    const QStringList spanish = HelpTextLines();
    QCOMPARE(spanish.size(), english.size());
    QVERIFY(spanish.contains(QStringLiteral("        Ordenar por nombre - ordena la lista por nombre")));
    for (int i = 0; i < english.size(); ++i) {
        // Indentation and empty lines stay where they were.
        const auto indent = [](const QString &line) {
            return line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^[ \t]+"))).size();
        };
        QCOMPARE(indent(spanish[i]), indent(english[i]));
        QCOMPARE(spanish[i].trimmed().isEmpty(), english[i].trimmed().isEmpty());
    }
}

QTEST_MAIN(tst_TranslatedWindow)
#include "tst_TranslatedWindow.moc"

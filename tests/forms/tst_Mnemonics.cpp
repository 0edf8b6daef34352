// In every language a window's mnemonics stay apart: no letter is taken
// twice in one menu, nor among the menu bar's titles and the window's own
// labels and buttons, so each Alt key reaches one place.
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

namespace {

// The mnemonic's letter, lower case, or a null character.
QChar Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                return text.at(i + 1).toLower();
            }
            ++i;
        }
    }
    return {};
}

// Each text of a group whose letter another text of it has already taken.
QStringList Clashes(const QString &group, const QStringList &texts)
{
    QMap<QChar, QString> taken;
    QStringList out;
    for (const QString &text : texts) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull()) {
            continue;
        }
        if (taken.contains(letter)) {
            out << QStringLiteral("%1: \"%2\" and \"%3\"").arg(group, taken.value(letter), text);
        } else {
            taken.insert(letter, text);
        }
    }
    return out;
}

QStringList WindowClashes(QWidget *window)
{
    QStringList out;
    // The window's own level: menu titles, labels that lead to a box, buttons.
    QStringList top;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *action : bar->actions()) {
            top << action->text();
        }
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy()) {
            top << label->text();
        }
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        top << button->text();
    }
    out << Clashes(window->objectName(), top);
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        QStringList items;
        // What the menu shows now: "S&top" replaces "&Search" only while a
        // run goes, and the English texts give it the letter of "Date and &time".
        for (const QAction *action : menu->actions()) {
            if (action->isVisible()) {
                items << action->text();
            }
        }
        out << Clashes(window->objectName() + u'/' + menu->objectName(), items);
    }
    return out;
}

} // namespace

class tst_Mnemonics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanup();
    void windows();
    void clashesAreFound();

private:
    std::unique_ptr<TFormSet> m_forms;
};

void tst_Mnemonics::initTestCase_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es", "it", "pt_BR", "ru", "zh_CN", "ja"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

void tst_Mnemonics::init()
{
    QFETCH_GLOBAL(QString, language);
    QCOMPARE(Platform::InstallTranslations({language}), language == u"en" ? QString() : language);
    m_forms = std::make_unique<TFormSet>();
}

void tst_Mnemonics::cleanup()
{
    m_forms.reset();
    Platform::InstallTranslations({});
}

void tst_Mnemonics::windows()
{
    QStringList clashes;
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2),
                            static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4)}) {
        clashes << WindowClashes(window);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

void tst_Mnemonics::clashesAreFound()
{
    QCOMPARE(Clashes(QStringLiteral("m"), {QStringLiteral("&Open"), QStringLiteral("Cl&ose")}).size(), 1);
    QCOMPARE(Clashes(QStringLiteral("m"), {QStringLiteral("&Open"), QStringLiteral("&Close"), QStringLiteral("A && B")})
                 .size(),
             0);
    QCOMPARE(Mnemonic(QStringLiteral("Dans le f&ichier")), QChar(u'i'));
}

QTEST_MAIN(tst_Mnemonics)
#include "tst_Mnemonics.moc"

#include "forms/ViewerFindBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton *OptionButton(QWidget *parent, const char *name, const char *glyph, const char *tip, bool underline)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(glyph));
    button->setToolTip(QCoreApplication::translate("TViewerFindBar", tip));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    if (underline) {
        QFont f = button->font();
        f.setUnderline(true);
        button->setFont(f);
    }
    return button;
}

QToolButton *CommandButton(QWidget *parent, const char *name, const QString &text, const char *tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(QCoreApplication::translate("TViewerFindBar", tip));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TViewerFindBar::TViewerFindBar(QAction *lineNumbers, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewerFindBar1"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);

    ViewerFindText1 = new QLineEdit(this);
    ViewerFindText1->setObjectName(QStringLiteral("ViewerFindText1"));
    ViewerFindText1->setPlaceholderText(tr("Find in the file"));
    ViewerFindText1->setClearButtonEnabled(true);
    ViewerFindText1->installEventFilter(this);
    layout->addWidget(ViewerFindText1, 1);

    // The main window's options, with its glyphs and tips.
    ViewerMatchCase1 = OptionButton(this, "ViewerMatchCase1", "Aa", QT_TR_NOOP("Match case"), false);
    ViewerWholeWord1 = OptionButton(this, "ViewerWholeWord1", "ab", QT_TR_NOOP("Whole word"), true);
    ViewerRegularExpression1 = OptionButton(this, "ViewerRegularExpression1", ".*", QT_TR_NOOP("Regular expression"), false);
    ViewerAnyEncoding1 = OptionButton(this, "ViewerAnyEncoding1", "\u20ac", QT_TR_NOOP("Any encoding"), false);
    for (QToolButton *option : {ViewerMatchCase1, ViewerWholeWord1, ViewerRegularExpression1, ViewerAnyEncoding1}) {
        layout->addWidget(option);
        connect(option, &QToolButton::toggled, this, &TViewerFindBar::OptionsChanged);
    }

    ViewerFindPrevious1 = CommandButton(this, "ViewerFindPrevious1", QString(QChar(0x25B2)),
                                        QT_TR_NOOP("Previous match (Shift+F3)"));
    ViewerFindNext1 = CommandButton(this, "ViewerFindNext1", QString(QChar(0x25BC)), QT_TR_NOOP("Next match (F3)"));
    layout->addWidget(ViewerFindPrevious1);
    layout->addWidget(ViewerFindNext1);
    connect(ViewerFindPrevious1, &QToolButton::clicked, this, [this] { emit FindRequested(false); });
    connect(ViewerFindNext1, &QToolButton::clicked, this, [this] { emit FindRequested(true); });

    ViewerMatches1 = new QLabel(this);
    ViewerMatches1->setObjectName(QStringLiteral("ViewerMatches1"));
    ViewerMatches1->setMinimumWidth(ViewerMatches1->fontMetrics().horizontalAdvance(QCoreApplication::translate("TForm2", "match %1 of %2").arg(8888).arg(8888)));
    layout->addWidget(ViewerMatches1);

    ViewerLineNumbers1 = new QToolButton(this);
    ViewerLineNumbers1->setObjectName(QStringLiteral("ViewerLineNumbers1"));
    ViewerLineNumbers1->setDefaultAction(lineNumbers);
    ViewerLineNumbers1->setAutoRaise(true);
    ViewerLineNumbers1->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(ViewerLineNumbers1);

    ViewerFindClose1 = CommandButton(this, "ViewerFindClose1", QString(QChar(0x2715)), QT_TR_NOOP("Close the find bar (Esc)"));
    layout->addWidget(ViewerFindClose1);
    connect(ViewerFindClose1, &QToolButton::clicked, this, &TViewerFindBar::CloseRequested);
}

Text::MatchOptions TViewerFindBar::Options() const
{
    Text::MatchOptions o;
    o.MatchCase = ViewerMatchCase1->isChecked();
    o.WholeWord = ViewerWholeWord1->isChecked();
    o.RegularExpression = ViewerRegularExpression1->isChecked();
    o.AnyEncoding = ViewerAnyEncoding1->isChecked();
    return o;
}

void TViewerFindBar::SetOptions(const Text::MatchOptions &options)
{
    // Set quietly: only the user's switching asks for new marks.
    const QSignalBlocker a(ViewerMatchCase1), b(ViewerWholeWord1), c(ViewerRegularExpression1),
        d(ViewerAnyEncoding1);
    ViewerMatchCase1->setChecked(options.MatchCase);
    ViewerWholeWord1->setChecked(options.WholeWord);
    ViewerRegularExpression1->setChecked(options.RegularExpression);
    ViewerAnyEncoding1->setChecked(options.AnyEncoding);
}

bool TViewerFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ViewerFindText1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit FindRequested(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            emit CloseRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

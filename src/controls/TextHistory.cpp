/*
 * Lets a line edit recall earlier strings from a popup list that opens only on request. An event
 * filter on the edit catches Down and calls ShowList(), which shows the model's strings through a
 * completer; picking one writes it into the edit and gives the edit the focus again.
 */
#include "controls/TextHistory.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

TextHistory::TextHistory(QLineEdit *edit)
    : QObject(edit), m_edit(edit), m_model(new QStringListModel(this)), m_completer(new QCompleter(this))
{
    m_completer->setModel(m_model);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseSensitive);
    // Not the edit's own completer: that one would pop up while typing.
    m_completer->setWidget(edit);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), edit,
            [edit](const QString &text) {
                edit->setText(text);
                edit->setFocus();
            });
    edit->installEventFilter(this);
}

QStringList TextHistory::Texts() const
{
    return m_model->stringList();
}

void TextHistory::SetTexts(const QStringList &texts)
{
    m_model->setStringList(texts);
}

void TextHistory::ShowList()
{
    if (m_model->rowCount() == 0) {
        return;
    }
    m_completer->setCompletionPrefix(QString());
    m_completer->complete();
}

bool TextHistory::ListVisible() const
{
    return m_completer->popup() && m_completer->popup()->isVisible();
}

bool TextHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Some platforms flag the arrow keys as keypad keys, so that flag is dropped before the
        // comparison.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        // With no texts, or with the list already open, Down is left to its usual handling.
        if (key->key() == Qt::Key_Down && (mods == Qt::NoModifier || mods == Qt::AltModifier)
            && m_model->rowCount() > 0 && !ListVisible()) {
            ShowList();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

#pragma once

#include <QObject>
#include <QStringList>

class QCompleter;
class QLineEdit;
class QStringListModel;

// The recent texts of a line edit, offered as a list under it by the Down
// key (Alt+Down too), as a combo box offers its entries. Typing alone
// brings up nothing, so Enter and the edit's own keys stay as they are.
// Owned by the edit.
class TextHistory : public QObject
{
    Q_OBJECT

public:
    explicit TextHistory(QLineEdit *edit);

    QStringList Texts() const;
    void SetTexts(const QStringList &texts);
    // Opens the list under the edit (nothing when there are no texts).
    void ShowList();
    bool ListVisible() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QStringListModel *m_model;
    QCompleter *m_completer;
};

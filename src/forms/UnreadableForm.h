#pragma once

#include "search/ReadFailure.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTreeWidget;

// The documents the last search could not read, each with why, opened from
// the status bar's "N documents could not be read". Copy puts the list on
// the clipboard (UnreadableListText).
class TUnreadableForm : public QDialog
{
    Q_OBJECT

public:
    explicit TUnreadableForm(QWidget *parent = nullptr);

    void SetDocuments(std::vector<UnreadableDocument> documents);
    const std::vector<UnreadableDocument> &Documents() const { return m_documents; }

    QTreeWidget *UnreadableList1;
    QPushButton *CopyUnreadable1;
    QPushButton *CloseUnreadable1;

    void CopyUnreadable1Click();

private:
    std::vector<UnreadableDocument> m_documents;
};

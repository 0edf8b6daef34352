#include "forms/UnreadableForm.h"

#include "platform/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

TUnreadableForm::TUnreadableForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UnreadableForm"));
    setWindowTitle(tr("Documents that could not be read"));
    resize(560, 300);

    auto *layout = new QVBoxLayout(this);
    UnreadableList1 = new QTreeWidget(this);
    UnreadableList1->setObjectName(QStringLiteral("UnreadableList1"));
    UnreadableList1->setColumnCount(2);
    UnreadableList1->setHeaderLabels({tr("Document"), tr("Why")});
    UnreadableList1->setRootIsDecorated(false);
    UnreadableList1->setUniformRowHeights(true);
    UnreadableList1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UnreadableList1->header()->setStretchLastSection(false);
    UnreadableList1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    UnreadableList1->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(UnreadableList1);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    CopyUnreadable1 = new QPushButton(tr("&Copy"), this);
    CopyUnreadable1->setObjectName(QStringLiteral("CopyUnreadable1"));
    CloseUnreadable1 = new QPushButton(tr("Close"), this);
    CloseUnreadable1->setObjectName(QStringLiteral("CloseUnreadable1"));
    CloseUnreadable1->setDefault(true);
    buttons->addWidget(CopyUnreadable1);
    buttons->addWidget(CloseUnreadable1);
    layout->addLayout(buttons);

    connect(CopyUnreadable1, &QPushButton::clicked, this, &TUnreadableForm::CopyUnreadable1Click);
    connect(CloseUnreadable1, &QPushButton::clicked, this, &QDialog::close);
    // Ctrl+C in the list takes the whole list too: its rows are few.
    auto *copy = new QShortcut(QKeySequence::Copy, UnreadableList1);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &TUnreadableForm::CopyUnreadable1Click);
}

void TUnreadableForm::SetDocuments(std::vector<UnreadableDocument> documents)
{
    m_documents = std::move(documents);
    UnreadableList1->clear();
    for (const UnreadableDocument &d : m_documents) {
        // Owned by the list.
        new QTreeWidgetItem(UnreadableList1, QStringList {Platform::ToQString(d.path),
                                                          QCoreApplication::translate("ReadFailure", ReadFailureText(d.why).c_str())});
    }
}

void TUnreadableForm::CopyUnreadable1Click()
{
    QApplication::clipboard()->setText(Platform::ToQString(UnreadableListText(m_documents)));
}

// Names the window's controls for assistive tools and sets the Tab order.
#include "forms/Unit1.h"

#include "controls/AdvStringGrid.h"
#include "controls/FitFont.h"
#include "forms/Unit1Controls.h"
#include "search/FilterModes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The names of the two bound boxes of a filter row, by what its mode tests
// (the modes themselves, and which boxes they enable, are FilterModes').
struct BoundNames {
    FilterMode::Test test;
    const char *first;
    const char *second;
};

constexpr BoundNames kSizeBounds[] = {
    {FilterMode::Test::Above, QT_TRANSLATE_NOOP("TForm1", "Size greater than, in kb"), QT_TRANSLATE_NOOP("TForm1", "Size, second bound in kb (not used)")},
    {FilterMode::Test::Below, QT_TRANSLATE_NOOP("TForm1", "Size less than, in kb"), QT_TRANSLATE_NOOP("TForm1", "Size, second bound in kb (not used)")},
    {FilterMode::Test::Inside, QT_TRANSLATE_NOOP("TForm1", "Size between, lower bound in kb"), QT_TRANSLATE_NOOP("TForm1", "Size between, upper bound in kb")},
};
constexpr BoundNames kDateBounds[] = {
    {FilterMode::Test::Above, QT_TRANSLATE_NOOP("TForm1", "Date after"), QT_TRANSLATE_NOOP("TForm1", "Date, second bound (not used)")},
    {FilterMode::Test::Below, QT_TRANSLATE_NOOP("TForm1", "Date before"), QT_TRANSLATE_NOOP("TForm1", "Date, second bound (not used)")},
    {FilterMode::Test::Inside, QT_TRANSLATE_NOOP("TForm1", "Date between, first bound"), QT_TRANSLATE_NOOP("TForm1", "Date between, second bound")},
};

template <size_t N>
void NameBounds(const BoundNames (&table)[N], const std::vector<FilterMode> &modes, const QString &caption,
                QWidget *first, QWidget *second, const char *unusedFirst, const char *unusedSecond)
{
    const char *a = unusedFirst;
    const char *b = unusedSecond;
    if (const FilterMode *mode = FindMode(modes, caption.toStdString())) {
        for (const BoundNames &row : table) {
            if (mode->test == row.test) {
                a = row.first;
                b = row.second;
            }
        }
    }
    first->setAccessibleName(QCoreApplication::translate("TForm1", a));
    second->setAccessibleName(QCoreApplication::translate("TForm1", b));
}

void Name(QWidget *widget, const char *name, const char *description = nullptr)
{
    widget->setAccessibleName(QCoreApplication::translate("TForm1", name));
    if (description) {
        widget->setAccessibleDescription(QCoreApplication::translate("TForm1", description));
    }
}

} // namespace

void TForm1::NameControls()
{
    // The labels name their boxes and take the focus there by their key
    // (Alt+S, Alt+F, Alt+I, Alt+K: no menu or command of the window uses these).
    Label1->setText(tr("&Search from"));
    Label1->setBuddy(ComboBox1);
    Label2->setText(tr("Search &for"));
    Label2->setBuddy(ComboBox2);
    Label5->setText(tr("Find &in file"));
    Label5->setBuddy(Edit3);
    Label8->setText(tr("S&kip"));
    Label8->setBuddy(Edit5);
    for (QLabel *label : {Label1, Label2, Label5, Label8}) {
        label->adjustSize();
    }
    // Translated captions keep clear of their boxes.
    FitCaption(Label1, ComboBox1->x() - Label1->x() - 2);
    FitCaption(Label2, ComboBox2->x() - Label2->x() - 2);
    FitCaption(Label5, Edit3->x() - Label5->x() - 2);
    FitCaption(Label8, Edit5->x() - Label8->x() - 2);
    FitCaption(BitBtn1);
    FitCaption(BitBtn2);
    Name(ComboBox1, QT_TR_NOOP("Search from"), QT_TR_NOOP("A drive, the drives picked, or a folder"));
    Name(ComboBox1->lineEdit(), QT_TR_NOOP("Search from"));
    Name(ComboBox2, QT_TR_NOOP("Search for"), QT_TR_NOOP("File name masks, separated by ;"));
    Name(ComboBox2->lineEdit(), QT_TR_NOOP("Search for"));
    Name(Edit3, QT_TR_NOOP("Find in file"), QT_TR_NOOP("Text that must occur in the file; empty finds by name only"));
    Name(Edit5, QT_TR_NOOP("Skip folders"),
         QT_TR_NOOP("Folder names and masks, separated by ;, that the search does not enter"));
    Name(BitBtn1, QT_TR_NOOP("Size is"), QT_TR_NOOP("Change data for size filter"));
    Name(BitBtn2, QT_TR_NOOP("Date is"), QT_TR_NOOP("Change data for date filter"));
    Name(AdvStringGrid1, QT_TR_NOOP("Search results"), QT_TR_NOOP("The files found: File, Fullpath, Size, Date"));
    Name(CheckListBox1, QT_TR_NOOP("Drive for search"));
    Name(Button4, QT_TR_NOOP("Ok"), QT_TR_NOOP("Search the checked drives"));

    // The bound boxes say what they bound in the mode the row is in; the
    // row's own handler runs first.
    auto nameSizeBounds = [this] {
        NameBounds(kSizeBounds, SizeModes(), QString::fromStdString(m_label3Bytes.Of(Label3->text())), Edit1, Edit2, QT_TR_NOOP("Size, first bound in kb (not used)"),
                   QT_TR_NOOP("Size, second bound in kb (not used)"));
    };
    auto nameDateBounds = [this] {
        NameBounds(kDateBounds, DateModes(), QString::fromStdString(m_label6Bytes.Of(Label6->text())), DateTimePicker1, DateTimePicker2,
                   QT_TR_NOOP("Date, first bound (not used)"), QT_TR_NOOP("Date, second bound (not used)"));
    };
    nameSizeBounds();
    nameDateBounds();
    connect(BitBtn1, &QPushButton::clicked, this, nameSizeBounds);
    connect(BitBtn2, &QPushButton::clicked, this, nameDateBounds);

    // Tab goes down the criteria panel row by row, then into the grid and
    // out of it again (cells are moved between with the arrow keys).
    QWidget *const order[] = {ComboBox1, Edit5, ComboBox2, Edit3, BitBtn1, Edit1, Edit2,
                              BitBtn2, DateTimePicker1, DateTimePicker2, AdvStringGrid1};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

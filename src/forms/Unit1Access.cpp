// Names the window's controls for assistive tools and sets the Tab order.
#include "forms/Unit1.h"

#include "controls/AdvStringGrid.h"
#include "forms/Unit1Controls.h"
#include "search/FilterModes.h"

#include <QComboBox>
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
    {FilterMode::Test::Above, "Size greater than, in kb", "Size, second bound in kb (not used)"},
    {FilterMode::Test::Below, "Size less than, in kb", "Size, second bound in kb (not used)"},
    {FilterMode::Test::Inside, "Size between, lower bound in kb", "Size between, upper bound in kb"},
};
constexpr BoundNames kDateBounds[] = {
    {FilterMode::Test::Above, "Date after", "Date, second bound (not used)"},
    {FilterMode::Test::Below, "Date before", "Date, second bound (not used)"},
    {FilterMode::Test::Inside, "Date between, first bound", "Date between, second bound"},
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
    first->setAccessibleName(QString::fromLatin1(a));
    second->setAccessibleName(QString::fromLatin1(b));
}

void Name(QWidget *widget, const char *name, const char *description = nullptr)
{
    widget->setAccessibleName(QString::fromLatin1(name));
    if (description) {
        widget->setAccessibleDescription(QString::fromLatin1(description));
    }
}

} // namespace

void TForm1::NameControls()
{
    // The labels name their boxes and take the focus there by their key
    // (Alt+S, Alt+F, Alt+I, Alt+K: no menu or command of the window uses these).
    Label1->setText(QStringLiteral("&Search from"));
    Label1->setBuddy(ComboBox1);
    Label2->setText(QStringLiteral("Search &for"));
    Label2->setBuddy(ComboBox2);
    Label5->setText(QStringLiteral("Find &in file"));
    Label5->setBuddy(Edit3);
    Label8->setText(QStringLiteral("S&kip"));
    Label8->setBuddy(Edit5);
    for (QLabel *label : {Label1, Label2, Label5, Label8}) {
        label->adjustSize();
    }
    Name(ComboBox1, "Search from", "A drive, the drives picked, or a folder");
    Name(ComboBox1->lineEdit(), "Search from");
    Name(ComboBox2, "Search for", "File name masks, separated by ;");
    Name(ComboBox2->lineEdit(), "Search for");
    Name(Edit3, "Find in file", "Text that must occur in the file; empty finds by name only");
    Name(Edit5, "Skip folders", "Folder names and masks, separated by ;, that the search does not enter");
    Name(BitBtn1, "Size is", "Change data for size filter");
    Name(BitBtn2, "Date is", "Change data for date filter");
    Name(AdvStringGrid1, "Search results", "The files found: File, Fullpath, Size, Date");
    Name(CheckListBox1, "Drive for search");
    Name(Button4, "Ok", "Search the checked drives");

    // The bound boxes say what they bound in the mode the row is in; the
    // row's own handler runs first.
    auto nameSizeBounds = [this] {
        NameBounds(kSizeBounds, SizeModes(), Label3->text(), Edit1, Edit2, "Size, first bound in kb (not used)",
                   "Size, second bound in kb (not used)");
    };
    auto nameDateBounds = [this] {
        NameBounds(kDateBounds, DateModes(), Label6->text(), DateTimePicker1, DateTimePicker2,
                   "Date, first bound (not used)", "Date, second bound (not used)");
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

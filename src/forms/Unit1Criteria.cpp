// The criteria panel: location box, drive panel, folder button, size and
// date filter rows.
#include "forms/Unit1.h"

#include "forms/Unit1Controls.h"
#include "platform/Application.h"
#include "platform/Drives.h"
#include "platform/Shell.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <cctype>
#include <cmath>

namespace {

// Lower case for display texts: letters beyond ASCII too when the text is
// valid UTF-8; other bytes stay as they are.
std::string LowerText(const std::string &text)
{
    const QString shown = Platform::ToQString(text);
    if (Platform::FromQString(shown) == text) {
        return Platform::FromQString(shown.toLower());
    }
    std::string lower = text;
    for (char &c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

QVariant BytesData(const std::string &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

void AddItem(QComboBox *box, const std::string &bytes)
{
    box->addItem(Platform::ToQString(bytes), BytesData(bytes));
}

bool IsChecked(const QListWidgetItem *item)
{
    return item->checkState() == Qt::Checked;
}

} // namespace

std::vector<std::string> ListLogicalDrives()
{
    std::vector<std::string> list;
    const uint32_t mask = Platform::GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        if (mask & (uint32_t(1) << bit)) {
            list.push_back(std::string(1, char('A' + bit)) + ":\\");
        }
    }
    return list;
}

std::vector<std::string> DriveListEntries()
{
    std::vector<std::string> entries;
    const uint32_t mask = Platform::GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        if (!(mask & (uint32_t(1) << bit))) {
            continue;
        }
        const char upper = char('A' + bit);
        const std::string letter(1, char('a' + bit));
        const std::string volumeText = "[" + LowerText(Platform::GetVolumeLabel(upper)) + "]";
        switch (Platform::GetDriveKind(upper)) {
        case Platform::DRIVE_REMOVABLE:
            entries.push_back(letter + ":");
            break;
        case Platform::DRIVE_FIXED:
        case Platform::DRIVE_CDROM:
        case Platform::DRIVE_RAMDISK:
            entries.push_back(letter + ": " + volumeText);
            break;
        case Platform::DRIVE_REMOTE: {
            const std::string share = Platform::GetNetworkName(upper);
            entries.push_back(letter + ": " + (share.empty() ? volumeText : LowerText(share)));
            break;
        }
        default:
            break;  // unknown type or no root directory
        }
    }
    return entries;
}

void TForm1::FillDriveComboBox()
{
    DriveComboBox1->clear();
    for (const std::string &entry : DriveListEntries()) {
        AddItem(DriveComboBox1, entry);
    }
}

void TForm1::InitCriteria()
{
    // 1-3: the drive entries, the second one shown, then the drive panel's entry.
    ComboBox1->clear();
    for (int i = 0; i < DriveComboBox1->count(); ++i) {
        AddItem(ComboBox1, ItemBytes(DriveComboBox1, i));
    }
    // With a single drive entry (a Linux machine often has only C:) the
    // first one is taken.
    const int shown = ComboBox1->count() >= 2 ? 1 : ComboBox1->count() - 1;
    if (shown >= 0) {
        ComboBox1->setCurrentIndex(shown);
        SetLocationText(ItemBytes(ComboBox1, shown));
    } else {
        SetLocationText(std::string());
    }
    AddItem(ComboBox1, "Selected drive for search");

    // 4-6: the drive panel and AllDrivesList.
    CheckListBox1->clear();
    for (const std::string &drive : ListLogicalDrives()) {
        auto *item = new QListWidgetItem(Platform::ToQString(drive), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(item->sizeHint().width(), 13));
    }
    AllDrivesList.clear();
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem *item = CheckListBox1->item(i);
        const std::string text = Platform::FromQString(item->text());
        if (Platform::GetDriveKind(text[0]) == Platform::DRIVE_FIXED) {
            item->setCheckState(Qt::Checked);
        }
        AllDrivesList += " " + text.substr(0, 2);
    }
    AddItem(ComboBox1, "All drives (" + AllDrivesList + ")");

    // 7-9.
    Panel3->hide();
    ComboBox1Click();
    SearchMode = "Disk";

    // 10-11.
    ComboBox2->setCurrentIndex(0);
    DateTimePicker1->SetDate(Date());
    DateTimePicker2->SetDate(Date() + 1);
}

void TForm1::ComboBox1Click()
{
    const std::string text = LocationText();
    SearchMode = "Disk";
    if (text == "Selected drive for search") {
        Panel3->show();
        Panel3->raise();
        SearchMode = "Vise";
    }
    if (text.size() >= 2 && text[1] == ':') {
        Memo1->Clear();
        Memo1->Add(text.substr(0, 1));
        SearchMode = "Disk";
    }
    if (text.compare(0, 3, "All") != 0) {
        return;
    }
    SearchMode = "Vise";
    Memo1->Clear();
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        Memo1->Add(Platform::FromQString(CheckListBox1->item(i)->text()).substr(0, 1));
    }
}

void TForm1::SpeedButton1Click()
{
    std::string path = Platform::BrowseForFolder(this);
    if (path.empty()) {
        Platform::ShowMessage("No Directory Selected.");
        return;
    }
    if (path.back() == '\\') {
        path.pop_back();
    }
    SetLocationText(path);
    Memo1->Clear();
    SearchMode = "Folder";
}

void TForm1::Button2Click()
{
    Memo1->Clear();
    std::string drives;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem *item = CheckListBox1->item(i);
        if (!IsChecked(item)) {
            continue;
        }
        const std::string letter = Platform::FromQString(item->text()).substr(0, 1);
        Memo1->Add(letter);
        drives += " " + letter + ":";
    }
    SetLocationText("Selected drive for search  ( " + drives + " )");
    Panel3->hide();
}

void TForm1::BitBtn1Click()
{
    const QString mode = Label3->text();
    QString next;
    bool first = false;
    bool second = false;
    if (mode == QLatin1String("Include all")) {
        next = QStringLiteral("Greather than");
        first = true;
    } else if (mode == QLatin1String("Greather than")) {
        next = QStringLiteral("Less than");
        first = true;
    } else if (mode == QLatin1String("Less than")) {
        next = QStringLiteral("Between");
        first = second = true;
    } else {
        next = QStringLiteral("Include all");
    }
    Label3->setText(next);
    Label3->adjustSize();
    Edit1->setEnabled(first);
    UpDown1->setEnabled(first);
    Edit2->setEnabled(second);
    UpDown2->setEnabled(second);
}

void TForm1::BitBtn2Click()
{
    const QString mode = Label6->text();
    QString next;
    bool first = false;
    bool second = false;
    if (mode == QLatin1String("Include all")) {
        next = QStringLiteral("After");
        first = true;
    } else if (mode == QLatin1String("After")) {
        next = QStringLiteral("Before");
        first = true;
    } else if (mode == QLatin1String("Before")) {
        next = QStringLiteral("Between");
        first = second = true;
    } else {
        next = QStringLiteral("Include all");
    }
    Label6->setText(next);
    Label6->adjustSize();
    DateTimePicker1->setEnabled(first);
    DateTimePicker2->setEnabled(second);
    if (next == QLatin1String("Between")) {
        DateTimePicker1->SetDate(std::floor(DateTimePicker2->Value()) - 1);
    }
}

// The criteria panel: location box, drive panel, folder button, size and
// date filter rows.
#include "forms/Unit1.h"

#include "forms/Unit1Controls.h"
#include "platform/Application.h"
#include "platform/Translations.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "search/FilterModes.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <sys/stat.h>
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
        // A label is shown in lower case; a mount point, which stands in for
        // a missing label, as it is written (paths tell case apart).
        const std::string label = Platform::GetVolumeLabel(upper);
        const std::string volumeText
            = "[" + (label.empty() ? Platform::GetVolumeName(upper) : LowerText(label)) + "]";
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

int StartEntry(const QComboBox &box)
{
    // The system drive C: is where a search starts. The second entry would be
    // C: only on a machine whose first drive is a floppy; here it is some
    // other volume, if any.
    for (int i = 0; i < box.count(); ++i) {
        const std::string entry = ItemBytes(&box, i);
        if (entry.size() >= 2 && (entry[0] == 'c' || entry[0] == 'C') && entry[1] == ':') {
            return i;
        }
    }
    // No C: (a drive table of tests): the second entry, or the only one.
    return box.count() >= 2 ? 1 : box.count() - 1;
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
    // 1-3: the drive entries, the system drive's shown, then the drive panel's entry.
    ComboBox1->clear();
    for (int i = 0; i < DriveComboBox1->count(); ++i) {
        AddItem(ComboBox1, ItemBytes(DriveComboBox1, i));
    }
    const int shown = StartEntry(*ComboBox1);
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
    const std::string path = Platform::BrowseForFolder(this);
    if (path.empty()) {
        Platform::ShowMessage(Platform::FromQString(tr("No Directory Selected.")));
        return;
    }
    SetFolderLocation(path);
}

void TForm1::SetFolderLocation(std::string folder)
{
    if (!folder.empty() && folder.back() == '\\') {
        folder.pop_back();  // a drive root then ends with its colon
    }
    SetLocationText(folder);
    Memo1->Clear();
    SearchMode = "Folder";
}

bool TForm1::TakeTypedFolder()
{
    const std::string text = LocationText();
    for (int i = 0; i < ComboBox1->count(); ++i) {
        if (ItemBytes(ComboBox1, i) == text) {
            return true;  // a choice from the list keeps its own mode
        }
    }
    const std::string folder = TypedFolderPath(text);
    if (!folder.empty()) {
        SetFolderLocation(folder);
        return true;
    }
    if (IsTypedPathForm(text) && !TypedPathNamesFolder(text)) {
        // A mistyped folder would walk nothing and report "0 Items found".
        Platform::ShowMessage(Platform::Fill(tr("The folder %1 does not exist."), {text}));
        return false;
    }
    return true;
}

namespace {

// The Windows form of a typed path (drive root included, trailing separators
// dropped, "\" throughout) when it names an existing folder; empty otherwise.
std::string ResolveTypedFolder(const std::string &typed)
{
    std::string win;
    if (typed.size() >= 2 && std::isalpha(static_cast<unsigned char>(typed[0])) && typed[1] == ':'
        && (typed.size() == 2 || typed[2] == '\\' || typed[2] == '/')) {
        win = typed;
        // One separator throughout, so the rows show no mixed ones.
        std::replace(win.begin(), win.end(), '/', '\\');
    } else if (!typed.empty() && (typed[0] == '/' || typed[0] == '~')) {
        // A native path, typed or pasted.
        std::string native = typed;
        if (typed[0] == '~') {
            if (typed.size() > 1 && typed[1] != '/') {
                return {};  // another user's home is not looked up
            }
            const QByteArray home = QFile::encodeName(QDir::homePath());
            native = home.toStdString() + typed.substr(1);
        }
        win = Platform::ToWindows(native);
        if (win.size() < 2 || win[1] != ':') {
            return {};  // outside every drive
        }
    } else {
        return {};  // no drive: nothing says where it would be
    }
    while (win.size() > 3 && win.back() == '\\') {
        win.pop_back();
    }
    const std::string native = Platform::ToNative(win.size() == 2 ? win + "\\" : win);
    struct stat st {};
    if (native.empty() || stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return {};
    }
    return win;
}

} // namespace

std::string TypedFolderPath(const std::string &typed)
{
    const std::string win = ResolveTypedFolder(typed);
    // A bare drive ("c:", "c:\\") keeps its mode.
    return win.size() <= 3 ? std::string() : win;
}

bool IsTypedPathForm(const std::string &typed)
{
    if (typed.find_first_of("/\\") != std::string::npos) {
        return true;
    }
    if (!typed.empty() && typed[0] == '~') {
        return true;
    }
    return typed.size() >= 2 && std::isalpha(static_cast<unsigned char>(typed[0])) && typed[1] == ':';
}

bool TypedPathNamesFolder(const std::string &typed)
{
    return !ResolveTypedFolder(typed).empty();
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
    const FilterMode &next = NextMode(SizeModes(), m_label3Bytes.Of(Label3->text()));
    Label3->setText(tr(next.caption));
    Label3->adjustSize();
    Edit1->setEnabled(next.firstBound);
    UpDown1->setEnabled(next.firstBound);
    Edit2->setEnabled(next.secondBound);
    UpDown2->setEnabled(next.secondBound);
}

void TForm1::BitBtn2Click()
{
    const FilterMode &next = NextMode(DateModes(), m_label6Bytes.Of(Label6->text()));
    Label6->setText(tr(next.caption));
    Label6->adjustSize();
    DateTimePicker1->setEnabled(next.firstBound);
    DateTimePicker2->setEnabled(next.secondBound);
    if (next.secondBound) {
        DateTimePicker1->SetDate(std::floor(DateTimePicker2->Value()) - 1);
    }
}

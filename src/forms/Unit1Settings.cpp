// The last search, remembered between runs: what is saved, and putting it
// back over the start the window makes by itself.
#include "forms/Unit1.h"

#include "controls/AdvStringGrid.h"
#include "controls/TextHistory.h"
#include "forms/MatchingLines.h"
#include "forms/SearchSettings.h"
#include "forms/Unit1Controls.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {

// The checkable commands whose state is remembered, found by name: they
// are added by other parts of the window, and a missing one is skipped.
const char *const kOptionNames[] = {"MatchCase1", "WholeWord1", "RegularExpression1", "AnyEncoding1",
                                    "InsideDocuments1", "InsideArchives1", "SkipHidden1", "UseGitignore1",
                                    "OneFileSystem1", "SkipNetwork1", "MatchingLines1", "HitsColumn1",
                                    "NativePaths1", "HumanSizes1", "DateAndTime1"};

// Empty when no drive has the letter; callers take that as "cannot be saved".
std::string RootOfLetter(char letter)
{
    const Platform::DriveInfo *drive = Platform::Drives().Find(letter);
    return drive ? drive->Root : std::string();
}

// The letter the drive mounted at `root` has now; 0 when none has.
char LetterOfRoot(const std::string &root)
{
    for (const Platform::DriveInfo &drive : Platform::Drives().Drives()) {
        if (drive.Root == root) {
            return drive.Letter;
        }
    }
    return 0;
}

// The items' text begins with the drive letter; 0 stands for an empty text.
char DriveLetterOf(const QListWidgetItem *item)
{
    const std::string text = Platform::FromQString(item->text());
    return text.empty() ? 0 : text[0];
}

void WarnSettings(const std::string &problem)
{
    std::fprintf(stderr, "travilo: %s\n", problem.c_str());
}

} // namespace

void TForm1::RememberSearches(const QString &file)
{
    m_settingsFile = file.isEmpty() ? SearchSettings::UserFile() : file;
    m_definedMasks.clear();
    for (int i = 0; i < ComboBox2->count(); ++i) {
        m_definedMasks.append(ComboBox2->itemText(i));
    }
    if (!m_edit3History) {
        m_edit3History = new TextHistory(Edit3);
    }
    if (!m_edit5History) {
        m_edit5History = new TextHistory(Edit5);
    }

    SearchSettings settings;
    std::string problem;
    switch (settings.Read(m_settingsFile, &problem)) {
    case SearchSettings::ReadStatus::Read:
        ApplySettings(settings);
        break;
    case SearchSettings::ReadStatus::Broken:
        WarnSettings(problem + "; starting without it");
        break;
    case SearchSettings::ReadStatus::Missing:
        break;
    }
}

QStringList TForm1::FindHistory() const
{
    return m_edit3History ? m_edit3History->Texts() : QStringList();
}

QStringList TForm1::SkipHistory() const
{
    return m_edit5History ? m_edit5History->Texts() : QStringList();
}

SearchSettings TForm1::CurrentSettings() const
{
    SearchSettings s;
    const std::string location = LocationText();
    if (SearchMode == "Disk" && location.size() >= 2 && location[1] == ':') {
        s.driveRoot = RootOfLetter(location[0]);
        s.mode = s.driveRoot.empty() ? "" : "Disk";
    } else if (SearchMode == "Folder") {
        s.folder = Platform::ToNative(location);
        s.mode = s.folder.empty() || s.folder.front() != '/' ? "" : "Folder";
    } else if (SearchMode == "Vise") {
        s.mode = "Vise";
        s.allDrives = location.compare(0, 3, "All") == 0;
        for (int i = 0; i < CheckListBox1->count(); ++i) {
            const QListWidgetItem *item = CheckListBox1->item(i);
            const std::string root = RootOfLetter(DriveLetterOf(item));
            if (item->checkState() == Qt::Checked && !root.empty()) {
                s.checkedRoots.push_back(root);
            }
        }
    }

    s.masks = ComboBox2->currentText();
    s.findText = Edit3->text();
    s.maskHistory = m_maskHistory;
    s.findHistory = FindHistory();
    s.skip = Edit5->text();
    s.skipHistory = SkipHistory();
    for (const char *name : kOptionNames) {
        const auto *action = findChild<QAction *>(QString::fromLatin1(name));
        if (action && action->isCheckable()) {
            s.options.insert(QString::fromLatin1(name), action->isChecked());
        }
    }

    if (MatchingLines) {
        s.contextLines = MatchingLines->Context();
    }

    s.maximized = isMaximized();
    if (s.maximized) {
        s.windowPos = normalGeometry().topLeft();
        s.windowSize = normalGeometry().size();
    } else {
        s.windowPos = pos();
        s.windowSize = size();
    }
    for (int c = 0; c < AdvStringGrid1->ColCount(); ++c) {
        s.columnWidths.push_back(AdvStringGrid1->columnWidth(c));
    }
    // Fullpath is kept as wide as it would be at the designed window width:
    // the room of a wider window is added back when it opens.
    if (s.columnWidths.size() > 1) {
        s.columnWidths[1] = std::max(1, s.columnWidths[1] - RoomExtra());
    }
    return s;
}

void TForm1::ApplySettings(const SearchSettings &s)
{
    RestoreLocation(s);

    m_maskHistory = s.maskHistory;
    SetMaskEntries(m_maskHistory);
    if (s.masks) {
        ComboBox2->setEditText(*s.masks);
    }
    if (m_edit3History) {
        m_edit3History->SetTexts(s.findHistory);
    }
    if (s.findText) {
        Edit3->setText(*s.findText);
    }
    if (m_edit5History) {
        m_edit5History->SetTexts(s.skipHistory);
    }
    if (s.skip) {
        Edit5->setText(*s.skip);
    }
    for (auto it = s.options.cbegin(); it != s.options.cend(); ++it) {
        auto *action = findChild<QAction *>(it.key());
        const bool known = std::any_of(std::begin(kOptionNames), std::end(kOptionNames),
                                       [&](const char *name) { return it.key() == QLatin1String(name); });
        if (known && action && action->isCheckable()) {
            action->setChecked(it.value());
        }
    }

    if (s.contextLines && MatchingLines) {
        MatchingLines->SetContext(*s.contextLines);
    }

    RestoreWindowPlace(s);
    if (int(s.columnWidths.size()) == AdvStringGrid1->ColCount()) {
        std::vector<int> widths = s.columnWidths;
        widths[1] += RoomExtra();
        AdvStringGrid1->SetColWidths(widths);
    }
}

// Returns true once the saved place is set, false when its drive, folder or list entry is not
// there now.
bool TForm1::RestoreLocation(const SearchSettings &s)
{
    if (s.mode == "Disk") {
        const char letter = LetterOfRoot(s.driveRoot);
        if (!letter) {
            return false;
        }
        // The box's entries begin with a small letter while drives carry a capital: 'C' - 'A' +
        // 'a' gives 'c', which finds the entry starting "c:".
        const char lower = char(letter - 'A' + 'a');
        for (int i = 0; i < ComboBox1->count(); ++i) {
            const std::string entry = ItemBytes(ComboBox1, i);
            if (entry.size() >= 2 && entry[0] == lower && entry[1] == ':') {
                ComboBox1->setCurrentIndex(i);
                SetLocationText(entry);
                // The handler is called directly, after index and text are both in place.
                ComboBox1Click();
                return true;
            }
        }
        return false;
    }
    if (s.mode == "Folder") {
        const Platform::DriveInfo *drive = Platform::Drives().ForNativePath(s.folder);
        if (!drive) {
            return false;
        }
        // A folder on a network share is taken as it is: asking a dead
        // server about it would hold up the start.
        if (drive->Type != Platform::DRIVE_REMOTE) {
            struct stat st {};
            // stat follows symbolic links, so a link to a folder is accepted too.
            if (::stat(s.folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                return false;
            }
        }
        const std::string win = Platform::ToWindows(s.folder);
        if (win.size() < 2 || win[1] != ':') {
            return false;
        }
        SetFolderLocation(win);
        return true;
    }
    if (s.mode == "Vise") {
        // All roots are turned into letters before an item is touched: one missing drive gives up
        // the whole selection and leaves the check marks alone.
        std::string letters;
        for (const std::string &root : s.checkedRoots) {
            const char letter = LetterOfRoot(root);
            if (!letter) {
                return false;
            }
            letters += letter;
        }
        for (int i = 0; i < CheckListBox1->count(); ++i) {
            QListWidgetItem *item = CheckListBox1->item(i);
            // An item with an empty text yields 0, which is never among the letters, so it ends up
            // unticked.
            const bool checked = letters.find(DriveLetterOf(item)) != std::string::npos;
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
        if (s.allDrives) {
            // The entry for all drives is expected last. An empty box gives -1, which is caught
            // before the entry is read.
            const int all = ComboBox1->count() - 1;
            if (all < 0 || ItemBytes(ComboBox1, all).compare(0, 3, "All") != 0) {
                return false;
            }
            ComboBox1->setCurrentIndex(all);
            SetLocationText(ItemBytes(ComboBox1, all));
            ComboBox1Click();
        } else {
            // No entry of the box stands for a chosen set of drives, so the mode is set here and
            // Button2Click runs with the check marks already made.
            SearchMode = "Vise";
            Button2Click();
        }
        return true;
    }
    return false;
}

void TForm1::RestoreWindowPlace(const SearchSettings &s)
{
    // Only a place from which the title bar can still be reached: a screen
    // taken away since would leave the window out of sight.
    const bool placeShown = s.windowPos && QGuiApplication::screenAt(*s.windowPos + QPoint(40, 10));
    const QScreen *screen = placeShown ? QGuiApplication::screenAt(*s.windowPos + QPoint(40, 10))
                                       : QGuiApplication::primaryScreen();
    // A window remembered at another scale factor or on a larger monitor is
    // fitted to the room its screen has, all of it in sight.
    // A window that fits stays where it was put, partly out of sight or not.
    const QRect room = screen ? screen->availableGeometry() : QRect();
    bool fitted = false;
    if (s.windowSize) {
        QSize size = s.windowSize->expandedTo(minimumSize()).expandedTo(QSize(100, 100));
        if (!room.isEmpty() && (size.width() > room.width() || size.height() > room.height())) {
            size = size.boundedTo(room.size());
            fitted = true;
        }
        resize(size);
    }
    if (fitted && !placeShown) {
        move(room.topLeft());
    }
    if (placeShown) {
        QPoint place = *s.windowPos;
        if (fitted) {
            place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
            place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
        }
        move(place);
    }
    if (s.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// Lists the history first, then the defined masks not in it: history "*.h", "*.txt" with defined
// "*.*", "*.txt" gives "*.h", "*.txt", "*.*". What stands in the edit field is kept.
void TForm1::SetMaskEntries(const QStringList &history)
{
    QStringList entries = history;
    for (const QString &mask : m_definedMasks) {
        if (!entries.contains(mask)) {
            entries.append(mask);
        }
    }
    // Read before clear(), which empties the field. The blocker keeps the box's signals from
    // reporting these passing states as user input.
    const QString text = ComboBox2->currentText();
    const QSignalBlocker blocker(ComboBox2);
    ComboBox2->clear();
    ComboBox2->addItems(entries);
    // The index is -1 for a text not in the list. As selecting an entry also changes the field,
    // the text is put back after it.
    ComboBox2->setCurrentIndex(int(entries.indexOf(text)));
    ComboBox2->setEditText(text);
}

void TForm1::NoteSearchStart()
{
    if (!Remembering()) {
        return;
    }
    SearchSettings::Push(m_maskHistory, ComboBox2->currentText());
    SetMaskEntries(m_maskHistory);
    QStringList finds = FindHistory();
    SearchSettings::Push(finds, Edit3->text());
    m_edit3History->SetTexts(finds);
    QStringList skips = SkipHistory();
    SearchSettings::Push(skips, Edit5->text());
    m_edit5History->SetTexts(skips);
    SaveSettings();
}

void TForm1::SaveSettings()
{
    if (!Remembering()) {
        return;
    }
    std::string problem;
    // A failed save is only reported on stderr; the search goes on.
    if (!CurrentSettings().Write(m_settingsFile, &problem)) {
        WarnSettings(problem);
    }
}

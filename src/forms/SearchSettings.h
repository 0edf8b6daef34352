#pragma once

#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// What the main window remembers of the last search from one run to the
// next, and its file: $XDG_CONFIG_HOME/travilo/travilo.conf (~/.config when
// unset), an INI file written through QSettings.
//
// Paths are kept native, not in Windows form: drive letters are handed out
// by mount order and may name other volumes next time. A path that is not
// valid UTF-8 is stored as a byte array and comes back byte for byte.
//
// Reading takes the file whole or not at all: a file that cannot be read,
// is not a regular file, is of another version or holds a value of the
// wrong form gives Broken, and nothing of it is used.
class SearchSettings
{
public:
    // The location: SearchMode and what it needs.
    std::string mode;                      // "", "Disk", "Folder" or "Vise"
    std::string driveRoot;                 // Disk: the native root of the drive
    std::string folder;                    // Folder: the native folder
    std::vector<std::string> checkedRoots; // Vise: native roots of the checked drives
    bool allDrives = false;                // Vise: the "All drives (...)" entry, not Ok

    std::optional<QString> masks;
    std::optional<QString> findText;
    QStringList maskHistory;               // newest first, at most kHistorySize
    QStringList findHistory;
    std::optional<QString> skip;           // the skip box
    QStringList skipHistory;
    QMap<QString, bool> options;           // checkable commands by object name

    std::optional<QPoint> windowPos;
    std::optional<QSize> windowSize;
    bool maximized = false;
    std::vector<int> columnWidths;         // empty, or one per grid column
    std::optional<int> contextLines;       // the matching-lines pane's, 0..9

    static constexpr int kHistorySize = 10;
    static constexpr int kColumns = 4;
    // Larger files are not settings of ours.
    static constexpr qint64 kMaxFileSize = 1 << 20;

    enum class ReadStatus { Missing, Read, Broken };
    // Reads `file`; on Broken `problem` says why and the settings are left
    // as they were.
    ReadStatus Read(const QString &file, std::string *problem = nullptr);
    // Replaces `file` with these settings, whole or not at all (QSettings'
    // atomic sync: a temporary file in the same folder renamed over it).
    // Creates the folder. False with `problem` when nothing was written.
    bool Write(const QString &file, std::string *problem = nullptr) const;

    // The settings file of the user: travilo/travilo.conf in the
    // configuration folder, where QSettings with organization and
    // application "travilo" keeps it.
    static QString UserFile();

    // `text` put first in `history`, an older copy of it dropped, the list
    // cut to kHistorySize. Empty texts are not kept.
    static void Push(QStringList &history, const QString &text);
};

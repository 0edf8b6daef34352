/*
 * Loads and saves the search form's settings as an INI file. Read checks the file before opening
 * it, collects the values in a separate object and takes them over only if they all pass, so a
 * missing or broken file leaves the current settings untouched. Write builds a complete new file
 * beside the old one and renames it into place. The small converters above them turn INI values
 * back into paths, flags, lists and texts and refuse other forms. A key or rule changed in Write
 * needs the same change in Read.
 */
#include "forms/SearchSettings.h"

#include "search/OwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Read refuses a file with another number, so raising this makes files already saved unreadable to
// it.
constexpr int kVersion = 1;

// A native path for the file: valid UTF-8 as text, anything else as bytes.
QVariant PathValue(const std::string &bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    const QString text = QString::fromUtf8(raw);
    // Decoding puts a replacement character for invalid bytes, so such a name does not survive the
    // way back: the byte FF would return as EF BF BD. It is then stored as raw bytes.
    if (text.toUtf8() == raw) {
        return text;
    }
    return raw;
}

// Back from the file; false for a value of another form.
bool PathFromValue(const QVariant &value, std::string &out)
{
    if (value.typeId() == QMetaType::QByteArray) {
        out = value.toByteArray().toStdString();
    } else if (value.typeId() == QMetaType::QString) {
        out = value.toString().toUtf8().toStdString();
    } else {
        return false;
    }
    // Only an absolute path without a zero byte passes. out may have been written even when the
    // result is false.
    return !out.empty() && out.front() == '/' && out.find('\0') == std::string::npos;
}

// A default handed to value() arrives as a real bool, a value from the file as text. The
// comparison is exact: "True" and "1" are refused.
bool BoolFromValue(const QVariant &value, bool &out)
{
    if (value.typeId() == QMetaType::Bool) {
        out = value.toBool();
        return true;
    }
    const QString text = value.toString();
    if (value.typeId() != QMetaType::QString || (text != u"true" && text != u"false")) {
        return false;
    }
    out = text == u"true";
    return true;
}

// A list as the INI form gives it back: one item comes as a text, none as
// nothing at all.
bool ListFromValue(const QVariant &value, QStringList &out)
{
    // An absent key is an empty list, not an error.
    if (!value.isValid()) {
        out.clear();
        return true;
    }
    if (value.typeId() == QMetaType::QString) {
        out = QStringList{value.toString()};
        return true;
    }
    if (value.typeId() == QMetaType::QStringList) {
        out = value.toStringList();
        return true;
    }
    return false;
}

bool TextFromValue(const QVariant &value, std::optional<QString> &out)
{
    // An absent key passes and leaves out as it was, so not saved stays distinct from saved as
    // empty.
    if (!value.isValid()) {
        return true;
    }
    // An unquoted comma makes the INI reader return a list, so a hand-edited a,b is refused here.
    if (value.typeId() != QMetaType::QString) {
        return false;
    }
    out = value.toString();
    return true;
}

std::string Describe(const QString &file, const char *what)
{
    return "the settings file " + QFile::encodeName(file).toStdString() + " " + what;
}

} // namespace

QString SearchSettings::UserFile()
{
    return QFile::decodeName(QByteArray::fromStdString(OwnFiles::SettingsFile()));
}

// Puts the newest text first and keeps it once: pushing b onto a, b, c gives b, a, c. When the
// list grows too long, the oldest entries at the end drop off.
void SearchSettings::Push(QStringList &history, const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    history.removeAll(text);
    history.prepend(text);
    while (history.size() > kHistorySize) {
        history.removeLast();
    }
}

// Returns Missing for no file, Broken with a message in problem (which may be null) for one that
// cannot be used, and Read on success.
SearchSettings::ReadStatus SearchSettings::Read(const QString &file, std::string *problem)
{
    auto broken = [&](const char *what) {
        if (problem) {
            *problem = Describe(file, what);
        }
        return ReadStatus::Broken;
    };

    // Only a regular file of a sensible size is opened: a FIFO would block
    // the start, a device would never end.
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) {
        // ENOTDIR means that a parent in the path is no directory, so there can be no file there
        // either; both cases count as a first start rather than a fault.
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadStatus::Missing;
        }
        return broken("cannot be read");
    }
    if (!S_ISREG(st.st_mode)) {
        return broken("is not a regular file");
    }
    if (st.st_size > kMaxFileSize) {
        return broken("is too large");
    }

    SearchSettings in;
    {
        QSettings s(file, QSettings::IniFormat);
        if (s.status() == QSettings::AccessError) {
            return broken("cannot be read");
        }
        if (s.status() != QSettings::NoError) {
            return broken("is malformed");
        }
        bool versionOk = false;
        // A missing key or a text such as "1x" converts to 0 with versionOk false, so it is
        // refused like a wrong number.
        if (s.value(QStringLiteral("Version")).toInt(&versionOk) != kVersion || !versionOk) {
            return broken("is of another version");
        }

        bool ok = true;
        // One bad value turns ok false for good. The reading goes on, and the verdict falls once,
        // after the last value.
        auto check = [&ok](bool good) { ok = ok && good; };

        s.beginGroup(QStringLiteral("Location"));
        in.mode = s.value(QStringLiteral("Mode")).toString().toStdString();
        if (in.mode == "Disk") {
            check(PathFromValue(s.value(QStringLiteral("Drive")), in.driveRoot));
        } else if (in.mode == "Folder") {
            check(PathFromValue(s.value(QStringLiteral("Folder")), in.folder));
        } else if (in.mode == "Vise") {
            check(BoolFromValue(s.value(QStringLiteral("AllDrives"), false), in.allDrives));
            const int count = s.beginReadArray(QStringLiteral("Drives"));
            // The count comes from the file. With 27 this check fails, and the loop below, which
            // also tests ok, does not run at all.
            check(count >= 0 && count <= 26);
            for (int i = 0; ok && i < count; ++i) {
                s.setArrayIndex(i);
                std::string root;
                check(PathFromValue(s.value(QStringLiteral("Root")), root));
                in.checkedRoots.push_back(root);
            }
            s.endArray();
        } else {
            // An empty or absent mode is accepted as no saved location; an unknown word is not.
            check(in.mode.empty());
        }
        s.endGroup();

        s.beginGroup(QStringLiteral("Search"));
        check(TextFromValue(s.value(QStringLiteral("Masks")), in.masks));
        check(TextFromValue(s.value(QStringLiteral("FindText")), in.findText));
        check(ListFromValue(s.value(QStringLiteral("MaskHistory")), in.maskHistory));
        check(ListFromValue(s.value(QStringLiteral("FindHistory")), in.findHistory));
        check(TextFromValue(s.value(QStringLiteral("Skip")), in.skip));
        check(ListFromValue(s.value(QStringLiteral("SkipHistory")), in.skipHistory));
        s.endGroup();

        s.beginGroup(QStringLiteral("Options"));
        // Whatever keys the group holds are taken over, and a single value that is no flag makes
        // the whole file Broken.
        for (const QString &key : s.childKeys()) {
            bool on = false;
            check(BoolFromValue(s.value(key), on));
            in.options.insert(key, on);
        }
        s.endGroup();

        s.beginGroup(QStringLiteral("Window"));
        const QVariant pos = s.value(QStringLiteral("Position"));
        if (pos.isValid()) {
            check(pos.typeId() == QMetaType::QPoint);
            in.windowPos = pos.toPoint();
        }
        const QVariant size = s.value(QStringLiteral("Size"));
        if (size.isValid()) {
            // A position may be negative, but a size needs both sides above 0.
            check(size.typeId() == QMetaType::QSize && size.toSize().width() > 0
                  && size.toSize().height() > 0);
            in.windowSize = size.toSize();
        }
        check(BoolFromValue(s.value(QStringLiteral("Maximized"), false), in.maximized));
        s.endGroup();

        // The slash names the group within the key, so this must be read after endGroup, or it
        // would be looked for inside Window.
        const QVariant context = s.value(QStringLiteral("View/ContextLines"));
        if (context.isValid()) {
            bool number = false;
            const int lines = context.toString().trimmed().toInt(&number);
            check(number && lines >= 0 && lines <= 9);
            in.contextLines = lines;
        }

        QStringList widths;
        check(ListFromValue(s.value(QStringLiteral("Grid/ColumnWidths")), widths));
        // The four columns, or five with the Hits column.
        check(widths.isEmpty() || widths.size() == kColumns || widths.size() == kColumns + 1);
        for (const QString &text : widths) {
            bool number = false;
            const int width = text.trimmed().toInt(&number);
            // The conversion result is tested together with the range, so "abc", 0 and 10001 all
            // fail.
            check(number && width > 0 && width <= 10000);
            in.columnWidths.push_back(width);
        }

        if (!ok) {
            return broken("holds a value of the wrong form");
        }
    }

    // A hand-edited file may hold more; the boxes show ten.
    for (QStringList *history : {&in.maskHistory, &in.findHistory, &in.skipHistory}) {
        // Empty entries and duplicates go before the cut, so they do not use up places that real
        // entries could have.
        history->removeAll(QString());
        history->removeDuplicates();
        while (history->size() > kHistorySize) {
            history->removeLast();
        }
    }
    *this = std::move(in);
    return ReadStatus::Read;
}

// Returns false with a message in problem, if one is given, as soon as a step fails. The old file
// is touched only by the rename at the end.
bool SearchSettings::Write(const QString &file, std::string *problem) const
{
    auto failed = [&](const char *what) {
        if (problem) {
            *problem = Describe(file, what);
        }
        return false;
    };

    // Whatever stands in the file's place that is no regular file is left
    // alone (renaming over it would replace a FIFO or a device node).
    struct stat st {};
    // A failed stat is let through, since the first save finds no file yet.
    if (::stat(QFile::encodeName(file).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return failed("is not a regular file; the settings are not saved");
    }
    const QString dir = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(dir)) {
        return failed("cannot be created");
    }

    // Written into a new file beside it and renamed over it: a reader never
    // sees half a file, and a failure leaves the old one as it was. The
    // temporary file is removed unless the rename took it.
    QTemporaryFile temp(dir + QStringLiteral("/.travilo.conf.XXXXXX"));
    // The file must be made in the target's own directory, because std::rename does not work
    // across file systems. open also creates the unique name that QSettings writes to below.
    if (!temp.open()) {
        return failed("cannot be written");
    }
    temp.close();
    {
        // The block ends the QSettings object before the rename, so nothing writes to the
        // temporary name afterwards.
        QSettings s(temp.fileName(), QSettings::IniFormat);
        s.setAtomicSyncRequired(true);
        s.clear();
        s.setValue(QStringLiteral("Version"), kVersion);

        s.beginGroup(QStringLiteral("Location"));
        s.setValue(QStringLiteral("Mode"), QString::fromStdString(mode));
        // Only the location of the current mode is saved; the fields of the other modes are not
        // kept. The words must match those Read compares with.
        if (mode == "Disk") {
            s.setValue(QStringLiteral("Drive"), PathValue(driveRoot));
        } else if (mode == "Folder") {
            s.setValue(QStringLiteral("Folder"), PathValue(folder));
        } else if (mode == "Vise") {
            s.setValue(QStringLiteral("AllDrives"), allDrives);
            // The size is written even for no roots, as 0. Two roots give a size of 2 and entries
            // that QSettings numbers 1 and 2, though the index here starts at 0.
            s.beginWriteArray(QStringLiteral("Drives"), int(checkedRoots.size()));
            for (size_t i = 0; i < checkedRoots.size(); ++i) {
                s.setArrayIndex(int(i));
                s.setValue(QStringLiteral("Root"), PathValue(checkedRoots[i]));
            }
            s.endArray();
        }
        s.endGroup();

        s.beginGroup(QStringLiteral("Search"));
        // An unset text is left out so that Read finds it unset again; an empty one is written and
        // comes back empty.
        if (masks) {
            s.setValue(QStringLiteral("Masks"), *masks);
        }
        if (findText) {
            s.setValue(QStringLiteral("FindText"), *findText);
        }
        s.setValue(QStringLiteral("MaskHistory"), maskHistory);
        s.setValue(QStringLiteral("FindHistory"), findHistory);
        if (skip) {
            s.setValue(QStringLiteral("Skip"), *skip);
        }
        s.setValue(QStringLiteral("SkipHistory"), skipHistory);
        s.endGroup();

        s.beginGroup(QStringLiteral("Options"));
        for (auto it = options.cbegin(); it != options.cend(); ++it) {
            s.setValue(it.key(), it.value());
        }
        s.endGroup();

        s.beginGroup(QStringLiteral("Window"));
        if (windowPos) {
            s.setValue(QStringLiteral("Position"), *windowPos);
        }
        if (windowSize) {
            s.setValue(QStringLiteral("Size"), *windowSize);
        }
        s.setValue(QStringLiteral("Maximized"), maximized);
        s.endGroup();
        if (contextLines) {
            s.setValue(QStringLiteral("View/ContextLines"), *contextLines);
        }

        // Without widths the key is left out, which Read accepts as an empty list.
        if (!columnWidths.empty()) {
            QStringList widths;
            for (int width : columnWidths) {
                widths.append(QString::number(width));
            }
            s.setValue(QStringLiteral("Grid/ColumnWidths"), widths);
        }

        // setValue only stores in memory, so write errors show up in status() after this call. It
        // must come before the rename, or an incomplete file could take the old one's place.
        s.sync();
        if (s.status() != QSettings::NoError) {
            return failed("cannot be written");
        }
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(file).constData())
        != 0) {
        return failed("cannot be replaced");
    }
    return true;
}

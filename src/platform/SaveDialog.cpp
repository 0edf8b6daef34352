/*
 * Asks for a save path, through a Qt dialog or an installed hook, and leaves it in Windows form in
 * FileName. Both routes start from a FilterIndex clamped to the list and finish with
 * WithDefaultExt; on cancel, Execute returns false before assigning any member. The hook is shared
 * by all instances, whereas m_folder belongs to one dialog and is set only by the Qt route.
 */
#include "platform/SaveDialog.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include <algorithm>

namespace {

TSaveDialog::Hook &DialogHook()
{
    static TSaveDialog::Hook hook;
    return hook;
}

std::string CurrentFolderWin()
{
    return Platform::ToWindows(QFile::encodeName(QDir::currentPath()).toStdString());
}

} // namespace

TSaveDialog::TSaveDialog(QWidget *owner)
    : m_owner(owner)
{
}

void TSaveDialog::SetHook(Hook hook)
{
    DialogHook() = std::move(hook);
}

std::string TSaveDialog::WithDefaultExt(const std::string &name) const
{
    std::string ext = DefaultExt;
    if (!ext.empty() && ext.front() == '.') {
        ext.erase(0, 1);
    }
    if (ext.empty() || name.empty()) {
        return name;
    }
    // The dot search starts after the last separator, so a dot in a folder name does not count:
    // with "txt", C:\a.b\list becomes C:\a.b\list.txt, while "list." and ".profile" stay
    // unchanged.
    const auto sep = name.find_last_of("\\/:");
    const size_t start = sep == std::string::npos ? 0 : sep + 1;
    if (name.find('.', start) != std::string::npos) {
        return name;
    }
    return name + "." + ext;
}

bool TSaveDialog::Execute()
{
    const int entries = int(Filter.size());
    // std::clamp needs low <= high, hence the inner max: without filters preset is 1, and a
    // FilterIndex of 7 over 3 entries gives 3.
    const int preset = std::clamp(FilterIndex, 1, std::max(entries, 1));

    if (DialogHook()) {
        std::string typed = FileName;
        int index = preset;
        if (!DialogHook()(*this, typed, index) || typed.empty()) {
            return false;
        }
        // Only a backslash or colon marks a path; a name with just forward slashes still gets the
        // current folder in front.
        if (typed.find_first_of("\\:") == std::string::npos) {
            typed = CurrentFolderWin() + "\\" + typed;
        }
        FileName = WithDefaultExt(typed);
        FilterIndex = std::clamp(index, 1, std::max(entries, 1));
        return true;
    }

    QFileDialog dialog(m_owner, Platform::ToQString(Title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // No overwrite question; the list shows each entry's description only,
    // as the entries' texts carry their patterns where they want them shown.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const FilterEntry &e : Filter) {
        filters << Platform::ToQString(e.Description + " (" + e.Pattern + ")");
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters[preset - 1]);
    }
    dialog.setDirectory(m_folder.empty() ? QDir::currentPath() : QFile::decodeName(QByteArray::fromStdString(m_folder)));
    // Only the name part of the offered file: the folder is the dialog's own.
    const auto sep = FileName.find_last_of("\\");
    dialog.selectFile(Platform::ToQString(sep == std::string::npos ? FileName : FileName.substr(sep + 1)));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const std::string native = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    if (native.empty()) {
        return false;
    }
    const auto slash = native.rfind('/');
    // The root keeps its slash: /list.txt gives "/", /tmp/list.txt gives "/tmp".
    m_folder = slash == std::string::npos || slash == 0 ? std::string("/") : native.substr(0, slash);
    FileName = WithDefaultExt(Platform::ToWindows(native));
    // The dialog names the chosen entry by what it shows: the description.
    const QString chosen = dialog.selectedNameFilter();
    // Of entries with equal descriptions the first wins; without a match FilterIndex keeps its
    // value.
    for (int i = 0; i < entries; ++i) {
        if (chosen == filters[i] || chosen == Platform::ToQString(Filter[size_t(i)].Description)) {
            FilterIndex = i + 1;
            break;
        }
    }
    return true;
}

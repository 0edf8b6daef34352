#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

// The save dialog: title, filter entries, offered name, default extension and
// the remembered filter position. Execute() shows it; on confirmation
// FileName() holds the chosen Windows-form path (default extension added to a
// name typed without one). No overwrite question.
class TSaveDialog
{
public:
    struct FilterEntry {
        std::string Description;  // "Text files (*.txt)"
        std::string Pattern;      // "*.txt"
    };

    explicit TSaveDialog(QWidget *owner = nullptr);

    std::string Title = "Save";
    std::vector<FilterEntry> Filter;
    std::string FileName;
    std::string DefaultExt;   // "txt" or ".txt"
    int FilterIndex = 1;      // 1-based, remembered across confirmed uses

    bool Execute();

    // Tests answer the dialog instead of a person. While a hook is set,
    // Execute() shows nothing and calls it with the dialog as prepared (Title,
    // Filter, FileName = the offered name, DefaultExt), typedName preset to the
    // offered name and filterIndex to the entry that would open selected
    // (1-based). The hook returns false to cancel, or true to confirm with
    // typedName set to what a person types in the name box: a Windows-form
    // path ("C:\tmp\list") or a bare name, which lands in the current
    // folder. Execute() then applies the default extension rule, sets
    // FileName and remembers filterIndex, exactly as after the real dialog.
    // An empty hook restores the real dialog.
    using Hook = std::function<bool(TSaveDialog &dialog, std::string &typedName, int &filterIndex)>;
    static void SetHook(Hook hook);

    // The default extension rule: a name whose last component has no "."
    // gets "." + DefaultExt (without a leading dot of its own) appended.
    std::string WithDefaultExt(const std::string &name) const;

private:
    QWidget *m_owner;
    std::string m_folder;   // native folder of the last confirmed save
};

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

    // Tests answer the dialog: the hook gets the dialog and returns the typed
    // name (as a person would type it, before the default extension rule) and
    // the chosen filter index, or nullopt-like empty name for cancel.
    using Hook = std::function<bool(TSaveDialog &dialog, std::string &typedName, int &filterIndex)>;
    static void SetHook(Hook hook);

private:
    QWidget *m_owner;
};

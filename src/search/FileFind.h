#pragma once

#include "platform/DateTime.h"
#include "platform/DirList.h"
#include "search/FoundPaths.h"
#include "search/ReadAhead.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

// Walks folder trees and reports, through its events, every folder it enters
// and every entry whose name matches a mask. Filters on nothing else; the
// caller judges sizes, dates and contents. Lets the application process its
// messages between entries, so a long walk keeps the window alive.
//
// SearchFile is a Windows-form path ending in a mask ("C:\dir\*.txt"),
// optionally followed by further masks after ";" ("C:\dir\*.txt;*.doc"), each
// taken relative to the folder of the entry before it.
//
// Execute may be called again from a handler: the inner walk clears
// FilesFound and Stop and runs to its end, then the outer walk resumes.
class TFileSearch : public QObject
{
    Q_OBJECT

public:
    // Longest SearchFile kept; a longer one is cut when assigned.
    static constexpr std::size_t MaxSearchFile = 255;

    explicit TFileSearch(QObject *owner = nullptr);
    ~TFileSearch() override;

    bool RecurseSubFolders = true;
    // Ends every loop of the walk at its next test; cleared by Execute.
    bool Stop = false;

    // Background threads warm the page cache ahead of the walk
    // (ReadAhead.h); the walk and its results are the same without them.
    bool UseReadAhead = true;
    // What the handlers will test, as far as known before the walk: the
    // read-ahead leaves out contents that no test will read.
    ReadAhead::Criteria ReadAheadCriteria;

    // Full path of every entry reported to OnFileFind during the last Execute.
    const TFoundPaths &FilesFound() const;

    void SetSearchFile(const std::string &searchFile);
    const std::string &SearchFile() const;

    // fullpath is the folder (ending in "\" below the top folder); info is
    // the matching entry (OnFileFind) or the folder's own record
    // (OnChangeFolder).
    std::function<void(const std::string &fullpath, TSearchRec info)> OnFileFind;
    std::function<void(const std::string &fullpath, TSearchRec info)> OnChangeFolder;
    std::function<void(QObject *sender)> OnFinish;

    void Execute();

private:
    struct WalkContext;
    void SearchPath(const std::string &path, std::size_t entry, ReadAhead *ahead);
    void WalkFolders(const WalkContext &ctx, const std::string &folder, const TSearchRec &info);
    void ScanFolder(const WalkContext &ctx, const std::string &folder, const TSearchRec &info);

    TFoundPaths m_filesFound;
    std::string m_searchFile;
};

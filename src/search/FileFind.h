#pragma once

#include "platform/DateTime.h"
#include "platform/DirList.h"
#include "search/FoundPaths.h"
#include "search/SearchEngine.h"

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
//
// The walk itself is the window-free SearchEngine's, on every processor; the
// events come on the caller's thread, in the walk's order. With Filters set,
// the engine has also applied those tests to every entry by the time it is
// reported, and CurrentFound() tells the handler what they said.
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

    // Threads of the walk (0: SearchEngine::DefaultThreads()); the events
    // are the same for any number.
    int Threads = 0;
    // The tests the walk applies to every entry before it is reported; none:
    // the handlers test alone.
    std::optional<SearchFilters> Filters;
    // During OnFileFind: what the walk's tests said of the entry (Filters),
    // else null.
    const FoundEntry *CurrentFound() const { return m_current; }
    // Where the walk does not look (WalkRules.h); none: everywhere.
    std::shared_ptr<const WalkRules> Rules;
    // What the last Execute's walk did (SearchEngine::Stats).
    SearchEngine::Counts LastCounts;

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
    // "Inside archives" (SearchFilters::archives): after an entry (or in its
    // place, when the mask did not take its own name), what was found
    // inside it; fullpath as for OnFileFind.
    std::function<void(const std::string &fullpath, const FoundEntry &entry)> OnArchiveFind;

    void Execute();

    // The walk's entries of a SearchFile: the first path, then every later
    // mask relative to the folder of the entry before it.
    static std::vector<std::string> EntriesOf(const std::string &searchFile);

private:
    TFoundPaths m_filesFound;
    const FoundEntry *m_current = nullptr;
    std::string m_searchFile;
};

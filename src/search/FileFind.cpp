#include "search/FileFind.h"

#include "platform/Application.h"
#include "platform/Paths.h"
#include "search/ProbeCache.h"

TFileSearch::TFileSearch(QObject *owner) : QObject(owner) {}

TFileSearch::~TFileSearch() = default;

const TFoundPaths &TFileSearch::FilesFound() const
{
    return m_filesFound;
}

void TFileSearch::SetSearchFile(const std::string &searchFile)
{
    m_searchFile = searchFile.substr(0, MaxSearchFile);
}

const std::string &TFileSearch::SearchFile() const
{
    return m_searchFile;
}

std::vector<std::string> TFileSearch::EntriesOf(const std::string &searchFile)
{
    std::vector<std::string> entries;
    const std::size_t semi = searchFile.find(';');
    if (semi == std::string::npos) {
        entries.push_back(searchFile);
        return entries;
    }
    entries.push_back(searchFile.substr(0, semi));
    std::string rest = searchFile.substr(semi + 1);
    while (!rest.empty()) {
        const std::string folder = ExtractFilePath(entries.back());
        const std::size_t next = rest.find(';');
        if (next == std::string::npos) {
            entries.push_back(folder + rest);
            rest.clear();
        } else {
            entries.push_back(folder + rest.substr(0, next));
            rest.erase(0, next + 1);
        }
    }
    return entries;
}

void TFileSearch::Execute()
{
    Stop = false;
    m_filesFound.Clear();
    // A copy: a handler may assign SearchFile while this walk goes on.
    SearchRequest request;
    request.entries = EntriesOf(m_searchFile);
    request.recurse = RecurseSubFolders;
    request.filters = Filters;
    request.threads = Threads;
    request.rules = Rules;
    const std::vector<std::string> entries = request.entries;
    // The folders come in the walk's order; a nested Execute from a handler
    // runs an engine of its own meanwhile.
    SearchEngine engine(std::move(request));
    std::size_t begun = 0;   // entries whose top folder was announced
    FolderVisit visit;
    while (!Stop) {
        const SearchEngine::Next next = engine.Take(visit, 5);
        if (next == SearchEngine::Next::Done) {
            break;
        }
        if (next == SearchEngine::Next::Pending) {
            // Nothing ready yet: the window lives meanwhile.
            Platform::ProcessMessages();
            continue;
        }
        begun = std::max(begun, visit.entry + 1);
        if (OnChangeFolder) {
            OnChangeFolder(visit.folder, visit.rec);
        }
        for (const FoundEntry &found : visit.found) {
            if (Stop) {
                break;
            }
            if (OnFileFind && !found.memberOnly) {
                {
                    // The handler's probes of the entry share one look at
                    // the file as it is now (ProbeCache.h): the walk's own
                    // may be a while back. What the walk's tests said of it
                    // is at hand.
                    ProbeCache::Scope scope;
                    const FoundEntry *outer = m_current;
                    m_current = Filters ? &found : nullptr;
                    try {
                        OnFileFind(visit.folder, found.rec);
                    } catch (...) {
                        m_current = outer;
                        throw;
                    }
                    m_current = outer;
                }
                m_filesFound.Add(visit.folder, found.rec.Name);
            }
            if (found.archive && OnArchiveFind && !Stop) {
                OnArchiveFind(visit.folder, found);
            }
            Platform::ProcessMessages();
        }
    }
    engine.Stop();
    LastCounts = engine.Stats();
    // A stopped walk still begins each entry it had not reached: its top
    // folder is announced, and nothing is reported.
    for (std::size_t i = begun; Stop && i < entries.size(); ++i) {
        if (OnChangeFolder) {
            const std::string folder = ExtractFilePath(entries[i]);
            OnChangeFolder(folder, SearchEngine::TopFolderRecord(folder));
        }
    }
    m_filesFound.Compact();
    if (OnFinish) {
        OnFinish(this);
    }
}

#include "search/FileFind.h"

#include "platform/Application.h"
#include "platform/Paths.h"
#include "search/ProbeCache.h"

// What one SearchPath keeps for the steps below it. It lives on the stack of
// that call, so a nested Execute from a handler cannot disturb an outer walk.
struct TFileSearch::WalkContext {
    std::string mask;
    ReadAhead *ahead = nullptr;   // told of every step; may be null
    std::size_t entry = 0;        // of the entry list
};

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

void TFileSearch::Execute()
{
    Stop = false;
    m_filesFound.Clear();
    // A copy: a handler may assign SearchFile while this walk goes on.
    const std::string searchFile = m_searchFile;
    std::vector<std::string> entries;
    const std::size_t semi = searchFile.find(';');
    if (semi == std::string::npos) {
        entries.push_back(searchFile);
    } else {
        // Every later mask is taken relative to the folder of the entry
        // before it.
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
    }
    // Also started when switched off here: any walk ends the read-ahead of
    // a walk it interrupts.
    std::unique_ptr<ReadAhead> ahead =
        ReadAhead::Start(UseReadAhead ? entries : std::vector<std::string>(), RecurseSubFolders,
                         ReadAheadCriteria);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SearchPath(entries[i], i, ahead.get());
        if (Stop && ahead) {
            ahead.reset();
        }
    }
    ahead.reset();
    m_filesFound.Compact();
    if (OnFinish) {
        OnFinish(this);
    }
}

void TFileSearch::SearchPath(const std::string &path, std::size_t entry, ReadAhead *ahead)
{
    WalkContext ctx;
    ctx.ahead = ahead;
    ctx.entry = entry;
    ctx.mask = ExtractFileName(path);
    const std::string folder = ExtractFilePath(path);

    // The top folder's own record, as the first OnChangeFolder reports it.
    TSearchRec info;
    {
        const std::string self = folder.empty() ? folder : folder.substr(0, folder.size() - 1);
        Platform::DirListing lookup(self, faAnyFile);
        if (lookup.Found()) {
            info = lookup.Rec();
        }
    }
    WalkFolders(ctx, folder, info);
}

void TFileSearch::WalkFolders(const WalkContext &ctx, const std::string &folder,
                              const TSearchRec &info)
{
    ScanFolder(ctx, folder, info);
    // Only the directory bit is needed here: the cheap listing spares a stat
    // per file. Right after the folder's first listing, it reuses that read
    // when the folder did not change.
    Platform::DirListing list(folder + "*.*", faAnyFile, Platform::DirListing::Detail::DirsOnly,
                              Platform::DirListing::Dots::Skipped);
    while (list.Found() && !Stop) {
        Platform::ProcessMessages();
        const TSearchRec &rec = list.Rec();
        if ((rec.Attr & faDirectory) != 0 && RecurseSubFolders) {
            WalkFolders(ctx, folder + rec.Name + "\\", rec);
        }
        list.Advance();
        Platform::ProcessMessages();
    }
}

void TFileSearch::ScanFolder(const WalkContext &ctx, const std::string &folder,
                             const TSearchRec &info)
{
    if (ctx.ahead) {
        ctx.ahead->Passed();
        ctx.ahead->Entered(ctx.entry, folder);
    }
    if (OnChangeFolder) {
        OnChangeFolder(folder, info);
    }
    // "." and ".." are never reported: left out, they cost no stat.
    Platform::DirListing list(folder + ctx.mask, faAnyFile, Platform::DirListing::Detail::Full,
                              Platform::DirListing::Dots::Skipped);
    while (list.Found() && !Stop) {
        const TSearchRec &rec = list.Rec();
        if (OnFileFind) {
            {
                // The probes of this entry share one look at it (ProbeCache.h),
                // and the content test takes an answer made ahead of the walk
                // when that look shows the very file that was tested.
                ProbeCache::Scope scope;
                ProbeCache::ReadyAnswer answer;
                if (ctx.ahead && (rec.Attr & faArchive) != 0) {
                    answer = ctx.ahead->Answer(list.Identity());
                }
                ProbeCache::Seed(folder + rec.Name, rec, list.FolderFd(), list.NativeName(), answer);
                OnFileFind(folder, rec);
            }
            m_filesFound.Add(folder, rec.Name);
        }
        if (ctx.ahead) {
            ctx.ahead->Passed();
        }
        list.Advance();
        Platform::ProcessMessages();
    }
}

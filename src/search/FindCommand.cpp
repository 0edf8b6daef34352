#include "search/FindCommand.h"

#include "search/ArchiveSearch.h"
#include "platform/MemberPath.h"

#include "platform/CommandLine.h"
#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "platform/Paths.h"
#include "search/ContentTest.h"
#include "search/DocumentReader.h"
#include "search/FileFind.h"
#include "search/FilterModes.h"
#include "search/FindOutput.h"
#include "search/FindProgress.h"
#include "search/LineJobs.h"
#include "search/MatchedLines.h"
#include "search/SearchEngine.h"
#include "search/WalkRules.h"
#include "search/SearchRun.h"
#include "text/Matcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The picker's time of day that the window's date bounds carry: the file's
// side is always a midnight, so "After D" leaves out D's own day and
// "Before D" takes it.
const TDateTime kPickerTime = EncodeTime(14, 26, 0);

// Found files whose lines wait to be printed, at most, before the walk
// waits for the earliest.
constexpr std::size_t kLineJobsAhead = 4096;

const char *CaptionOf(const std::vector<FilterMode> &modes, FilterMode::Test test)
{
    for (const FilterMode &mode : modes) {
        if (mode.test == test) {
            return mode.caption;
        }
    }
    return modes.front().caption;
}

// Both, one or no bound: the mode the window's label would show.
template <class T>
void PickMode(const std::vector<FilterMode> &modes, const std::optional<T> &low, const std::optional<T> &high,
              std::string &mode, T &first, T &second)
{
    using Test = FilterMode::Test;
    if (low && high) {
        mode = CaptionOf(modes, Test::Inside);
        first = *low;
        second = *high;
    } else if (low) {
        mode = CaptionOf(modes, Test::Above);
        first = *low;
    } else if (high) {
        mode = CaptionOf(modes, Test::Below);
        first = *high;
    } else {
        mode = CaptionOf(modes, Test::All);
    }
}

void Message(int fd, const std::string &text)
{
    const std::string line = "travilo: " + text + "\n";
    Platform::WriteAll(fd, line.data(), line.size());
}

// Consecutive PATHs of one kind share a walk.
struct Group {
    bool folders = false;
    std::vector<std::string> entries;
    std::vector<std::string> names;   // for files: the one name each entry takes
};

} // namespace

FindCommand::FindCommand(Platform::FindArguments arguments, std::string cwd)
    : m_arguments(std::move(arguments)), m_cwd(std::move(cwd))
{
}

FindCommand::~FindCommand() = default;

int FindCommand::Run(int outFd, int errFd, const std::function<int()> &stopSignal)
{
    const Platform::FindArguments &a = m_arguments;
    using Report = Platform::FindArguments::Report;

    Text::MatchOptions options;
    options.MatchCase = !a.ignoreCase;
    options.WholeWord = a.wholeWord;
    options.RegularExpression = a.regex;
    options.AnyEncoding = a.anyEncoding;
    const auto matcher = std::make_shared<const Text::Matcher>(a.text, options);
    if (!matcher->IsEmpty() && !matcher->IsValid()) {
        Message(errFd, "invalid regular expression: " + matcher->ErrorMessage() + " (at offset "
                           + std::to_string(matcher->ErrorOffset()) + ")");
        return 2;
    }

    if (outFd < 0) {
        Message(errFd, "cannot write the output: it is closed");
        return 2;
    }
    bool failed = false;
    std::vector<Group> groups;
    std::vector<std::string> given = a.paths;
    if (given.empty()) {
        if (m_cwd.empty()) {
            Message(errFd, "the current folder is unknown");
            return 2;
        }
        given.push_back(m_cwd);
    }
    for (const std::string &path : given) {
        const Platform::SearchPath where = Platform::ResolveSearchPath(path, m_cwd);
        if (!where.ok) {
            Message(errFd, where.error);
            failed = true;
            continue;
        }
        if (groups.empty() || groups.back().folders != where.folder) {
            groups.emplace_back();
            groups.back().folders = where.folder;
        }
        Group &group = groups.back();
        if (where.folder) {
            // As the window composes its location and masks.
            for (std::string &entry : TFileSearch::EntriesOf(where.path + "\\" + a.masks)) {
                group.entries.push_back(std::move(entry));
                group.names.emplace_back();
            }
        } else {
            // The file's own name as the mask: the walk's listing gives its
            // record, and only the entry of exactly that name counts (a mask
            // ignores case and reads "*" and "?").
            group.entries.push_back(where.path);
            group.names.push_back(ExtractFileName(where.path));
        }
    }

    if (a.documents && !a.text.empty()) {
        m_documents = std::make_unique<DocumentReader>();
    }
    DocumentReader *const documents = m_documents.get();
    SearchFilters filters;
    PickMode(SizeModes(), a.larger, a.smaller, filters.sizeMode, filters.sizeFirst, filters.sizeSecond);
    const std::optional<TDateTime> after = a.after ? std::optional(*a.after + kPickerTime) : std::nullopt;
    const std::optional<TDateTime> before = a.before ? std::optional(*a.before + kPickerTime) : std::nullopt;
    PickMode(DateModes(), after, before, filters.dateMode, filters.dateFirst, filters.dateSecond);
    WalkRules::Options walk;
    walk.skip = a.skip;
    walk.skipHidden = a.noHidden;
    walk.gitignore = a.gitignore;
    walk.oneFileSystem = a.oneFileSystem;
    walk.skipNetwork = a.noNetwork;
    const auto rules = std::make_shared<const WalkRules>(std::move(walk));
    filters.archives = a.archives;
    if (!matcher->IsEmpty()) {
        filters.content = std::make_shared<const ContentTest>(matcher, a.documents,
                                                              documents ? documents->Cache().Folder() : std::string());
        // The counts are made by the walk's workers, as the window's Hits
        // column has them.
        filters.countHits = a.report == Report::Count;
    }

    FindOutput out(outFd, a, [&stopSignal] { return stopSignal() != 0; });
    FindProgress progress(errFd);
    const bool outToTerminal = progress.Active() && ::isatty(outFd) == 1;
    const auto keepGoing = [&stopSignal] { return stopSignal() == 0; };
    std::unique_ptr<LineJobs> lineJobs;
    // Counts the walk left to its caller, here (a file it did not judge).
    std::unique_ptr<MatchedLines> counter;
    if (a.report == Report::Count) {
        counter = std::make_unique<MatchedLines>(*matcher, documents);
    }
    if (a.report == Report::Lines) {
        // A few: the walk's workers already keep the processors busy, and the
        // found files are few beside the files tested.
        const int threads = std::clamp(SearchEngine::DefaultThreads() / 4, 2, 4);
        lineJobs = std::make_unique<LineJobs>(
            threads, a.report == Report::Lines,
            [&] {
                DocumentReader *reader = nullptr;
                if (documents) {
                    m_lineReaders.push_back(std::make_unique<DocumentReader>());
                    reader = m_lineReaders.back().get();
                }
                return std::make_unique<MatchedLines>(*matcher, reader);
            },
            keepGoing);
    }
    uint64_t listed = 0;
    uint64_t cutShort = 0;
    uint64_t unreadable = 0;
    // With --verbose: which, in the order found.
    std::vector<UnreadableDocument> unreadableList;
    const auto noteUnreadable = [&](std::string nativePath, ReadFailure why) {
        ++unreadable;
        if (a.verbose) {
            unreadableList.push_back(UnreadableDocument {std::move(nativePath), why});
        }
    };
    int stoppedBy = 0;
    bool outputGone = false;

    const auto flush = [&] {
        if (outToTerminal) {
            progress.Clear();
        }
        if (!out.Flush()) {
            outputGone = true;
        }
    };

    // What the walk left to its caller (a date that does not read back, a
    // read that failed): tested here as the window's handler tests it.
    const auto judgeHere = [&](const std::string &winPath, FoundEntry &entry) {
        int64_t size = 0;
        TDateTime mtime = 0;
        if (!Platform::StatRegularFile(winPath, size, mtime)
            || !SizeFilterAccepts(filters.sizeMode, size, filters.sizeFirst, filters.sizeSecond)
            || !DateFilterAccepts(filters.dateMode, std::floor(mtime), filters.dateFirst, filters.dateSecond)) {
            return false;
        }
        if (filters.content) {
            struct stat st {};
            const Platform::FileDescriptor fd(Platform::OpenRegularFile(Platform::ToNative(winPath), st));
            if (!fd.IsOpen()) {
                return false;
            }
            switch (filters.content->TestFile(fd.Get(), st, nullptr, documents)) {
            case ContentTest::Outcome::Holds:
                break;
            case ContentTest::Outcome::CutShort:
                ++cutShort;
                return false;
            case ContentTest::Outcome::Lacks:
            case ContentTest::Outcome::Abandoned:
                return false;
            }
        }
        entry.size = size;
        entry.dateText = DateToStr(mtime);
        return true;
    };

    // nativeFolder: the folder's native form (ending in "/"), made once for
    // all its entries; empty: each path is converted whole.
    // What was found inside an archive: its members' rows after its own.
    // The lines and counts of members: their archive's listing again (from
    // the cache the walk filled), matched here, handed back in order.
    const auto memberLines = [&](const std::string &winPath, const FoundEntry &entry) {
        if (!m_archives) {
            m_archives = std::make_unique<ArchiveReader>(a.documents, documents ? documents->Cache().Folder()
                                                                                : std::string());
        }
        ArchiveListing listing;
        const bool listed = m_archives->Read(Platform::ToNative(winPath), listing, keepGoing)
                            == ArchiveReader::Outcome::Listed;
        MatchedLines matched(*matcher, nullptr);
        for (const FoundMember &m : entry.archive->Members) {
            auto job = std::make_unique<LineJobs::Job>();
            job->nativePath = MemberPath {winPath, m.Path}.NativeForm();
            const ArchiveMember *found = listed ? ArchiveReader::FindMember(listing, MemberPath::Below(m.Path),
                                                                           ExtractFileName(winPath))
                                                : nullptr;
            job->outcome = found ? matched.OfBytes(found->Data, found->Kind == ArchiveMember::Content::Text, 1,
                                                   a.report == Report::Lines, job->lines, job->count)
                                 : MatchedLines::Outcome::Unreadable;
            lineJobs->AddDone(std::move(job));
        }
    };
    const auto takeMembers = [&](const std::string &winPath, const FoundEntry &entry) {
        if (!entry.archive) {
            return;
        }
        for (const ArchiveFinds::Failure &failure : entry.archive->Failures) {
            noteUnreadable(failure.Path.empty() ? Platform::ToNative(winPath)
                                                : MemberPath {winPath, failure.Path}.NativeForm(),
                           failure.Why);
        }
        cutShort += entry.archive->CutShort;
        if (a.report == Report::Count) {
            // Counted by the walk's workers, as a file's.
            for (const FoundMember &m : entry.archive->Members) {
                if (m.Hits > 0) {
                    out.AddCount(MemberPath {winPath, m.Path}.NativeForm(), m.Hits);
                    ++listed;
                }
            }
            return;
        }
        if (a.report == Report::Lines) {
            memberLines(winPath, entry);
            return;
        }
        for (const FoundMember &m : entry.archive->Members) {
            MemberPath member {winPath, m.Path};
            FindOutput::Row row;
            row.nativePath = member.NativeForm();
            row.name = member.Name();
            row.winPath = member.WinForm();
            row.size = m.Size;
            row.dateText = m.DateText;
            out.AddRow(row);
            ++listed;
        }
    };
    const auto takeOwn = [&](const std::string &folder, const std::string &nativeFolder, FoundEntry &entry) {
        const std::string winPath = folder + entry.rec.Name;
        switch (entry.verdict) {
        case Verdict::Accepted:
            break;
        case Verdict::CutShort:
            ++cutShort;
            return;
        case Verdict::Unreadable:
            noteUnreadable(nativeFolder.empty() ? Platform::ToNative(winPath)
                                                : nativeFolder + Platform::NameToNative(entry.rec.Name),
                           entry.failure);
            return;
        case Verdict::Rejected:
            return;
        case Verdict::Unjudged:
            if (!judgeHere(winPath, entry)) {
                return;
            }
            break;
        }
        FindOutput::Row row;
        row.nativePath = nativeFolder.empty() ? Platform::ToNative(winPath)
                                              : nativeFolder + Platform::NameToNative(entry.rec.Name);
        if (a.report == Report::Rows) {
            row.name = entry.rec.Name;
            row.winPath = winPath;
            row.size = entry.size;
            row.dateText = entry.dateText;
            out.AddRow(row);
            ++listed;
            return;
        }
        if (a.report == Report::Count) {
            int64_t count = entry.hits;
            MatchedLines::Outcome outcome = count > 0 ? MatchedLines::Outcome::Found : MatchedLines::Outcome::None;
            if (count < 0) {
                std::vector<FindOutput::Line> none;
                outcome = counter->Of(row.nativePath, false, none, count, keepGoing);
            }
            switch (outcome) {
            case MatchedLines::Outcome::Found:
                out.AddCount(row.nativePath, count);
                ++listed;
                break;
            case MatchedLines::Outcome::CutShort:
                ++cutShort;
                break;
            case MatchedLines::Outcome::Unreadable:
                noteUnreadable(row.nativePath, counter->Failure());
                break;
            case MatchedLines::Outcome::None:
            case MatchedLines::Outcome::Stopped:
                break;
            }
            return;
        }
        lineJobs->Add(std::move(row.nativePath));
    };
    const auto take = [&](const std::string &folder, const std::string &nativeFolder, FoundEntry &entry) {
        if (!entry.memberOnly) {
            takeOwn(folder, nativeFolder, entry);
        }
        takeMembers(folder + entry.rec.Name, entry);
    };

    // The found files' lines, in the order found, as their threads have them.
    const auto printLines = [&](bool wait) {
        if (!lineJobs) {
            return;
        }
        while (stopSignal() == 0 && !outputGone) {
            // Lines not taken are held in memory: far ahead, the walk waits.
            LineJobs::Job *const job = lineJobs->Front(wait || lineJobs->Waiting() > kLineJobsAhead);
            if (!job) {
                break;
            }
            switch (job->outcome) {
            case MatchedLines::Outcome::Found:
                if (a.report == Report::Lines) {
                    out.AddLines(job->nativePath, job->lines);
                } else {
                    out.AddCount(job->nativePath, job->count);
                }
                ++listed;
                break;
            case MatchedLines::Outcome::CutShort:
                ++cutShort;
                break;
            case MatchedLines::Outcome::Unreadable:
                noteUnreadable(job->nativePath, job->failure);
                break;
            case MatchedLines::Outcome::None:
            case MatchedLines::Outcome::Stopped:
                break;
            }
            lineJobs->Pop();
            if (out.Full()) {
                flush();
            }
        }
    };

    out.Begin();
    for (Group &group : groups) {
        if (stoppedBy != 0 || outputGone) {
            break;
        }
        SearchRequest request;
        request.entries = group.entries;
        request.recurse = group.folders;
        request.filters = filters;
        // A file named on the command line is searched whatever the rules
        // say of its name; they judge what a folder holds.
        if (group.folders) {
            request.rules = rules;
        }
        // Kept past Run after a stop: its workers unwind while the output
        // is finished, and a caller that exits at once need not wait for
        // them (StopLeftovers).
        m_engines.push_back(std::make_unique<SearchEngine>(std::move(request)));
        SearchEngine &engine = *m_engines.back();
        FolderVisit visit;
        for (;;) {
            if ((stoppedBy = stopSignal()) != 0 || outputGone) {
                engine.Stop();
                break;
            }
            const SearchEngine::Next next = engine.Take(visit, 20);
            if (next == SearchEngine::Next::Done) {
                break;
            }
            if (next == SearchEngine::Next::Pending) {
                // Nothing ready: what waits goes out meanwhile.
                printLines(false);
                if (out.Waiting()) {
                    flush();
                }
                continue;
            }
            std::string nativeFolder = Platform::ToNative(visit.folder);
            progress.Show(nativeFolder, listed);
            if (nativeFolder.empty() || nativeFolder.back() != '/') {
                nativeFolder.clear();
            }
            const std::string &name = group.names[visit.entry];
            for (FoundEntry &entry : visit.found) {
                if (!group.folders && entry.rec.Name != name) {
                    continue;
                }
                take(visit.folder, nativeFolder, entry);
                if (stopSignal() != 0) {
                    break;
                }
                if (out.Full()) {
                    flush();
                }
            }
            printLines(false);
            if (out.Full()) {
                flush();
            }
        }
        if (stoppedBy == 0 && !outputGone) {
            m_engines.clear();
        }
    }
    if (stoppedBy == 0 && !outputGone) {
        printLines(true);
    }
    if (stoppedBy == 0) {
        stoppedBy = stopSignal();
    }
    StopLeftovers();
    if (lineJobs) {
        lineJobs->Cancel();
    }
    if (!outputGone) {
        if (outToTerminal) {
            progress.Clear();
        }
        // The document's end also after a stop: what was printed is whole.
        out.End();
    }
    progress.Clear();
    if (out.Status() == FindOutput::State::Failed) {
        Message(errFd, std::string("cannot write the output: ") + std::strerror(out.Error()));
        failed = true;
    }
    for (const UnreadableDocument &d : unreadableList) {
        // One line each: a control byte of a name (a line break among
        // them) is shown as "?".
        std::string shown = d.path;
        for (char &c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                c = '?';
            }
        }
        Message(errFd, shown + ": could not be read (" + ReadFailureText(d.why) + ")");
    }
    if (unreadable > 0) {
        Message(errFd, std::to_string(unreadable)
                           + (unreadable == 1 ? " document could not be read" : " documents could not be read"));
    }
    if (cutShort > 0) {
        Message(errFd, std::to_string(cutShort) + (cutShort == 1 ? " file was cut short" : " files were cut short"));
    }
    if (stoppedBy != 0) {
        return 128 + stoppedBy;
    }
    if (failed) {
        return 2;
    }
    return listed > 0 ? 0 : 1;
}

void FindCommand::StopLeftovers()
{
    for (const std::unique_ptr<SearchEngine> &engine : m_engines) {
        engine->Stop();
    }
    if (m_documents) {
        m_documents->Stop();
    }
    if (m_archives) {
        m_archives->Stop();
    }
    for (const std::unique_ptr<DocumentReader> &reader : m_lineReaders) {
        reader->Stop();
    }
}

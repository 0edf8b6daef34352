// Searching inside archives ("Inside archives", the engine as the command
// line runs it) against `ugrep -z -l -F` (Debian's ugrep), and the repeated
// search (from the archive cache) against the first. Checks that the hit
// lists agree.
//
//   bench_archive_bench --make DIR [N]   N archives (default 200), zip and
//                                        tar.gz by turns, of consecutive
//                                        slices of /usr/include's files
//   bench_archive_bench DIR [--text T] [--rounds N]
//
// The first search of every round starts with an empty cache (a folder of
// the benchmark's own, not the user's); the second follows it at once.
// Warm page cache; compare the ratios, not absolute times.

#include "common/BenchUtil.h"
#include "common/PeerRun.h"
#include "platform/DateTime.h"
#include "platform/MemberPath.h"
#include "platform/Paths.h"
#include "search/ArchiveSearch.h"
#include "search/ContentTest.h"
#include "search/FilterModes.h"
#include "search/SearchEngine.h"

#include <archive.h>
#include <archive_entry.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ftw.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace BenchUtil;

// Shared because nftw gives its callback no user pointer. Collect appends to it, and Make sorts it
// and cuts it into slices.
std::vector<std::string> g_files;

// Called by nftw for each entry. It returns 0 for skipped entries too, since any other value would
// end the walk.
int Collect(const char *path, const struct stat *st, int type, struct FTW *)
{
    // Make walks with FTW_PHYS, so a symbolic link arrives as FTW_SL and is left out. The limit is
    // 1048576 bytes, and a file of exactly that size is already too big.
    if (type == FTW_F && S_ISREG(st->st_mode) && st->st_size < (1 << 20)) {
        g_files.push_back(path);
    }
    return 0;
}

// Gives an empty string for a file that can't be opened, which WriteArchive then stores as an
// empty member.
std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every path in files must start with base and a slash, as the member name is cut out by length
// alone. The handle is freed on both ways out.
bool WriteArchive(const std::string &path, bool zip, const std::vector<std::string> &files, const std::string &base)
{
    struct archive *a = archive_write_new();
    if (zip) {
        archive_write_set_format_zip(a);
    } else {
        // Tar does no compression of its own, so gzip is added as a filter around it. Zip
        // compresses inside the format and needs none.
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
    }
    if (archive_write_open_filename(a, path.c_str()) != ARCHIVE_OK) {
        archive_write_free(a);
        return false;
    }
    for (const std::string &f : files) {
        const std::string data = ReadAll(f);
        struct archive_entry *e = archive_entry_new();
        // With base "/usr/include" (12 characters), "/usr/include/sys/stat.h" is cut at 13 and
        // becomes "sys/stat.h".
        archive_entry_set_pathname(e, f.substr(base.size() + 1).c_str());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // The size comes from the bytes just read and not from stat, so header and data agree even
        // if the file has changed since the walk.
        archive_entry_set_size(e, la_int64_t(data.size()));
        archive_entry_set_mtime(e, 1700000000, 0);
        archive_write_header(a, e);
        archive_write_data(a, data.data(), data.size());
        archive_entry_free(e);
    }
    // Closing writes the end of the archive (for zip, the central directory), so the result is
    // known only here.
    const bool ok = archive_write_close(a) == ARCHIVE_OK;
    archive_write_free(a);
    return ok;
}

int Make(const std::string &dir, int count)
{
    const std::string base = "/usr/include";
    ::nftw(base.c_str(), Collect, 32, FTW_PHYS);
    // nftw reports entries in directory order, which differs between file systems. Sorting makes
    // the slices depend only on the paths.
    std::sort(g_files.begin(), g_files.end());
    ::mkdir(dir.c_str(), 0755);
    // 4500 files for 200 archives give 22 each. With fewer files than archives the division gives
    // 0, which is raised to 1, and the loop stops when the files run out.
    const std::size_t per = std::max<std::size_t>(1, g_files.size() / std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::size_t from = std::size_t(i) * per;
        if (from >= g_files.size()) {
            break;
        }
        const std::vector<std::string> slice(g_files.begin() + long(from),
                                             g_files.begin() + long(std::min(g_files.size(), from + per)));
        // Even numbers become zip, odd ones tar.gz: src000.zip, src001.tar.gz, src002.zip.
        const bool zip = i % 2 == 0;
        char name[64];
        std::snprintf(name, sizeof name, "/src%03d.%s", i, zip ? "zip" : "tar.gz");
        if (!WriteArchive(dir + name, zip, slice, base)) {
            std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), name);
            return 1;
        }
    }
    std::printf("%d archives of %zu files of %s in %s\n", count, g_files.size(), base.c_str(), dir.c_str());
    return 0;
}

// Builds a new engine on each call, so nothing but the folder named by cache carries over from one
// call to the next. The hits are native paths, written so that they can be compared with ugrep's
// lines as plain strings.
std::set<std::string> Travilo(const std::string &dir, const std::string &text, const std::string &cache,
                              SearchEngine::Counts &counts)
{
    SearchRequest request;
    request.entries = {Platform::ToWindows(dir) + "\\*.*"};
    SearchFilters f;
    f.sizeMode = SizeModes().front().caption;
    f.dateMode = DateModes().front().caption;
    f.archives = true;
    Text::MatchOptions options;
    f.content = std::make_shared<const ContentTest>(std::make_shared<const Text::Matcher>(text, options), false,
                                                    cache);
    request.filters = f;
    SearchEngine engine(std::move(request));
    std::set<std::string> hits;
    FolderVisit visit;
    // The same visit object is filled again on every turn, so whatever is needed from it must be
    // copied out before the next Take.
    while (engine.Take(visit, 1000) != SearchEngine::Next::Done) {
        for (const FoundEntry &e : visit.found) {
            // An entry marked memberOnly is not a hit itself, but its members are still collected
            // below. An archive can therefore add its own path, its members' paths, or both.
            if (!e.memberOnly && e.verdict == Verdict::Accepted) {
                hits.insert(Platform::ToNative(visit.folder + e.rec.Name));
            }
            if (e.archive) {
                for (const FoundMember &m : e.archive->Members) {
                    hits.insert(MemberPath {visit.folder + e.rec.Name, m.Path}.NativeForm());
                }
            }
        }
    }
    // Read after Done, so the numbers cover the whole search.
    counts = engine.Stats();
    return hits;
}

std::set<std::string> Lines(const std::string &file)
{
    std::set<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        out.insert(line);
    }
    return out;
}

} // namespace

// Exits with 0 when the hit lists agree, 1 when they differ or a step fails, and 2 for wrong
// usage.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Platform::InitLocale();
    if (argc >= 3 && std::string(argv[1]) == "--make") {
        return Make(argv[2], argc >= 4 ? std::atoi(argv[3]) : 200);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s --make DIR [N] | DIR [--text T] [--rounds N]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::string text = "pthread_mutex_t";
    int rounds = 3;
    // Options are read in pairs. An unknown one is skipped with its value, and a last one without
    // a value is ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--text") {
            text = argv[i + 1];
        } else if (std::string(argv[i]) == "--rounds") {
            // atoi gives 0 for text that is no number. At least one round must run, or the medians
            // and hit lists would be empty.
            rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    // mkdtemp writes the final name over the X's, so this has to be an array that can be modified.
    char cacheTemplate[] = "/tmp/travilo-archive-bench-XXXXXX";
    const std::string cacheRoot = ::mkdtemp(cacheTemplate);
    const std::string out = cacheRoot + "/ugrep.out";

    std::vector<double> peer, first, second;
    std::set<std::string> peerHits, hits;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = Clock::now();
        RunCommand({"ugrep", "-z", "-l", "-F", "-r", text, dir}, out);
        auto t1 = Clock::now();
        peer.push_back(Seconds(t0, t1));
        peerHits = Lines(out);

        // A new name each round (cache0, cache1) gives an empty cache without deleting anything
        // between the timed runs.
        const std::string cache = cacheRoot + "/cache" + std::to_string(r);
        SearchEngine::Counts counts;
        t0 = Clock::now();
        hits = Travilo(dir, text, cache, counts);
        t1 = Clock::now();
        first.push_back(Seconds(t0, t1));
        // Copied now because the next call overwrites counts.
        const uint64_t extracted = counts.extracted;
        t0 = Clock::now();
        const std::set<std::string> again = Travilo(dir, text, cache, counts);
        t1 = Clock::now();
        second.push_back(Seconds(t0, t1));
        // The second time counts as a cached one only if no archive was extracted again, so a
        // single extraction ends the benchmark, as does a different hit list.
        if (again != hits || counts.extracted != 0) {
            std::fprintf(stderr, "the cached search differs (%zu / %zu hits, %llu read again)\n", again.size(),
                         hits.size(), static_cast<unsigned long long>(counts.extracted));
            return 1;
        }
        std::printf("round %d: ugrep %.3f s, first %.3f s (%llu archives read), cached %.3f s (%llu from the cache)\n",
                    r + 1, peer.back(), first.back(), static_cast<unsigned long long>(extracted), second.back(),
                    static_cast<unsigned long long>(counts.cacheHits));
    }
    ::nftw(cacheRoot.c_str(), [](const char *p, const struct stat *, int, struct FTW *) { return ::remove(p); }, 16,
           FTW_DEPTH | FTW_PHYS);
    std::printf("hits: travilo %zu, ugrep %zu, %s\n", hits.size(), peerHits.size(),
                hits == peerHits ? "the same" : "DIFFERENT");
    if (hits != peerHits) {
        int shown = 0;
        for (const std::string &h : hits) {
            // shown goes up only for a path the other side lacks, so at most five are printed. It
            // is reset below to give ugrep's side five of its own.
            if (!peerHits.count(h) && shown++ < 5) {
                std::printf("  only travilo: %s\n", h.c_str());
            }
        }
        shown = 0;
        for (const std::string &h : peerHits) {
            if (!hits.count(h) && shown++ < 5) {
                std::printf("  only ugrep: %s\n", h.c_str());
            }
        }
    }
    // A ratio of two medians: 0.9 s against 0.6 s prints 1.50, and a value below 1 means the first
    // search beat ugrep.
    std::printf("first search / ugrep -z -l -F: %.2f (median of %d)\n", Median(first) / Median(peer), rounds);
    std::printf("cached search / first search:  %.2f\n", Median(second) / Median(first));
    return hits == peerHits ? 0 : 1;
}

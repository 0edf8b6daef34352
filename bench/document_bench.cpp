// Searching inside documents, through the main window's Search command with
// "Inside documents" on, against `pdfgrep -r -l -F` (Debian's pdfgrep, which
// reads PDFs with the same poppler library), and the repeated search (from
// the cache) against the first. Checks that the hit lists agree.
//
//   bench_document_bench --make DIR [N]   N multi-page PDFs (QPdfWriter), N ODT
//                                         and N DOCX files (default 300 each)
//   bench_document_bench DIR [--text T] [--rounds N]
//   bench_document_bench --peers DIR [--text T] [--rounds N]
//                                         any folder (/usr/share/doc): "Inside
//                                         documents" off, on from an empty
//                                         cache, on again, against
//                                         `ugrep -z -l -r -F` and `rg -z -l -F`
//
// The first search of every round starts with an empty cache (a folder of
// the benchmark's own, not the user's); the second follows it at once.
// Warm page cache; compare the ratios, not absolute times.

#include "DocumentFiles.h"
#include "common/BenchUtil.h"
#include "common/PeerRun.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "controls/AdvStringGrid.h"
#include "search/DocumentCache.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <random>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using namespace BenchUtil;

// Paragraphs plants it and main searches for it by default. None of its words is in the filler
// list, so random text can't produce it by chance.
const char kNeedle[] = "Travilo benchmark needle";

// Every fifth document holds the needle, on its last page or paragraph.
std::vector<std::string> Paragraphs(std::mt19937 &random, int count, bool needle)
{
    static const char *words[] = {"file", "finder", "search", "drive", "folder", "text", "document",
                                  "window", "grid", "status", "light", "viewer", "export", "size",
                                  "date", "mask", "result", "table", "column", "red", "green"};
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int w = 0; w < 9; ++w) {
            // The two sizeof values give the number of words, 21, so the list can grow without a
            // change here. The modulo keeps the index between 0 and 20.
            line += std::string(w ? " " : "") + words[random() % (sizeof words / sizeof *words)];
        }
        lines.push_back(line);
    }
    if (needle) {
        // Needs count to be at least 1, as back() has no meaning on an empty list. The callers
        // pass 30 and 150.
        lines.back() += std::string(" ") + kNeedle;
    }
    return lines;
}

// A file that can't be opened leaves the stream failed, so the result is false and Make stops.
bool WriteFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

int Make(const std::string &dir, int n)
{
    // The fixed seed gives the same text on every run. One generator serves all documents in turn,
    // so an added or reordered Paragraphs call changes the text of everything after it.
    std::mt19937 random(17);
    // The empty name comes first because the folder itself must exist before its subfolders. An
    // mkdir that fails because the folder is already there does no harm, and any other failure
    // shows up in WriteFile.
    for (const char *sub : {"", "/pdf", "/odt", "/docx"}) {
        mkdir((dir + sub).c_str(), 0755);
    }
    for (int i = 0; i < n; ++i) {
        // Document 0 always holds the needle, so even N = 1 gives a hit. With N = 300, numbers 0,
        // 5 up to 295 make 60 per format and 180 in all.
        const bool needle = i % 5 == 0;
        const std::string name = "doc" + std::to_string(i);
        QStringList pages;
        for (int p = 0; p < 6; ++p) {
            // Only page index 5, the last of six, gets the needle, so a search has to read the
            // whole PDF to find it.
            const std::vector<std::string> lines = Paragraphs(random, 30, needle && p == 5);
            std::string page;
            for (const std::string &l : lines) {
                page += l + "\n";
            }
            pages << QString::fromStdString(page);
        }
        std::string odt, docx;
        // ODT and DOCX share the same paragraphs. They go into the XML without escaping, which
        // works because the words and the needle are plain letters and spaces; a needle with & or
        // < would need escaping.
        for (const std::string &l : Paragraphs(random, 150, needle)) {
            odt += "<text:p>" + l + "</text:p>";
            docx += "<w:p><w:r><w:t>" + l + "</w:t></w:r></w:p>";
        }
        if (!WriteFile(dir + "/pdf/" + name + ".pdf", PdfBytes(pages))
            || !WriteFile(dir + "/odt/" + name + ".odt", OdtBytes(odt))
            || !WriteFile(dir + "/docx/" + name + ".docx", DocxBytes(docx))) {
            std::fprintf(stderr, "cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    std::printf("made %d PDFs (6 pages), %d ODT, %d DOCX in %s; every fifth holds \"%s\"\n", n, n, n,
                dir.c_str(), kNeedle);
    return 0;
}

// remove() handles both files and empty folders. A failure returns a value other than 0, which
// ends the walk.
int RemoveEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path);
}

// FTW_DEPTH visits the contents before their folder, which must be empty to be removed. FTW_PHYS
// removes a symbolic link itself and does not follow it. For a missing folder nftw just fails, so
// calling this before a cache exists is harmless.
void RemoveTree(const std::string &dir)
{
    nftw(dir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Runs a command with its output in a regular file; its lines, sorted.
std::set<std::string> RunLines(const std::vector<std::string> &args, const std::string &outFile)
{
    const std::vector<std::string> lines = PeerLines(args, outFile);
    return {lines.begin(), lines.end()};
}

// Fills in the form's fields, clicks the button and reads the grid at once, so the click must not
// return before the search is done. The measured time therefore includes filling the grid and
// reading it back.
std::set<std::string> WindowSearch(TForm1 *f, const std::string &winDir, const std::string &text,
                                   bool documents = true)
{
    f->SetLocationText(winDir);
    f->SearchMode = "Folder";
    f->ComboBox2->setEditText(QStringLiteral("*.*"));
    f->Edit3->setText(Platform::ToQString(text));
    f->InsideDocuments1->setChecked(documents);
    f->Button3->click();
    std::set<std::string> hits;
    // Reading starts at row 1, with the path in column 1. Rows without a path are passed over, so
    // they don't become an empty hit.
    for (int row = 1; row < f->AdvStringGrid1->RowCount(); ++row) {
        const std::string path = f->AdvStringGrid1->Cells(1, row);
        if (!path.empty()) {
            // Back to native form, to match the peers' lines. Both sides are given the resolved
            // folder, so their paths begin alike.
            hits.insert(Platform::ToNative(path));
        }
    }
    return hits;
}

// Needs a "pdf" folder inside dir, as Make creates it: pdfgrep is compared on that folder only,
// and the cache on the whole of dir. Returns 1 when a folder is missing, and 2 when lists differ
// or the PDF search finds nothing.
int Compare(const std::string &dir, const std::string &text, int rounds)
{
    std::string real, winAll, realPdf, winPdf;
    if (!WindowsFolderOf(dir, real, winAll) || !WindowsFolderOf(dir + "/pdf", realPdf, winPdf)) {
        return 1;
    }
    const std::string cache = "/tmp/travilo-docbench-cache-" + std::to_string(getuid());
    // Set before the forms are made, so that whatever they read from it is already the benchmark's
    // folder. RemoveTree deletes that folder whole, so it must never be the user's own cache.
    qputenv("XDG_CACHE_HOME", cache.c_str());
    const std::string out = "/tmp/travilo-docbench-out-" + std::to_string(getuid()) + ".txt";
    TFormSet forms;
    QCoreApplication::processEvents();

    // Warm-up: the page cache, poppler's fonts, the code paths.
    RunLines({"pdfgrep", "-r", "-l", "-F", text, realPdf}, out);
    WindowSearch(Form1, winPdf, text);

    std::vector<double> peer, firstPdf, firstAll, secondAll, ratioPeer, ratioCached;
    bool same = true;
    size_t pdfHits = 0, allHits = 0;
    for (int round = 0; round < rounds; ++round) {
        // pdfgrep and the first search over the PDFs, alternating who goes first.
        double tPeer = 0, tFirst = 0;
        std::set<std::string> peerHits, ourHits;
        for (int k = 0; k < 2; ++k) {
            // In round 0 pdfgrep runs at k = 0 and the window at k = 1; in round 1 the sum is odd
            // at k = 0, so the window goes first.
            const bool peerNow = (k + round) % 2 == 0;
            if (!peerNow) {
                // The warm-up or the round before has filled the cache. It is cleared before t0,
                // so the deletion isn't timed.
                RemoveTree(cache);
            }
            const auto t0 = Clock::now();
            if (peerNow) {
                peerHits = RunLines({"pdfgrep", "-r", "-l", "-F", text, realPdf}, out);
                tPeer = Seconds(t0, Clock::now());
            } else {
                ourHits = WindowSearch(Form1, winPdf, text);
                tFirst = Seconds(t0, Clock::now());
            }
        }
        // Two empty lists would also be equal, so a text that finds nothing counts as a failure.
        // Once false, same stays false for the remaining rounds.
        same = same && peerHits == ourHits && !ourHits.empty();
        pdfHits = ourHits.size();
        // The whole corpus: first from an empty cache, then again.
        RemoveTree(cache);
        auto t0 = Clock::now();
        // The cache was cleared once more just above, because the PDF search has already stored
        // part of this corpus.
        const std::set<std::string> first = WindowSearch(Form1, winAll, text);
        const double tAll = Seconds(t0, Clock::now());
        t0 = Clock::now();
        // Nothing may clear the cache between these two searches, since this one measures what the
        // first left there.
        const std::set<std::string> second = WindowSearch(Form1, winAll, text);
        const double tSecond = Seconds(t0, Clock::now());
        same = same && first == second;
        allHits = first.size();

        peer.push_back(tPeer);
        firstPdf.push_back(tFirst);
        firstAll.push_back(tAll);
        secondAll.push_back(tSecond);
        // Each ratio pairs times of one round, so a slow spell of the machine weighs on both. The
        // median of these is not the ratio of the medians: first times 2, 3, 4 against 4, 2, 5
        // give 0.5, 1.5, 0.8 and so 0.8, not 3 / 4.
        ratioPeer.push_back(tFirst / tPeer);
        ratioCached.push_back(tSecond / tAll);
        std::printf("  round %d: PDFs: pdfgrep %.2f s, first search %.2f s; all: first %.2f s, cached %.2f s\n",
                    round + 1, tPeer, tFirst, tAll, tSecond);
        std::fflush(stdout);
    }
    RemoveTree(cache);
    std::printf("median: pdfgrep -r %.3f s, first search (PDFs) %.3f s, first search (all) %.3f s, "
                "second (cached) %.3f s\n"
                "  first / pdfgrep -r %.3f   second / first %.3f   hits: %zu PDFs (pdfgrep agrees: %s), %zu in all\n",
                Median(peer), Median(firstPdf), Median(firstAll), Median(secondAll), Median(ratioPeer),
                Median(ratioCached), pdfHits, same ? "yes" : "NO", allHits);
    return same ? 0 : 2;
}

// A folder of any files against the tools that read compressed files: the
// times of "Inside documents" off, on from an empty cache and on again.
int ComparePeers(const std::string &dir, const std::string &text, int rounds)
{
    std::string real, win;
    if (!WindowsFolderOf(dir, real, win)) {
        return 1;
    }
    const std::string cache = "/tmp/travilo-docbench-cache-" + std::to_string(getuid());
    qputenv("XDG_CACHE_HOME", cache.c_str());
    const std::string out = "/tmp/travilo-docbench-out-" + std::to_string(getuid()) + ".txt";
    TFormSet forms;
    QCoreApplication::processEvents();
    // Untimed runs that bring the files into the page cache, so that the first timed command isn't
    // the one to pay for the disk.
    RunLines({"ugrep", "-z", "-l", "-r", "-F", text, real}, out);
    WindowSearch(Form1, win, text, false);
    std::vector<double> ug, rg, off, first, again, ratioFirst, ratioAgain;
    size_t hitsOff = 0, hitsOn = 0, hitsUgrep = 0, hitsRg = 0, cacheBytes = 0;
    bool same = true;
    for (int round = 0; round < rounds; ++round) {
        auto t0 = Clock::now();
        const std::set<std::string> u = RunLines({"ugrep", "-z", "-l", "-r", "-F", text, real}, out);
        ug.push_back(Seconds(t0, Clock::now()));
        t0 = Clock::now();
        // rg walks folders without being told to, hence no -r. It skips hidden and ignored files
        // by default, so its hits can be fewer than ugrep's.
        const std::set<std::string> r = RunLines({"rg", "-z", "-l", "-F", text, real}, out);
        rg.push_back(Seconds(t0, Clock::now()));
        t0 = Clock::now();
        const std::set<std::string> o = WindowSearch(Form1, win, text, false);
        off.push_back(Seconds(t0, Clock::now()));
        // Only the search with documents on for the first time must start empty, so the clearing
        // stands right before it and outside its time.
        RemoveTree(cache);
        t0 = Clock::now();
        const std::set<std::string> f1 = WindowSearch(Form1, win, text, true);
        first.push_back(Seconds(t0, Clock::now()));
        t0 = Clock::now();
        const std::set<std::string> f2 = WindowSearch(Form1, win, text, true);
        again.push_back(Seconds(t0, Clock::now()));
        // Only the two searches with documents on must agree. The tools read different kinds of
        // files, so their hit counts are printed but not judged.
        same = same && f1 == f2;
        hitsOff = o.size();
        hitsOn = f1.size();
        hitsUgrep = u.size();
        hitsRg = r.size();
        // Measured while the cache still exists, as the next round or the end removes it. The path
        // below XDG_CACHE_HOME must stay the one the program writes to, or the size printed would
        // not be that of its cache.
        cacheBytes = size_t(DocumentCache(cache + "/travilo/documents").TotalBytes());
        ratioFirst.push_back(first.back() / ug.back());
        // Compares with the search that has documents off: 1.0 would mean that reading from the
        // cache costs nothing extra.
        ratioAgain.push_back(again.back() / off.back());
        std::printf("  round %d: ugrep -z %.2f s, rg -z %.2f s, off %.2f s, on first %.2f s, on again %.2f s\n",
                    round + 1, ug.back(), rg.back(), off.back(), first.back(), again.back());
        std::fflush(stdout);
    }
    RemoveTree(cache);
    std::printf("median: ugrep -z -l %.3f s, rg -z -l %.3f s, documents off %.3f s, on first %.3f s, "
                "on again %.3f s\n"
                "  first / ugrep -z %.3f   again / off %.3f   hits: off %zu, on %zu, ugrep %zu, rg %zu; "
                "cache %.1f MB; first and again agree: %s\n",
                Median(ug), Median(rg), Median(off), Median(first), Median(again), Median(ratioFirst),
                Median(ratioAgain), hitsOff, hitsOn, hitsUgrep, hitsRg, double(cacheBytes) / 1e6,
                same ? "yes" : "NO");
    return same ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenQt();
    QApplication app(argc, argv);
    Platform::InitLocale();
    Platform::SetApplicationTitle("Travilo V1.0");

    std::string dir, text = kNeedle;
    int rounds = 5;
    bool peers = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Acts at once and returns, so options after DIR and N are not looked at.
        if (a == "--make" && i + 1 < argc) {
            const std::string target = argv[++i];
            const int n = i + 1 < argc ? std::max(1, std::atoi(argv[++i])) : 300;
            return Make(target, n);
        } else if (a == "--text" && i + 1 < argc) {
            text = argv[++i];
        } else if (a == "--peers") {
            peers = true;
        } else if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (!a.empty() && a[0] != '-') {
            dir = a;
        } else {
            std::fprintf(stderr, "usage: %s --make DIR [N] | DIR [--text T] [--rounds N]\n", argv[0]);
            return 2;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: %s --make DIR [N] | DIR [--text T] [--rounds N]\n", argv[0]);
        return 2;
    }
    // The text and the rounds mean the same in both modes, but only Compare needs the "pdf"
    // subfolder; the peers mode takes any folder.
    return peers ? ComparePeers(dir, text, rounds) : Compare(dir, text, rounds);
}

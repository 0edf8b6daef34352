/*
 * Times the search engine on one folder, three rounds in a single process, printing a line per
 * round. Each round builds a fresh request, moves it into its own engine and drains that engine
 * through Take until Done, tallying as it goes. Later rounds may therefore run on warm file system
 * caches.
 */
#include "platform/Paths.h"
#include "search/ContentTest.h"
#include "search/SearchEngine.h"
#include "platform/Drives.h"
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include "text/Matcher.h"
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Platform::InitLocale();
    std::string dir = argv[1];
    std::string text = argc > 2 ? argv[2] : "";
    // A missing or non-numeric count becomes 0; the report prints e.Threads(), not this value.
    int threads = argc > 3 ? atoi(argv[3]) : 0;
    for (int round = 0; round < 3; ++round) {
        SearchRequest r;
        r.entries = {Platform::ToWindows(dir) + "\\*.*"};
        r.threads = threads;
        r.filters.emplace();
        r.filters->sizeMode = "Include all";
        r.filters->dateMode = "Include all";
        Text::MatchOptions o;
        const char *m = getenv("MODE");
        // Letters combine in any order: "iw" ignores case and wants whole words.
        if (m && strchr(m, 'i')) o.MatchCase = false;
        if (m && strchr(m, 'w')) o.WholeWord = true;
        if (m && strchr(m, 'e')) o.RegularExpression = true;
        if (!text.empty()) r.filters->content = std::make_shared<const ContentTest>(std::make_shared<const Text::Matcher>(text, o));
        // Started after the matcher is built, so its construction is not timed, but the engine's
        // is.
        auto t0 = std::chrono::steady_clock::now();
        SearchEngine e(std::move(r));
        FolderVisit v;
        long hits = 0, entries = 0, visits = 0;
        double waitMs = 0;
        for (;;) {
            auto w0 = std::chrono::steady_clock::now();
            auto n = e.Take(v, 100);
            // Added before the result is tested, so Pending and the final Done count as waiting
            // too.
            waitMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
            if (n == SearchEngine::Next::Done) break;
            if (n == SearchEngine::Next::Pending) continue;
            ++visits;
            for (auto &f : v.found) { ++entries; hits += f.verdict == Verdict::Accepted; }
        }
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        auto c = e.Stats();
        std::printf("%.3f s  hits %ld entries %ld visits %ld  taker waited %.0f ms  parts %lu peak %zu threads %d\n", s, hits, entries, visits, waitMs, (unsigned long)c.parts, c.peakBuffered, e.Threads());
    }
}

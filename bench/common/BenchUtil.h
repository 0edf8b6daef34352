#pragma once

// What the benchmarks share. Every bench/*.cpp is a program of its own, so
// all of it is inline here.

#include "platform/DateTime.h"
#include "platform/Integers.h"
#include "search/ContentTest.h"
#include "search/FileFind.h"
#include "search/FilterModes.h"
#include "search/MapTextfile.h"
#include "search/SearchRun.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace BenchUtil {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// 0 for no values.
inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// User + system time: on a busy machine it varies far less than wall time.
inline double CpuSeconds(const struct rusage &u)
{
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline double SelfCpuSeconds()
{
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return CpuSeconds(u);
}

// Qt without a display; call before the application object is made.
inline void UseOffscreenQt()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        // Private to the user (0700), as Qt wants it.
        const std::string runtime = "/tmp/travilo-bench-runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    }
}

// The engine as the Search command drives it, without the window: walk with
// mask "*.*", size and date probes and tests ("Include all"), content test,
// the row texts; an empty text is a search by name alone, which lists every
// regular file. onHit(path) for each accepted file (Windows form); returns
// the number of entries walked. allThreads false runs the engine on one
// thread, else on every processor.
template <class OnHit>
long RunEngineAsTheCommand(const std::string &winDir, const std::string &text, OnHit onHit,
                           bool allThreads = true)
{
    TFileSearch search;
    search.Threads = allThreads ? 0 : 1;
    long entries = 0;
    int64_t foundBytes = 0;
    std::vector<std::string> row(4);
    std::string statusPanel;
    const TDateTime picker1 = Date() + EncodeTime(14, 26, 25);
    const TDateTime picker2 = Date() + 1 + EncodeTime(14, 26, 45);
    search.OnChangeFolder = [&](const std::string &folder, TSearchRec) { statusPanel = folder; };
    search.OnFileFind = [&](const std::string &folder, TSearchRec info) {
        ++entries;
        const std::string p = folder + info.Name;
        const int64_t second = SizeBoundBytes(StrToInt("0"));
        const int64_t first = SizeBoundBytes(StrToInt("0"));
        if (!SizeFilterAccepts(SizeModes().front().caption, GetFileSizeBytes(p), first, second)) {
            return;
        }
        if (!DateFilterAccepts(DateModes().front().caption, StrToDate(GetFileDateText(p)), picker1, picker2)) {
            return;
        }
        // An empty text lists every regular file that passed (no contents).
        if (text.empty() ? GetFileSizeBytes(p) < 0 : !FileContainsText(p, text)) {
            return;
        }
        row[0] = info.Name;
        row[1] = p;
        row[2] = IntToStr(GetFileSizeBytes(p));
        row[3] = GetFileDateText(p);
        foundBytes += GetFileSizeBytes(p);
        onHit(row[1]);
    };
    search.SetSearchFile(winDir + "\\*.*");
    search.Execute();
    return entries;
}

} // namespace BenchUtil

#include "search/SearchRun.h"

#include "search/FilterModes.h"
#include "search/ProbeCache.h"

#include <cmath>

bool SizeFilterAccepts(const std::string &mode, int64_t size, int64_t first, int64_t second)
{
    return ModeAccepts(SizeModes(), mode, size, first, second);
}

bool DateFilterAccepts(const std::string &mode, TDateTime file, TDateTime first, TDateTime second)
{
    return ModeAccepts(DateModes(), mode, file, first, second);
}

int64_t GetFileSizeBytes(const std::string &path)
{
    ProbeCache::Info info;
    if (!ProbeCache::Stat(path, info)) {
        return -1;
    }
    return info.size;
}

namespace {

// A walk formats the date of every entry, and most entries of a tree share a
// few days: the last day's text is kept, with the format it was made in.
std::string DayText(TDateTime when)
{
    if (!std::isfinite(when)) {
        return DateToStr(when);
    }
    struct Last {
        double day = -1e300;
        std::string format;
        std::string text;
    };
    thread_local Last last;
    // The day DateToStr shows: a time within half a millisecond of midnight
    // rounds up to the next one.
    const double day = std::floor(when + 0.5 / 86400000.0);
    const std::string &format = Platform::ShortDateFormat();
    if (day != last.day || format != last.format) {
        last.text = DateToStr(when);
        last.day = day;
        last.format = format;
    }
    return last.text;
}

} // namespace

std::string GetFileDateText(const std::string &path)
{
    ProbeCache::Info info;
    if (!ProbeCache::Stat(path, info)) {
        return DateToStr(Date());
    }
    return DayText(info.mtime);
}

TDateTime GetFileDateTime(const std::string &path)
{
    ProbeCache::Info info;
    if (!ProbeCache::Stat(path, info)) {
        return Now();
    }
    return info.mtime;
}

bool IsListableFile(const std::string &path)
{
    ProbeCache::Info info;
    return ProbeCache::Stat(path, info);
}

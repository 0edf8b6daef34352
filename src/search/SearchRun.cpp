#include "search/SearchRun.h"

#include "search/ProbeCache.h"

bool SizeFilterAccepts(const std::string &mode, int64_t size, int64_t first, int64_t second)
{
    if (mode == "Include all") {
        return true;
    }
    if (mode == "Greather than") {
        return size > first;
    }
    if (mode == "Less than") {
        return size < first;
    }
    if (mode == "Between") {
        return first < size && size < second;
    }
    // The mode labels only ever hold the captions above; anything else names
    // no test that could pass.
    return false;
}

bool DateFilterAccepts(const std::string &mode, TDateTime file, TDateTime first, TDateTime second)
{
    if (mode == "Include all") {
        return true;
    }
    if (mode == "After") {
        return file > first;
    }
    if (mode == "Before") {
        return file < first;
    }
    if (mode == "Between") {
        return file > first && file < second;
    }
    return false;
}

int64_t GetFileSizeBytes(const std::string &path)
{
    ProbeCache::Info info;
    if (!ProbeCache::Stat(path, info)) {
        return -1;
    }
    return info.size;
}

std::string GetFileDateText(const std::string &path)
{
    ProbeCache::Info info;
    if (!ProbeCache::Stat(path, info)) {
        return DateToStr(Date());
    }
    return DateToStr(info.mtime);
}

bool IsListableFile(const std::string &path)
{
    ProbeCache::Info info;
    return ProbeCache::Stat(path, info);
}

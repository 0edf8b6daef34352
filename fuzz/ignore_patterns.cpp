// IgnorePatterns over any file text and any path: no crash, no hang, and the
// verdicts git's rules give whatever came before: a last line "*" ignores
// every entry, a last line "!*" keeps it; a pattern without "/" decides on
// the entry's name alone, wherever the entry lies; each component's
// wildcard agrees with fnmatch(3) (for short texts without the bracket
// forms only fnmatch knows). Input: file text, a NUL byte, a path.
#include "FuzzCheck.h"

#include "search/IgnorePatterns.h"

#include <cstdint>
#include <fnmatch.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096) {
        return 0;
    }
    const std::string input(reinterpret_cast<const char *>(data), size);
    const size_t cut = input.find('\0');
    const std::string text = input.substr(0, cut);
    std::string path = cut == std::string::npos ? std::string("x") : input.substr(cut + 1);
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\0') != std::string::npos
        || path.find("//") != std::string::npos) {
        return 0;
    }
    const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    for (const bool folder : {false, true}) {
        const IgnorePatterns patterns(text);
        const IgnorePatterns::Match m = patterns.Test(path, name, folder);
        FUZZ_CHECK(m == IgnorePatterns(text).Test(path, name, folder));
        FUZZ_CHECK(IgnorePatterns(text + "\n*").Test(path, name, folder) == IgnorePatterns::Match::Ignored);
        FUZZ_CHECK(IgnorePatterns(text + "\n!*").Test(path, name, folder) == IgnorePatterns::Match::Kept);
        // A name pattern: the folders above do not matter.
        FUZZ_CHECK(IgnorePatterns(text + "\n!" + name).Test(path, name, folder) == IgnorePatterns::Match::Kept
                   || name.find_first_of("*?[\\!# \t\n\r") != std::string::npos);
    }
    // One line, one component: the wildcard as fnmatch reads it.
    if (text.size() <= 40 && name.size() <= 40 && text.find_first_of("/\n\r") == std::string::npos && !text.empty()
        && text.front() != '#' && text.front() != '!' && text.back() != ' ' && text.back() != '\t'
        && text.back() != '\\' && text.find("[=") == std::string::npos && text.find("[.") == std::string::npos
        && text.find("[:") == std::string::npos && name.find('\0') == std::string::npos) {
        const bool want = ::fnmatch(text.c_str(), name.c_str(), 0) == 0;
        const bool got = IgnorePatterns(text).Test(name, name, false) == IgnorePatterns::Match::Ignored;
        if (got != want) {
            std::fprintf(stderr, "pattern \"%s\" name \"%s\": %d, fnmatch %d\n", text.c_str(), name.c_str(), int(got),
                         int(want));
        }
        FUZZ_CHECK(got == want);
    }
    return 0;
}

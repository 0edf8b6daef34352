#pragma once

#include <string>
#include <string_view>
#include <vector>

// The patterns of one ignore file (.gitignore, .ignore, .git/info/exclude)
// read the way git reads them: a "#" line is a comment, trailing blanks go
// unless escaped, "!" takes back what an earlier pattern ignored, a trailing
// "/" matches folders only, a "/" at the start or in the middle anchors the
// pattern to the file's folder (else it matches a name at any depth), and
// "**" as a whole component matches any number of folders. Within a
// component "*", "?", "[...]" and "\" are fnmatch(3)'s, matched with regard
// to case as git does on Linux.
class IgnorePatterns
{
public:
    enum class Match { None, Ignored, Kept };

    IgnorePatterns() = default;
    explicit IgnorePatterns(std::string_view text);

    bool Empty() const { return m_patterns.empty(); }
    std::size_t Size() const { return m_patterns.size(); }

    // `path`: relative to the file's folder, components joined by "/", no
    // leading "/"; `name` its last component. The last pattern that matches
    // decides.
    Match Test(std::string_view path, std::string_view name, bool folder) const;

private:
    enum class Kind { Literal, Suffix, Wild, Path };
    struct Pattern {
        std::string text;                    // a single component (Literal, Suffix, Wild)
        std::vector<std::string> components; // Path: "**" for any number of folders
        Kind kind = Kind::Wild;
        bool negated = false;
        bool foldersOnly = false;
    };
    static bool MatchComponents(const std::vector<std::string> &pattern, const std::vector<std::string_view> &path);
    std::vector<Pattern> m_patterns;
};

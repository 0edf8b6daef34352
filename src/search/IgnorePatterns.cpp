/*
 * Reads the text of an ignore file into patterns and tests paths against them. The constructor
 * sorts each line into a kind: the three kinds for a single component compare only the name, the
 * cheap ones without fnmatch, while a pattern with an inner or leading slash is matched component
 * by component against the whole path. Test goes through the patterns from last to first, so the
 * first hit it meets is the one that decides.
 */
#include "search/IgnorePatterns.h"

#include <fnmatch.h>

namespace {

bool HasWildcard(std::string_view s)
{
    // The backslash counts as well: an escaped character has to go through fnmatch to lose its
    // backslash.
    return s.find_first_of("*?[\\") != std::string_view::npos;
}

// One component against a wildcard pattern, as fnmatch(3) reads it (which
// wants both NUL-terminated: a component is cut out of a longer path).
bool Wildcard(const std::string &pattern, std::string_view text)
{
    // The buffer is kept per thread, so that a test seldom allocates and threads do not share it.
    thread_local std::string scratch;
    scratch.assign(text.data(), text.size());
    // Without flags "*" also matches a leading dot, so "*" covers ".config".
    return ::fnmatch(pattern.c_str(), scratch.c_str(), 0) == 0;
}

} // namespace

IgnorePatterns::IgnorePatterns(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A name that begins with "#" is written "\#name"; the backslash makes it a wildcard
        // pattern, and fnmatch reads "\#" as "#".
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Trailing blanks go, one escaped by a backslash stays.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
            std::size_t slashes = 0;
            for (std::size_t i = line.size() - 1; i > 0 && line[i - 1] == '\\'; --i) {
                ++slashes;
            }
            if (slashes % 2 == 1) {
                break;
            }
            line.remove_suffix(1);
        }
        Pattern p;
        if (!line.empty() && line.front() == '!') {
            p.negated = true;
            line.remove_prefix(1);
        }
        // The slash goes before the test for inner slashes below, so "build/" still matches a
        // folder of that name at any depth.
        if (!line.empty() && line.back() == '/') {
            p.foldersOnly = true;
            while (!line.empty() && line.back() == '/') {
                line.remove_suffix(1);
            }
        }
        if (line.empty()) {
            continue;
        }
        if (line.find('/') == std::string_view::npos) {
            p.text.assign(line);
            if (!HasWildcard(line)) {
                p.kind = Kind::Literal;
            } else if (line.size() > 1 && line.front() == '*' && !HasWildcard(line.substr(1))) {
                p.kind = Kind::Suffix;
                p.text.erase(0, 1);
            } else {
                p.kind = Kind::Wild;
            }
        } else {
            p.kind = Kind::Path;
            // The leading slash has done its work by choosing Path: "/build" becomes the single
            // component "build", which matches only directly in the file's folder.
            if (line.front() == '/') {
                line.remove_prefix(1);
            }
            std::size_t from = 0;
            while (from <= line.size()) {
                std::size_t slash = line.find('/', from);
                if (slash == std::string_view::npos) {
                    slash = line.size();
                }
                const std::string_view piece = line.substr(from, slash - from);
                // "a//b" is "a/b"; two "**" in a row are one.
                if (!piece.empty() && !(piece == "**" && !p.components.empty() && p.components.back() == "**")) {
                    p.components.emplace_back(piece);
                }
                from = slash + 1;
            }
            if (p.components.empty()) {
                continue;
            }
        }
        m_patterns.push_back(std::move(p));
    }
}

bool IgnorePatterns::MatchComponents(const std::vector<std::string> &pattern,
                                     const std::vector<std::string_view> &path)
{
    // ok[i][j]: pattern components from i on match path components from j
    // on. A table rather than a search: "**" after "**" after ... cannot
    // make the time grow faster than the product of the counts.
    const std::size_t P = pattern.size();
    const std::size_t Q = path.size();
    std::vector<char> next(Q + 1, 0), row(Q + 1, 0);
    // Past the last pattern component only the end of the path matches.
    next[Q] = 1;
    for (std::size_t i = P; i-- > 0;) {
        if (pattern[i] == "**") {
            if (i + 1 == P) {
                // "a/**": everything inside a, not a itself.
                for (std::size_t j = 0; j <= Q; ++j) {
                    row[j] = j < Q;
                }
            } else {
                row[Q] = next[Q];
                for (std::size_t j = Q; j-- > 0;) {
                    row[j] = next[j] || row[j + 1];
                }
            }
        } else {
            // A plain component needs something to match. The cell must be set each time, as row
            // still holds older values after the swap.
            row[Q] = 0;
            for (std::size_t j = 0; j < Q; ++j) {
                // fnmatch is called only where the rest of the path already matches.
                row[j] = next[j + 1] && Wildcard(pattern[i], path[j]);
            }
        }
        row.swap(next);
    }
    return next[0] != 0;
}

// Looks at the given path alone, not at the folders above it: "build/" ignores the folder build
// but gives None for the file build/x. With "*.log" followed by "!keep.log", keep.log is Kept and
// a.log Ignored.
IgnorePatterns::Match IgnorePatterns::Test(std::string_view path, std::string_view name, bool folder) const
{
    std::vector<std::string_view> components;
    for (auto it = m_patterns.rbegin(); it != m_patterns.rend(); ++it) {
        const Pattern &p = *it;
        if (p.foldersOnly && !folder) {
            continue;
        }
        bool hit = false;
        switch (p.kind) {
        case Kind::Literal:
            hit = name == p.text;
            break;
        case Kind::Suffix:
            hit = name.size() >= p.text.size() && name.substr(name.size() - p.text.size()) == p.text;
            break;
        case Kind::Wild:
            hit = Wildcard(p.text, name);
            break;
        case Kind::Path:
            // The path is split once, when the first Path pattern needs it. Even an empty path
            // gives one component, so an empty list means not split yet.
            if (components.empty()) {
                std::size_t from = 0;
                while (from <= path.size()) {
                    std::size_t slash = path.find('/', from);
                    if (slash == std::string_view::npos) {
                        slash = path.size();
                    }
                    components.push_back(path.substr(from, slash - from));
                    from = slash + 1;
                }
            }
            hit = MatchComponents(p.components, components);
            break;
        }
        if (hit) {
            return p.negated ? Match::Kept : Match::Ignored;
        }
    }
    return Match::None;
}

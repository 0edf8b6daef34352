#pragma once

#include "text/ByteSearch.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Text {

// How the find text is looked for. The defaults are the plain, exact byte
// comparison.
struct MatchOptions {
    bool MatchCase = true;
    bool WholeWord = false;
    bool RegularExpression = false;
    bool AnyEncoding = false;

    bool operator==(const MatchOptions &) const = default;
};

enum class MatchOutcome { NoMatch, Match, CutShort };

// A found stretch of bytes, [Start, End).
struct ByteRange {
    std::size_t Start = 0;
    std::size_t End = 0;

    bool operator==(const ByteRange &) const = default;
};

// "Where does this text occur": one object built from the find text and the
// options, used by the content test and by the viewer alike.
//
// Built once, then only read: every const member may be called from many
// threads at once (the PCRE2 match data is kept per thread).
//
// What is matched:
// - exact (the defaults): the text's bytes, byte for byte;
// - match case off: Unicode simple case folding over UTF-8 text, ASCII
//   letters in any bytes; a text that is not UTF-8 folds ASCII letters only;
// - whole word: the characters next to a match are no word characters
//   (letters, digits, "_") or the text's start or end;
// - regular expression: PCRE2 (Perl syntax), "^"/"$" at every line, "." not
//   across a line end, stray bytes never stop a match; match and depth limits
//   cut a runaway pattern short;
// - any encoding: the bytes are read in the one encoding EncodingOf gives
//   them (FileEncoding.h): UTF-8 as they are, UTF-16 and code page 1252
//   decoded, for the literal text and the regular expression alike; ranges
//   found are byte ranges of the undecoded bytes.
class Matcher
{
public:
    Matcher(std::string_view findText, MatchOptions options = {});
    ~Matcher();
    Matcher(const Matcher &) = delete;
    Matcher &operator=(const Matcher &) = delete;

    const std::string &FindText() const { return m_text; }
    const MatchOptions &Options() const { return m_options; }
    // No find text: a name-only search, nothing is ever matched.
    bool IsEmpty() const { return m_text.empty(); }
    // The plain byte comparison of the defaults (FileContainsText's test).
    bool IsExact() const { return m_exact; }

    // False for a regular expression PCRE2 refuses; then ErrorMessage() is
    // PCRE2's message and ErrorOffset() the offset in the pattern.
    bool IsValid() const { return m_error.empty(); }
    const std::string &ErrorMessage() const { return m_error; }
    std::size_t ErrorOffset() const { return m_errorOffset; }

    // Longest stretch of bytes one match can take, or 0 when there is no
    // bound (a regular expression): how far windows of a big file overlap.
    std::size_t MaxMatchLength() const { return m_maxLength; }

    // Does a file with these bytes (all of them, or the start of a file for
    // the byte-order mark) match? CutShort: a limit stopped the regular
    // expression before it could tell.
    MatchOutcome Contains(std::string_view bytes) const;
    // Every match, left to right, not overlapping, none empty, as byte ranges
    // of `bytes`: exactly what makes Contains say Match.
    MatchOutcome FindAll(std::string_view bytes, std::vector<ByteRange> &out) const;

    // The same over text that is already decoded to UTF-8 (the shown text of
    // rich text and UTF-16 files, text taken out of documents): the encoding
    // forms of "any encoding" do not apply.
    MatchOutcome ContainsText(std::string_view utf8) const;
    MatchOutcome FindAllInText(std::string_view utf8, std::vector<ByteRange> &out) const;

    // The literal a regular expression needs in every match, found before
    // the expression is run (empty when there is none): for tests and the
    // benchmark.
    const std::string &RequiredLiteral() const { return m_required; }

private:
    struct Pattern;

    static std::unique_ptr<Pattern> CompilePattern(const std::string &pattern, std::uint32_t options,
                                                   std::string *error, std::size_t *offset);

    enum class Scan { Bytes, Text };
    MatchOutcome Run(std::string_view bytes, Scan scan, std::vector<ByteRange> *out) const;
    MatchOutcome RunUtf8(std::string_view bytes, std::vector<ByteRange> *out) const;
    MatchOutcome RunFolded(std::string_view bytes, std::vector<ByteRange> *out) const;
    MatchOutcome RunPattern(const Pattern &pattern, std::string_view bytes, std::size_t from,
                            std::size_t to, std::vector<ByteRange> *out, bool firstOnly) const;
    MatchOutcome RunUtf16Text(std::string_view bytes, std::vector<ByteRange> *out) const;
    MatchOutcome RunCp1252Text(std::string_view bytes, std::vector<ByteRange> *out) const;
    void BuildFoldPrefilter();

    std::string m_text;
    MatchOptions m_options;
    bool m_exact = true;
    std::string m_error;
    std::size_t m_errorOffset = 0;
    std::size_t m_maxLength = 0;

    // The text (or pattern) as UTF-8 / raw bytes.
    std::unique_ptr<Pattern> m_main;

    // Exact literal: the byte search.
    std::unique_ptr<ByteSearcher> m_exactSearch;
    // Prefilters: a literal every match holds (searched exactly or with ASCII
    // letters in both cases), and where in a folded match it lies.
    std::string m_required;
    bool m_requiredFolded = false;
    std::unique_ptr<ByteSearcher> m_requiredSearch;
    // Folded literal: anchor bytes (the needle's rarest ASCII byte, both
    // cases) and the most bytes a match can hold before and after it.
    bool m_foldAnchor = false;
    unsigned char m_anchorLower = 0;
    unsigned char m_anchorUpper = 0;
    std::size_t m_anchorBefore = 0;
    std::size_t m_anchorAfter = 0;
};

// Helpers shared by the viewer and the tests.

// Non-overlapping occurrences of the exact bytes (the defaults' marks).
std::vector<ByteRange> FindExact(std::string_view bytes, std::string_view needle);

} // namespace Text

#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `travilo --find TEXT [OPTION]... [PATH]...` as read from the command line:
// the criteria as the window's switches and boxes hold them, and how the
// results are printed. Texts are bytes as the system gave them.
namespace Platform {

struct FindArguments {
    enum class Format { Paths, Text, Csv, Html, Json };
    // What each listed file prints: its row, its matching lines, its count.
    enum class Report { Rows, Lines, Count };

    std::string text;             // empty: by name only
    std::string masks = "*.*";    // joined by ";", as in the window's box
    bool ignoreCase = false;
    bool wholeWord = false;
    bool regex = false;
    bool anyEncoding = false;
    bool documents = false;
    bool archives = false;        // --archives: members of archives as files
    // Strict size bounds in bytes.
    std::optional<int64_t> larger;
    std::optional<int64_t> smaller;
    // Midnight of the days given (local time): --after D lists files of the
    // days after D, --before D files of D and the days before.
    std::optional<TDateTime> after;
    std::optional<TDateTime> before;
    // Where not to look, as the window's skip box and commands.
    std::string skip;             // folder names and masks joined by ";"
    bool noHidden = false;
    bool gitignore = false;
    bool oneFileSystem = false;
    bool noNetwork = false;
    Format format = Format::Paths;
    bool nullSeparated = false;   // -0: paths, each followed by a NUL byte
    Report report = Report::Rows;
    // --verbose: each document that could not be read, and why, on the
    // error output (else only how many).
    bool verbose = false;
    std::vector<std::string> paths;   // as given; none: the current folder
};

// "10", "4k", "2M", "1G" (k, M, G: 1024, 1024², 1024³; either case) to
// bytes; false for anything else, a negative or an overflowing value.
bool ParseByteCount(const std::string &text, int64_t &bytes);
// "YYYY-MM-DD" (a real day) to its midnight in local time; false otherwise.
bool ParseDay(const std::string &text, TDateTime &day);

} // namespace Platform

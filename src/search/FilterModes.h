#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The size and date modes of the criteria panel, each in the one place it is
// spelled: its caption (the mode label's text, which is also how the program
// names the mode), which bound boxes it enables, and how its filter reads
// them. Listed in the order the panel's button cycles through them.
struct FilterMode {
    enum class Test {
        All,     // every file passes
        Above,   // strictly above the first bound
        Below,   // strictly below the first bound
        Inside,  // strictly between the first and the second bound
    };
    const char *caption;
    bool firstBound;    // the first bound box is enabled
    bool secondBound;   // the second too
    Test test;
};

const std::vector<FilterMode> &SizeModes();   // the size row's, in FilterModes.cpp

// The window's size bounds count kilobytes of 1,024 bytes, as their "kb"
// captions say; the tests compare bytes (the command line's bounds are bytes
// already). A bound of n kb is n * 1,024 bytes: "Greather than" 1 takes a
// file of 1,025 bytes, not one of 1,024.
constexpr int64_t kSizeBoundUnit = 1024;
constexpr int64_t SizeBoundBytes(int64_t kilobytes)
{
    return kilobytes * kSizeBoundUnit;
}
const std::vector<FilterMode> &DateModes();   // the date row's, in FilterModes.cpp

// The mode of that caption, or nullptr for a text that names none.
const FilterMode *FindMode(const std::vector<FilterMode> &modes, const std::string &caption);
// The mode after that caption's, cycling; the first for a text that names none.
const FilterMode &NextMode(const std::vector<FilterMode> &modes, const std::string &caption);

// How a filter reads the bounds: false for a caption that names no mode.
template <class T>
bool ModeAccepts(const std::vector<FilterMode> &modes, const std::string &caption, T value, T first,
                 T second)
{
    const FilterMode *mode = FindMode(modes, caption);
    if (!mode) {
        return false;
    }
    switch (mode->test) {
    case FilterMode::Test::All:
        return true;
    case FilterMode::Test::Above:
        return value > first;
    case FilterMode::Test::Below:
        return value < first;
    case FilterMode::Test::Inside:
        return first < value && value < second;
    }
    return false;
}

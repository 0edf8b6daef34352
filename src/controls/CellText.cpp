#include "controls/CellText.h"

#include "platform/Errors.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace CellText {

namespace {

// The fraction of a day a long-time text names, read with the format that
// wrote it; false unless the whole text is taken.
bool TimeOfDay(const std::string &text, double &fraction)
{
    std::tm tm{};
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    const char *end = ::strptime(text.c_str(), Platform::LongTimeFormat().c_str(), &tm);
    if (!end || *end != '\0' || tm.tm_hour < 0 || tm.tm_hour > 23 || tm.tm_min < 0 || tm.tm_min > 59
        || tm.tm_sec < 0 || tm.tm_sec > 60) {
        return false;
    }
    fraction = (tm.tm_hour * 3600 + tm.tm_min * 60 + std::min(tm.tm_sec, 59)) / 86400.0;
    return true;
}

bool DayOf(const std::string &text, double &day)
{
    try {
        day = StrToDate(text);
    } catch (const EConvertError &) {
        return false;
    }
    return true;
}

} // namespace

std::string HumanSize(int64_t bytes)
{
    if (bytes < 1024) {
        return std::to_string(bytes) + " B";
    }
    static const char *const kUnits[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    double value = double(bytes) / 1024.0;
    std::size_t unit = 0;
    // Rounded to one decimal as shown; 1023.95 and up belongs to the next unit.
    while (unit + 1 < std::size(kUnits) && std::round(value * 10.0) >= 1024.0 * 10.0) {
        value /= 1024.0;
        ++unit;
    }
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    return std::string(buf, result.ptr) + " " + kUnits[unit];
}

std::string HumanSizeCell(std::string_view cell)
{
    if (cell.empty() || cell.size() > 18) {
        return std::string(cell);
    }
    int64_t bytes = 0;
    for (const char c : cell) {
        if (c < '0' || c > '9') {
            return std::string(cell);
        }
        bytes = bytes * 10 + (c - '0');
    }
    return HumanSize(bytes);
}

std::string DateAndTime(TDateTime when)
{
    return DateToStr(when) + " " + TimeToStr(when);
}

bool DateCellValue(std::string_view text, double &value)
{
    if (text.empty()) {
        return false;
    }
    const std::string whole(text);
    if (DayOf(whole, value)) {
        return true;
    }
    // The date and the time are parted by a blank, which either may hold too
    // ("10 Jan 2020", "02:26:25 PM"): every blank is tried.
    for (std::size_t at = whole.find(' '); at != std::string::npos; at = whole.find(' ', at + 1)) {
        double day = 0;
        double fraction = 0;
        if (DayOf(whole.substr(0, at), day) && TimeOfDay(whole.substr(at + 1), fraction)) {
            value = day + fraction;
            return true;
        }
    }
    return false;
}

} // namespace CellText

#include "platform/DateTime.h"

#include "platform/Errors.h"
#include "platform/Translations.h"
#include "platform/Text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <langinfo.h>
#include <limits>
#include <time.h>

namespace {

struct Formats {
    bool localeRead = false;
    std::string localeDate;
    std::string localeTime;
    std::string overrideDate;
    std::string overrideTime;
};

Formats &formats()
{
    static Formats f;
    return f;
}

// A two-digit year cannot name every day it could show (1960 and 2060 look
// alike), so the date texts would not read back to the day they show: the
// locale's short date format is used with its year in four digits.
std::string WithFullYear(const std::string &format)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        const char conv = format[++i];
        if (conv == 'y') {
            out += "%Y";
        } else if (conv == 'D') {
            out += "%m/%d/%Y";
        } else {
            out += '%';
            out += conv;
        }
    }
    return out;
}

void readLocaleFormats()
{
    Formats &f = formats();
    const char *d = nl_langinfo(D_FMT);
    const char *t = nl_langinfo(T_FMT);
    // An empty format would turn every date into an empty text that cannot be
    // read back; fall back to the C locale's formats.
    f.localeDate = WithFullYear((d && *d) ? d : "%m/%d/%y");
    f.localeTime = (t && *t) ? t : "%H:%M:%S";
    f.localeRead = true;
}

void ensureFormats()
{
    if (!formats().localeRead) {
        readLocaleFormats();
    }
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int &year, int &month, int &day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(y + (month <= 2));
}

// 1899-12-30, day 0 of TDateTime, counted from 1970-01-01.
constexpr int64_t kEpochOffset = -25569;

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Whole day and time of day in milliseconds, the fraction rounded to the
// nearest millisecond so that 0.99999999 shows as the next day's midnight
// rather than 23:59:59.
void splitDateTime(TDateTime dt, int64_t &day, int64_t &msOfDay)
{
    // Outside the years 1..9999 no calendar field fits; such a value can only
    // come from a corrupt time stamp, and must not overflow the day count.
    if (!std::isfinite(dt)) {
        dt = 0;
    }
    dt = std::clamp(dt, -693593.0, 2958465.99999);
    const double whole = std::floor(dt);
    day = int64_t(whole);
    msOfDay = std::llround((dt - whole) * 86400000.0);
    if (msOfDay >= 86400000) {
        msOfDay -= 86400000;
        ++day;
    }
}

// A struct tm for strftime, built from our own calendar arithmetic so that
// no time zone rule can move the day shown.
std::tm toTm(int64_t day, int64_t msOfDay)
{
    std::tm tm{};
    int y, m, d;
    civilFromDays(day + kEpochOffset, y, m, d);
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    // 1899-12-30 was a Saturday.
    tm.tm_wday = int(((day % 7) + 7 + 6) % 7);
    tm.tm_yday = int(daysFromCivil(y, m, d) - daysFromCivil(y, 1, 1));
    const int64_t secs = msOfDay / 1000;
    tm.tm_hour = int(secs / 3600);
    tm.tm_min = int(secs / 60 % 60);
    tm.tm_sec = int(secs % 60);
    tm.tm_isdst = -1;
    return tm;
}

std::string formatTm(const std::string &format, const std::tm &tm)
{
    if (format.empty()) {
        return {};
    }
    // strftime returns 0 both for "buffer too small" and for an empty result;
    // a trailing blank tells the two apart.
    const std::string fmt = format + " ";
    std::string out(64, '\0');
    for (int attempt = 0; attempt < 6; ++attempt) {
        const size_t n = strftime(out.data(), out.size(), fmt.c_str(), &tm);
        if (n > 0) {
            out.resize(n - 1);
            return out;
        }
        out.resize(out.size() * 4);
    }
    return {};
}

[[noreturn]] void invalidDate(const std::string &text)
{
    throw EConvertError(Platform::Fill(QCoreApplication::translate("Platform", "'%1' is not a valid date"), {text}));
}

} // namespace

namespace Platform {

void InitLocale()
{
    setlocale(LC_ALL, "");
    readLocaleFormats();
}

void SetDateFormats(const std::string &shortDate, const std::string &longTime)
{
    formats().overrideDate = shortDate;
    formats().overrideTime = longTime;
}

const std::string &ShortDateFormat()
{
    ensureFormats();
    const Formats &f = formats();
    return f.overrideDate.empty() ? f.localeDate : f.overrideDate;
}

const std::string &LongTimeFormat()
{
    ensureFormats();
    const Formats &f = formats();
    return f.overrideTime.empty() ? f.localeTime : f.overrideTime;
}

} // namespace Platform

TDateTime EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > daysInMonth(year, month)) {
        throw EConvertError(Platform::FromQString(QCoreApplication::translate("Platform", "Invalid argument to date encode")));
    }
    return TDateTime(daysFromCivil(year, month, day) - kEpochOffset);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0
        || msec > 999) {
        throw EConvertError(Platform::FromQString(QCoreApplication::translate("Platform", "Invalid argument to time encode")));
    }
    return (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / 86400000.0;
}

void DecodeDate(TDateTime dt, int &year, int &month, int &day)
{
    int64_t d, ms;
    splitDateTime(dt, d, ms);
    civilFromDays(d + kEpochOffset, year, month, day);
}

TDateTime UnixToDateTime(time_t seconds)
{
    std::tm tm{};
    if (!localtime_r(&seconds, &tm)) {
        return TDateTime(double(seconds) / 86400.0 - double(kEpochOffset));
    }
    const int64_t day = daysFromCivil(tm.tm_year + 1900LL, tm.tm_mon + 1, tm.tm_mday) - kEpochOffset;
    const int secs = tm.tm_hour * 3600 + tm.tm_min * 60 + std::min(tm.tm_sec, 59);
    return TDateTime(day) + secs / 86400.0;
}

TDateTime Now()
{
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return UnixToDateTime(ts.tv_sec) + (ts.tv_nsec / 1000000) / 86400000.0;
}

TDateTime Date()
{
    return std::floor(Now());
}

std::string DateToStr(TDateTime dt)
{
    int64_t day, ms;
    splitDateTime(dt, day, ms);
    return formatTm(Platform::ShortDateFormat(), toTm(day, 0));
}

std::string TimeToStr(TDateTime dt)
{
    int64_t day, ms;
    splitDateTime(dt, day, ms);
    return formatTm(Platform::LongTimeFormat(), toTm(day, ms));
}

TDateTime StrToDate(const std::string &text)
{
    if (text.empty() || text.find('\0') != std::string::npos) {
        invalidDate(text);
    }
    // Sentinels tell which fields the format actually set.
    std::tm tm{};
    tm.tm_year = std::numeric_limits<int>::min();
    tm.tm_mon = -1;
    tm.tm_mday = -1;
    const char *end = strptime(text.c_str(), Platform::ShortDateFormat().c_str(), &tm);
    if (!end) {
        invalidDate(text);
    }
    while (*end && std::isspace(static_cast<unsigned char>(*end))) {
        ++end;
    }
    if (*end) {
        invalidDate(text);
    }
    int year, month, day;
    if (tm.tm_year == std::numeric_limits<int>::min()) {
        // A format without a year (unusual) means the current year.
        int m, d;
        DecodeDate(Date(), year, m, d);
    } else {
        year = tm.tm_year + 1900;
    }
    if (tm.tm_mon < 0 || tm.tm_mday < 0) {
        invalidDate(text);
    }
    month = tm.tm_mon + 1;
    day = tm.tm_mday;
    // strptime accepts 31 for every month; a day the calendar lacks is no date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > daysInMonth(year, month)) {
        invalidDate(text);
    }
    return EncodeDate(year, month, day);
}

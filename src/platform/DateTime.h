#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// Day count since 1899-12-30, time of day as the fraction, local time.
using TDateTime = double;

namespace Platform {

// setlocale(LC_ALL, "") and read the short date / long time formats
// (nl_langinfo(D_FMT), T_FMT). Called once at start; safe to call again.
void InitLocale();

// Overrides the strftime-style formats (tests pin them; "" restores the
// locale's). ShortDateFormat is e.g. "%m/%d/%y", LongTimeFormat "%H:%M:%S".
void SetDateFormats(const std::string &shortDate, const std::string &longTime);
const std::string &ShortDateFormat();
const std::string &LongTimeFormat();

} // namespace Platform

TDateTime Now();                          // current local date and time
TDateTime Date();                         // today, midnight
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec = 0);
void DecodeDate(TDateTime dt, int &year, int &month, int &day);
TDateTime UnixToDateTime(time_t seconds);  // local time

// Date part in the short date format / time of day in the long time format.
std::string DateToStr(TDateTime dt);
std::string TimeToStr(TDateTime dt);
// Reads a text in the short date format back to midnight of its day; a
// two-digit year follows the POSIX rule. Throws EConvertError
// "'%s' is not a valid date".
TDateTime StrToDate(const std::string &text);

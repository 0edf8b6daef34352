#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// How the Size and Date cells of the results grid read when the user asks
// for readable cells, and what a Date cell is worth when sorted. The cells
// themselves keep what the run wrote (a plain byte count, the short date),
// so sorting goes by the value whatever is shown.
namespace CellText {

// Binary units with one decimal and a point whatever the locale: "512 B",
// "1.0 KiB", "1.5 MiB", "3.2 GiB". A figure that would round to 1024.0 of
// a unit is given in the next one ("1.0 MiB", never "1024.0 KiB").
std::string HumanSize(int64_t bytes);

// A Size cell as shown with readable sizes: a plain decimal byte count
// becomes HumanSize; anything else (the "-1" of a file that could not be
// measured, an empty cell, the placeholder row) is shown as it is.
std::string HumanSizeCell(std::string_view cell);

// The Date cell of a file when the time of day is shown too: the short date,
// a blank, the long time.
std::string DateAndTime(TDateTime when);

// The value a Date cell sorts by: its day, plus the time of day when the
// cell shows one (DateAndTime's form). False for a text that reads as
// neither.
bool DateCellValue(std::string_view text, double &value);

} // namespace CellText

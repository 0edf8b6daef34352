#pragma once

#include "text/documents/XmlText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The cells of an Office Open XML worksheet as text: strings kept in the
// sheet itself (inline strings, formula results), numbers, truth values and
// errors, one cell a line. Strings kept in the shared strings part are
// read from that part, not here.
//
// A number whose cell style shows a date or a time is written as the
// workbook shows it in ISO form: "2004-10-20", "2004-10-20 13:45:00" or
// "13:45:00"; any other number as its shortest form to 15 significant
// digits ("3.14", "42").
enum class CellShows : uint8_t {
    Number,
    Date,
    Time,
    DateTime,
};

// How each cell style (xl/styles.xml's cellXfs, by index) shows numbers.
std::vector<CellShows> ReadCellStyles(std::string_view stylesXml);
// Whether the workbook counts its dates from 1904 (xl/workbook.xml).
bool UsesDate1904(std::string_view workbookXml);
// A date serial as text, as `shows` says.
std::string SerialText(double serial, CellShows shows, bool date1904);

XmlTextResult ReadSheetText(const XmlSource &source, const std::vector<CellShows> &styles, bool date1904,
                            TextSink &sink);

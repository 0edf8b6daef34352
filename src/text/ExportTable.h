#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The bytes of the results' three exports (text, HTML, CSV), without
// widgets: the window's grid and the command line write the same table the
// same way. A table is rows of cells, the header row first; every line
// ends in CR LF.
namespace ExportTable {

// The cell at (row, column).
using CellAt = std::function<std::string_view(std::size_t row, std::size_t col)>;
// Takes the next piece of the file.
using Sink = std::function<void(std::string_view bytes)>;

// Space-filled columns, each as wide as its longest text plus one space.
// A text holding a CR LF pair is written (and measured) up to that pair.
void WriteText(std::size_t rows, std::size_t cols, const CellAt &cell, const Sink &sink);
// A bare <table>: 6n + 2 lines for n rows of four cells. headerColour is the
// header cells' background ("#RRGGBB").
void WriteHtml(std::size_t rows, std::size_t cols, const CellAt &cell, const std::string &headerColour,
               const Sink &sink);
// Comma-separated fields; a field holding a comma, quote, CR or LF is quoted
// with inner quotes doubled; an empty field is written as "".
void WriteCsv(std::size_t rows, std::size_t cols, const CellAt &cell, const Sink &sink);

// The same piece by piece, for a table written while it grows (the command
// line's output): the HTML table's opening, one row, its end; one CSV line.
std::string_view HtmlStart();
void AppendHtmlRow(std::string &out, const std::vector<std::string_view> &cells, bool header,
                   const std::string &headerColour);
std::string_view HtmlEnd();
void AppendCsvLine(std::string &out, const std::vector<std::string_view> &cells);
// One text line for these column widths (each cell padded to its width plus
// one space), and the width a cell takes.
void AppendTextLine(std::string &out, const std::vector<std::string_view> &cells,
                    const std::vector<std::size_t> &widths);
std::size_t TextWidth(std::string_view text);

// Cell text as an HTML cell holds it: entities for & < > ", "<br>" for CR,
// "<br>" for an empty text.
void AppendHtmlText(std::string &out, std::string_view text);
void AppendCsvField(std::string &out, std::string_view text);

// The header colour the window writes under Qt's own palette (no desktop
// theme, as on the offscreen platform): what the command line, which has no
// palette, writes.
extern const char *const kPlainHeaderColour;

} // namespace ExportTable

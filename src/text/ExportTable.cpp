/*
 * Turns a table of cells into the bytes of a padded text, HTML or CSV export. The three Write
 * functions walk the rows, collect each row's cells through RowCells, format them with the Append
 * functions and hand the sink one piece per row, reusing a single string so that the output held
 * stays at about one row. The Append functions only add to the string they get, so a caller who
 * writes a growing table can use them directly and clears the string itself.
 */
#include "text/ExportTable.h"

#include <algorithm>

namespace ExportTable {

const char *const kPlainHeaderColour = "#EFEFEF";

namespace {

std::string_view UpToCrLf(std::string_view text)
{
    const auto at = text.find("\r\n");
    return at == std::string_view::npos ? text : text.substr(0, at);
}

// The cells are views of whatever the callback returned, so that text must stay alive until the
// row has been formatted.
std::vector<std::string_view> RowCells(std::size_t row, std::size_t cols, const CellAt &cell)
{
    std::vector<std::string_view> cells(cols);
    for (std::size_t c = 0; c < cols; ++c) {
        cells[c] = cell(row, c);
    }
    return cells;
}

} // namespace

void AppendHtmlText(std::string &out, std::string_view text)
{
    if (text.empty()) {
        out += "<br>";
        return;
    }
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // LF takes the default branch and is copied, so CR LF yields "<br>" and a line feed rather
        // than two breaks.
        case '\r': out += "<br>"; break;
        default: out += ch; break;
        }
    }
}

void AppendCsvField(std::string &out, std::string_view text)
{
    if (text.empty()) {
        out += "\"\"";
        return;
    }
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char ch : text) {
        if (ch == '"') {
            out += '"';
        }
        out += ch;
    }
    out += '"';
}

std::size_t TextWidth(std::string_view text)
{
    return UpToCrLf(text).size();
}

void AppendTextLine(std::string &out, const std::vector<std::string_view> &cells,
                    const std::vector<std::size_t> &widths)
{
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string_view text = UpToCrLf(cells[c]);
        out += text;
        const std::size_t width = c < widths.size() ? widths[c] : text.size();
        // The min keeps the unsigned subtraction from wrapping: a 3-byte text in a column of 5
        // gets 2 + 1 spaces, and one longer than its column still gets 1.
        out.append(width - std::min(width, text.size()) + 1, ' ');
    }
    out += "\r\n";
}

std::string_view HtmlStart()
{
    return "<table border=1>\r\n";
}

std::string_view HtmlEnd()
{
    return "</table><p>\r\n";
}

void AppendHtmlRow(std::string &out, const std::vector<std::string_view> &cells, bool header,
                   const std::string &headerColour)
{
    out += "<tr>\r\n";
    for (const std::string_view text : cells) {
        if (header) {
            out += "<td nowrap BGCOLOR=\"";
            out += headerColour;
            out += "\"><B>";
            AppendHtmlText(out, text);
            out += "</B></td>\r\n";
        } else {
            out += "<td nowrap>";
            AppendHtmlText(out, text);
            out += "</td>\r\n";
        }
    }
    out += "</tr>\r\n";
}

void AppendCsvLine(std::string &out, const std::vector<std::string_view> &cells)
{
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) {
            out += ',';
        }
        AppendCsvField(out, cells[c]);
    }
    out += "\r\n";
}

void WriteText(std::size_t rows, std::size_t cols, const CellAt &cell, const Sink &sink)
{
    // A first pass over the cells finds the widths, so the callback is asked twice for each cell
    // and has to give the same text both times.
    std::vector<std::size_t> widths(cols, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < cols; ++c) {
            widths[c] = std::max(widths[c], TextWidth(cell(r, c)));
        }
    }
    std::string line;
    for (std::size_t r = 0; r < rows; ++r) {
        line.clear();
        AppendTextLine(line, RowCells(r, cols, cell), widths);
        sink(line);
    }
}

void WriteHtml(std::size_t rows, std::size_t cols, const CellAt &cell, const std::string &headerColour,
               const Sink &sink)
{
    // Streamed row by row rather than built whole in memory.
    std::string chunk(HtmlStart());
    for (std::size_t r = 0; r < rows; ++r) {
        AppendHtmlRow(chunk, RowCells(r, cols, cell), r == 0, headerColour);
        sink(chunk);
        chunk.clear();
    }
    // With rows, chunk was already sent and cleared and this piece is empty; without rows it still
    // holds the table's opening tag.
    sink(chunk);
    sink(HtmlEnd());
}

void WriteCsv(std::size_t rows, std::size_t cols, const CellAt &cell, const Sink &sink)
{
    std::string line;
    for (std::size_t r = 0; r < rows; ++r) {
        line.clear();
        AppendCsvLine(line, RowCells(r, cols, cell));
        sink(line);
    }
}

} // namespace ExportTable

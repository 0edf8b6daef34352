/*
 * Writes a grid model to a file as padded text, as an HTML table or as CSV. Each writer builds one
 * line or table row in a string and hands it to the TSafeFileWriter that WriteFile opened; once
 * the writer's body returns, WriteFile commits. AppendHtmlText and AppendCsvField do the escaping
 * and only ever append, so a row can be put together in a single buffer.
 */
#include "controls/GridExport.h"

#include "controls/AdvStringGridModel.h"
#include "platform/SafeFileWriter.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace GridExport {

namespace {

[[noreturn]] void CannotCreate(const std::string &winPath)
{
    throw EFCreateError("Cannot create file " + winPath);
}

// Runs the line writer over a safe writer for the path; any failure is the
// one "Cannot create file" error.
template <class Body>
void WriteFile(const std::string &winPath, Body body)
{
    // The writer works on the native path, while the error keeps the Windows form the caller
    // passed in. An exception from the body leaves before Commit is reached.
    TSafeFileWriter out(Platform::ToNative(winPath));
    if (!out.Open()) {
        CannotCreate(winPath);
    }
    body(out);
    if (!out.Commit()) {
        CannotCreate(winPath);
    }
}

std::string_view UpToCrLf(std::string_view text)
{
    // Only the pair counts as a break: "ab\r\ncd" gives "ab", but "ab\ncd" comes back whole.
    const auto at = text.find("\r\n");
    return at == std::string_view::npos ? text : text.substr(0, at);
}

std::string HeaderColour()
{
    // TColor is 0x00BBGGRR; HTML wants red first.
    const auto rgb = static_cast<uint32_t>(ColorToRGB(clActiveBorder));
    // Seven characters and the terminating null fill the buffer exactly. A colour of 0x00B4C8D2
    // becomes "#D2C8B4".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return buf;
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
        // A LF falls through to the default and is copied, so a CR LF pair gives one "<br>"
        // followed by a line feed, not two breaks.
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
    // The text a"b comes out as "a""b".
    for (const char ch : text) {
        if (ch == '"') {
            out += '"';
        }
        out += ch;
    }
    out += '"';
}

void WriteText(const TAdvStringGridModel &grid, const std::string &winPath)
{
    const int rows = grid.RowCount();
    const int cols = grid.ColCount();
    // The padding depends on the longest text of a column, so all rows are measured before the
    // first is written. Both passes must cut texts with UpToCrLf: a text longer than its measured
    // width would make the unsigned padding count below wrap around.
    std::vector<size_t> widths(size_t(cols), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            widths[size_t(c)] = std::max(widths[size_t(c)], UpToCrLf(grid.Row(r).Cell(c)).size());
        }
    }
    WriteFile(winPath, [&](TSafeFileWriter &out) {
        std::string line;
        for (int r = 0; r < rows; ++r) {
            line.clear();
            for (int c = 0; c < cols; ++c) {
                const std::string_view text = UpToCrLf(grid.Row(r).Cell(c));
                line += text;
                // In a column 5 wide, "abc" gets 5 - 3 + 1 = 3 spaces. The last column is padded
                // too.
                line.append(widths[size_t(c)] - text.size() + 1, ' ');
            }
            line += "\r\n";
            out.Write(line);
        }
    });
}

void WriteHtml(const TAdvStringGridModel &grid, const std::string &winPath)
{
    const int rows = grid.RowCount();
    const int cols = grid.ColCount();
    // Streamed rather than built whole in memory: the temporary file makes
    // the result appear in one piece all the same.
    WriteFile(winPath, [&](TSafeFileWriter &out) {
        // The opening tag goes out in the same write as row 0; from then on the chunk holds one
        // row at a time.
        std::string chunk = "<table border=1>\r\n";
        for (int r = 0; r < rows; ++r) {
            const bool header = r == 0;
            chunk += "<tr>\r\n";
            for (int c = 0; c < cols; ++c) {
                if (header) {
                    chunk += "<td nowrap BGCOLOR=\"";
                    chunk += HeaderColour();
                    chunk += "\"><B>";
                    AppendHtmlText(chunk, grid.Row(r).Cell(c));
                    chunk += "</B></td>\r\n";
                } else {
                    chunk += "<td nowrap>";
                    AppendHtmlText(chunk, grid.Row(r).Cell(c));
                    chunk += "</td>\r\n";
                }
            }
            chunk += "</tr>\r\n";
            out.Write(chunk);
            chunk.clear();
        }
        out.Write("</table><p>\r\n");
    });
}

void WriteCsv(const TAdvStringGridModel &grid, const std::string &winPath)
{
    const int rows = grid.RowCount();
    const int cols = grid.ColCount();
    WriteFile(winPath, [&](TSafeFileWriter &out) {
        std::string line;
        for (int r = 0; r < rows; ++r) {
            line.clear();
            for (int c = 0; c < cols; ++c) {
                if (c > 0) {
                    line += ',';
                }
                AppendCsvField(line, grid.Row(r).Cell(c));
            }
            line += "\r\n";
            out.Write(line);
        }
    });
}

} // namespace GridExport

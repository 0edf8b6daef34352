#pragma once

#include <string>

class TAdvStringGridModel;

// The three writers of the results grid. Each writes every row (header
// first) and all columns, every line ending in CR LF, to the file at a
// Windows-form path, replacing it only once the whole file is written. A file
// that cannot be created or written raises EFCreateError
// "Cannot create file <path>". The bytes are ExportTable's (text/), which the
// command line writes too.
namespace GridExport {

// Space-filled columns, each as wide as its longest text plus one space.
// A text holding a CR LF pair is written (and measured) up to that pair.
void WriteText(const TAdvStringGridModel &grid, const std::string &winPath);
// A bare <table>: 6n + 2 lines for n rows.
void WriteHtml(const TAdvStringGridModel &grid, const std::string &winPath);
// Comma-separated fields; a field holding a comma, quote, CR or LF is quoted
// with inner quotes doubled; an empty field is written as "".
void WriteCsv(const TAdvStringGridModel &grid, const std::string &winPath);

} // namespace GridExport

#include "controls/GridExport.h"

#include "controls/AdvStringGridModel.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/SafeFileWriter.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include "text/ExportTable.h"

#include <array>
#include <cstdio>
#include <memory>

namespace GridExport {

namespace {

[[noreturn]] void CannotCreate(const std::string &winPath)
{
    throw EFCreateError(Platform::Fill(QCoreApplication::translate("TAdvStringGrid", "Cannot create file %1"), {winPath}));
}

// Runs the table writer over a safe writer for the path; any failure is the
// one "Cannot create file" error.
template <class Body>
void WriteFile(const std::string &winPath, Body body)
{
    TSafeFileWriter out(Platform::ToNative(winPath));
    if (!out.Open()) {
        CannotCreate(winPath);
    }
    body([&out](std::string_view bytes) { out.Write(bytes); });
    if (!out.Commit()) {
        CannotCreate(winPath);
    }
}

ExportTable::CellAt CellsOf(const TAdvStringGridModel &grid)
{
    // The file holds what the grid shows. A turned cell lives in its
    // column's slot until that column is asked for again: the writers take
    // one row's cells together, never two texts of one column at once.
    auto shown = std::make_shared<std::array<std::string, TAdvStringGridModel::kColCount>>();
    return [&grid, shown](std::size_t row, std::size_t col) -> std::string_view {
        if (!grid.ColumnTurned(int(col))) {
            return grid.Row(int(row)).Cell(int(col));
        }
        std::string &slot = (*shown)[col];
        slot = grid.ShownCell(int(col), int(row));
        return slot;
    };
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

void WriteText(const TAdvStringGridModel &grid, const std::string &winPath)
{
    WriteFile(winPath, [&](const ExportTable::Sink &sink) {
        ExportTable::WriteText(std::size_t(grid.RowCount()), std::size_t(grid.ColCount()), CellsOf(grid), sink);
    });
}

void WriteHtml(const TAdvStringGridModel &grid, const std::string &winPath)
{
    // Streamed rather than built whole in memory: the temporary file makes
    // the result appear in one piece all the same.
    const std::string colour = HeaderColour();
    WriteFile(winPath, [&](const ExportTable::Sink &sink) {
        ExportTable::WriteHtml(std::size_t(grid.RowCount()), std::size_t(grid.ColCount()), CellsOf(grid), colour,
                               sink);
    });
}

void WriteCsv(const TAdvStringGridModel &grid, const std::string &winPath)
{
    WriteFile(winPath, [&](const ExportTable::Sink &sink) {
        ExportTable::WriteCsv(std::size_t(grid.RowCount()), std::size_t(grid.ColCount()), CellsOf(grid), sink);
    });
}

} // namespace GridExport

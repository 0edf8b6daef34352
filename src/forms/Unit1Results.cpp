// The results grid: selection, the row commands, sorting and export.
#include "forms/Unit1.h"

#include "controls/AdvStringGrid.h"
#include "controls/CellText.h"
#include "controls/GridDrag.h"
#include "forms/Forms.h"
#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Translations.h"
#include "platform/Text.h"
#include "platform/SaveDialog.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/MemberPath.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "search/MemberFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

// Returns false and leaves value untouched for an empty text, a lone "-", a character other than a
// digit or a number that is too long; "-12" gives -12.0.
bool SizeCellValue(std::string_view text, double &value)
{
    // The run writes plain decimal byte counts ("-1" for a file gone meanwhile).
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        i = 1;
    }
    // Eighteen digits stay below the int64_t limit of about 9.2e18, so the sum in the loop cannot
    // overflow. The first test catches both the empty text and "-" without digits.
    if (i == text.size() || text.size() - i > 18) {
        return false;
    }
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        n = n * 10 + (text[i] - '0');
    }
    value = double(negative ? -n : n);
    return true;
}

bool DateCellValue(std::string_view text, double &value)
{
    // The day, and the time of day when the cells show one.
    return CellText::DateCellValue(text, value);
}

// Stores path (column 1) and name (column 0) of the clicked row; the open, copy and folder
// commands work from these two fields, not from the grid. A click on the header stores its
// captions.
void TForm1::AdvStringGrid1ClickCell(QObject *, int ARow, int)
{
    SelectedPath = AdvStringGrid1->Cells(1, ARow);
    SelectedName = AdvStringGrid1->Cells(0, ARow);
}

void TForm1::AdvStringGrid1RightClickCell(QObject *, int ARow, int)
{
    SelectedPath = AdvStringGrid1->Cells(1, ARow);
    SelectedName = AdvStringGrid1->Cells(0, ARow);
}

// Hands no row on: Open1Click opens the path that a click stored before.
void TForm1::AdvStringGrid1DblClickCell(QObject *, int ARow, int)
{
    if (ARow < AdvStringGrid1->FixedRows()) {
        return;  // the header row sorts on its clicks instead
    }
    Open1Click();
}

void TForm1::Open1Click()
{
    // A member of an archive opens as a copy in the private temporary
    // folder.
    MemberPath member;
    if (MemberPath::FromRow(SelectedPath, member)) {
        const std::string copy = MemberFiles::ExtractToTemp(member);
        if (!copy.empty()) {
            Platform::ShellOpen(Platform::ToWindows(copy));
        }
        return;
    }
    Platform::ShellOpen(SelectedPath);
}

void TForm1::Copyfile1Click()
{
    std::string folder = Platform::BrowseForFolder(this);
    if (folder.empty()) {
        Platform::ShowMessage(Platform::FromQString(tr("No Directory Selected.")));
        return;
    }
    if (folder.back() == '\\') {
        folder.pop_back();
    }
    const std::string target = folder + "\\" + SelectedName;
    std::string source = SelectedPath;
    MemberPath member;
    if (MemberPath::FromRow(SelectedPath, member)) {
        // Taken out first, then copied as a file is.
        const std::string copy = MemberFiles::ExtractToTemp(member);
        source = copy.empty() ? std::string() : Platform::ToWindows(copy);
    }
    if (source.empty() || !Platform::CopyFileNoReplace(source, target)) {
        Platform::ShowMessage(Platform::FromQString(tr("Copy Failed")));
    }
}

void TForm1::OpenFolder1Click()
{
    // A member's folder is its archive's.
    MemberPath member;
    Platform::ShowInFolder(MemberPath::FromRow(SelectedPath, member) ? member.Archive : SelectedPath);
}

void TForm1::CopyPath1Click()
{
    // Only a found file's path: the header row's "Fullpath" names none.
    if (SelectedPath.size() < 3 || SelectedPath[1] != ':') {
        return;
    }
    // What a drag of the row carries: the native path as text, the URI as a
    // list for file managers.
    MemberPath member;
    if (MemberPath::FromRow(SelectedPath, member)) {
        // A member has no path on disk: its row's path is the one to give.
        auto text = std::make_unique<QMimeData>();
        text->setText(Platform::ToQString(SelectedPath));
        QApplication::clipboard()->setMimeData(text.release());
        return;
    }
    std::unique_ptr<QMimeData> data = GridDrag::MimeForFile(SelectedPath);
    if (data) {
        QApplication::clipboard()->setMimeData(data.release());
    }
}

void TForm1::View1Click()
{
    Form2->exec();
}

namespace {

// The direction belongs to the grid, not to a column: sorting ascending by name and then by path
// makes the path order descending. It is flipped before the sort, which uses it.
void FlipAndSort(TAdvStringGrid *grid, int column)
{
    grid->SetSortDirection(grid->SortDirection() == TAdvStringGrid::sdAscending
                               ? TAdvStringGrid::sdDescending
                               : TAdvStringGrid::sdAscending);
    grid->SortRowsByColumn(column);
}

} // namespace

// Columns follow the order in which a found row is filled: 0 name, 1 path, 2 size, 3 date.
void TForm1::ToolbarButton974Click()
{
    FlipAndSort(AdvStringGrid1, 0);
}

void TForm1::ToolbarButton975Click()
{
    FlipAndSort(AdvStringGrid1, 1);
}

void TForm1::ToolbarButton977Click()
{
    FlipAndSort(AdvStringGrid1, 3);
}

// Shared course of the three exports: set up the dialog, ask, then call writer with the chosen
// path. Nothing is written when the dialog is cancelled.
void TForm1::ExportWith(const std::vector<std::pair<std::string, std::string>> &filter,
                        const std::string &offeredName, const std::string &defaultExt,
                        const std::function<void(const std::string &path)> &writer)
{
    // The dialog object is reused, so the filters of the export before must go first.
    SaveDialog1->Filter.clear();
    for (const auto &[description, pattern] : filter) {
        SaveDialog1->Filter.push_back({description, pattern});
    }
    SaveDialog1->FileName = offeredName;
    SaveDialog1->DefaultExt = defaultExt;
    if (!SaveDialog1->Execute()) {
        return;
    }
    writer(SaveDialog1->FileName);
}

void TForm1::Exporttotextfile1Click()
{
    ExportWith({{Platform::FromQString(tr("Text files (*.txt)")), "*.txt"},
                {Platform::FromQString(tr("HTML files (*.htm)")), "*.htm"},
                {Platform::FromQString(tr("Comma Separated Value Files")), "*.csv"}},
               "ExportFilesToText.txt", "txt",
               [this](const std::string &path) { AdvStringGrid1->ExportAsText(path); });
}

void TForm1::ExporttoHTML1Click()
{
    ExportWith({{Platform::FromQString(tr("HTML files (*.htm)")), "*.htm"},
                {Platform::FromQString(tr("Text files (*.txt)")), "*.txt"},
                {Platform::FromQString(tr("Comma Separated Value Files")), "*.csv"}},
               "ExportFilesToHTML.htm", "htm",
               [this](const std::string &path) { AdvStringGrid1->ExportAsHtml(path); });
}

void TForm1::ExporttoCSV1Click()
{
    ExportWith({{Platform::FromQString(tr("Comma Separated Value Files")), "*.csv"},
                {Platform::FromQString(tr("HTML files (*.htm)")), "*.htm"},
                {Platform::FromQString(tr("Text files (*.txt)")), "*.txt"}},
               "ExportFilesToCSV.csv", "csv",
               [this](const std::string &path) { AdvStringGrid1->ExportAsCsv(path); });
}

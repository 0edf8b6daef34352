// Results grid with a million rows: filling it the way a search does (insert
// at row 1, assign the row, pump messages), memory per row, the sort commands,
// the header-click sort and the three writers.
//
//   bench_grid_bench [rows]        (default 1000000; runs offscreen unless a
//                                   platform is chosen)

#include "controls/AdvStringGrid.h"
#include "platform/Application.h"
#include "platform/Drives.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

namespace {

long StatusKb(const char *key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string k = std::string(key) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(k, 0) == 0) {
            return std::stol(line.substr(k.size()));
        }
    }
    return -1;
}

uint64_t Mix(uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
}

// A plausible found file: name, full path, size, date.
void MakeRow(int i, std::vector<std::string> &row)
{
    const uint64_t h = Mix(uint64_t(i));
    char name[40];
    std::snprintf(name, sizeof name, "file_%06u.txt", unsigned(h % 1000000));
    char folder[64];
    std::snprintf(folder, sizeof folder, "C:\\usr\\share\\doc\\package-%04u\\sub%02u\\", unsigned((h >> 20) % 5000),
                  unsigned((h >> 40) % 50));
    char date[16];
    std::snprintf(date, sizeof date, "%02u/%02u/%02u", unsigned((h >> 8) % 12 + 1), unsigned((h >> 16) % 28 + 1),
                  unsigned((h >> 24) % 30));
    row.clear();
    row.emplace_back(name);
    row.emplace_back(std::string(folder) + name);
    row.emplace_back(std::to_string((h >> 30) % 200000));
    row.emplace_back(date);
}

double Seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// CPU time of this process: steadier than the wall clock on a busy machine.
double CpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void Report(const char *what, double seconds, double cpu, double goal)
{
    std::printf("%-36s %7.3f s wall %7.3f s cpu   (goal < %.1f s: %s)\n", what, seconds, cpu, goal,
                seconds < goal ? "met" : "MISSED");
    std::fflush(stdout);
}

off_t FileSize(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000000;

    // C: is the root file system; the exports go to a temporary folder.
    Platform::SetDrives(Platform::DriveTable({Platform::DriveInfo{}}));
    char dirTemplate[] = "/tmp/travilo-grid-bench-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = dirTemplate;

    TAdvStringGrid grid;
    grid.resize(800, 600);
    grid.show();
    QCoreApplication::processEvents();

    // The run's reset, then the fill with the grid disabled, as a search does.
    grid.setEnabled(false);
    grid.DeleteRows(1, grid.RowCount() - 1);
    grid.SetCells(0, 1, "*");
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.AssignRow(0, {"File", "Fullpath", "Size", "Date"});
    QCoreApplication::processEvents();

    // The rows are made beforehand so that the timing holds the grid's work
    // alone: insert at row 1, assign the row buffer, pump messages.
    std::vector<std::vector<std::string>> found(static_cast<size_t>(rows));
    size_t textBytes = 0;
    for (int i = 0; i < rows; ++i) {
        MakeRow(i, found[size_t(i)]);
        for (const std::string &s : found[size_t(i)]) {
            textBytes += s.size();
        }
    }
    std::vector<std::string> rowBuffer;

    const long rssBefore = StatusKb("VmRSS");
    QElapsedTimer t;
    t.start();
    const double fillCpu0 = CpuSeconds();
    for (int i = 0; i < rows; ++i) {
        rowBuffer = found[size_t(i)];
        grid.InsertBlankRows(1, 1);
        grid.AssignRow(1, rowBuffer);
        Platform::ProcessMessages();
    }
    QCoreApplication::processEvents();
    const double fill = Seconds(t);
    const double fillCpu = CpuSeconds() - fillCpu0;
    const long rssAfter = StatusKb("VmRSS");
    grid.DeleteRows(grid.RowCount() - 1, 1);   // the placeholder
    grid.setEnabled(true);
    QCoreApplication::processEvents();
    found.clear();
    found.shrink_to_fit();

    std::printf("rows: %d, average row text %.1f bytes\n", rows, double(textBytes) / rows);
    Report("insert at row 1 + assign + pump", fill, fillCpu, 2.0);
    std::printf("memory: %.1f bytes per row (VmRSS %ld -> %ld kB)\n",
                double(rssAfter - rssBefore) * 1024.0 / rows, rssBefore, rssAfter);

    auto timed = [&](const char *what, double goal, auto &&body) {
        QElapsedTimer s;
        s.start();
        const double cpu0 = CpuSeconds();
        body();
        QCoreApplication::processEvents();   // the view catches up, as the user sees it
        Report(what, Seconds(s), CpuSeconds() - cpu0, goal);
    };
    auto flip = [&] {
        grid.SetSortDirection(grid.SortDirection() == TAdvStringGrid::sdAscending ? TAdvStringGrid::sdDescending
                                                                                   : TAdvStringGrid::sdAscending);
    };
    timed("sort by name (column 0)", 1.5, [&] { flip(); grid.SortRowsByColumn(0); });
    timed("sort by full path (column 1)", 1.5, [&] { flip(); grid.SortRowsByColumn(1); });
    timed("sort by date (column 3)", 1.5, [&] { flip(); grid.SortRowsByColumn(3); });
    timed("sort by name again (sorted input)", 1.5, [&] { flip(); grid.SortRowsByColumn(0); });
    timed("header click on Size", 1.5, [&] { grid.HeaderClickSort(2); });
    timed("header click on File (ties to Size)", 1.5, [&] { grid.HeaderClickSort(0); });
    timed("header click on Fullpath", 1.5, [&] { grid.HeaderClickSort(1); });

    const long hwmBefore = StatusKb("VmHWM");
    const std::string text = dir + "/ExportFilesToText.txt";
    const std::string html = dir + "/ExportFilesToHTML.htm";
    const std::string csv = dir + "/ExportFilesToCSV.csv";
    timed("export as text", 2.0, [&] { grid.ExportAsText("C:" + text); });
    timed("export as HTML", 2.0, [&] { grid.ExportAsHtml("C:" + html); });
    timed("export as CSV", 2.0, [&] { grid.ExportAsCsv("C:" + csv); });
    const long hwmAfter = StatusKb("VmHWM");
    std::printf("export sizes: text %lld, HTML %lld, CSV %lld bytes\n", (long long)FileSize(text),
                (long long)FileSize(html), (long long)FileSize(csv));
    std::printf("peak memory during the exports grew by %ld kB (streamed writers)\n", hwmAfter - hwmBefore);

    ::unlink(text.c_str());
    ::unlink(html.c_str());
    ::unlink(csv.c_str());
    ::rmdir(dir.c_str());
    return 0;
}

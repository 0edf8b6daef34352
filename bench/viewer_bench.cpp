// Viewer speed and memory over files of different shapes: from the View
// command to a window that shows the marked file with its first mark
// selected, the peak resident memory of doing so, and the longest stretch
// in which the window handled no events. Goal: about 2 s per 20 MB of text
// (at least 2 s), memory growth under 4 x the file's size, no stretch
// without events over 0.25 s, whatever the file's shape.
//
// Each shape is loaded in a child process of its own, so its peak memory is
// its own and a load that hangs is cut off after the time limit.
//
// Run by hand: QT_QPA_PLATFORM=offscreen ./bench_viewer_bench [time limit in s] [shape...]

#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Drives.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kNeedle = "needlework";

// Lines of 60-100 characters of filler words; `occurrences` lines spread
// evenly over the text carry the find text.
std::string MakeText(size_t target, int occurrences)
{
    static const char *const words[] = {"alpha", "bravo", "charlie", "delta", "echo",
                                        "foxtrot", "golf", "hotel", "india", "juliet",
                                        "kilo", "lima", "mike", "november", "oscar"};
    std::string text;
    text.reserve(target + 256);
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    int placed = 0;
    const size_t every = target / size_t(occurrences);
    while (text.size() < target) {
        std::string line;
        const size_t width = 60 + next() % 40;
        const bool carries = placed < occurrences && text.size() >= size_t(placed) * every + every / 2;
        size_t at = carries ? next() % width : std::string::npos;
        while (line.size() < width) {
            if (carries && line.size() >= at) {
                line += kNeedle;
                line += ' ';
                ++placed;
                at = std::string::npos;
            }
            line += words[next() % 15];
            line += ' ';
        }
        line += '\n';
        text += line;
    }
    return text;
}

// One line of `size` bytes of `fill`, with the find text at three places.
std::string MakeOneLine(size_t size, char fill)
{
    std::string text(size, fill);
    for (const size_t at : {size / 7, size / 2, size - kNeedle.size() - 1}) {
        text.replace(at, kNeedle.size(), kNeedle);
    }
    return text;
}

// Minified JSON: one line of records without a line break.
std::string MakeJsonLine(size_t size)
{
    std::string text = "[";
    text.reserve(size + 128);
    for (int i = 0; text.size() < size; ++i) {
        text += "{\"id\":" + std::to_string(i) + ",\"name\":\"item" + std::to_string(i)
            + (i % 5000 == 2500 ? "\",\"tag\":\"" + kNeedle : std::string()) + "\",\"ok\":true},";
    }
    text.back() = ']';
    return text;
}

// `lines` lines of one or two letters; the find text on a line in the middle.
std::string MakeShortLines(size_t lines)
{
    std::string text;
    text.reserve(lines * 3);
    for (size_t i = 0; i < lines; ++i) {
        text += i == lines / 2 ? kNeedle : (i % 2 ? "ab" : "a");
        text += '\n';
    }
    return text;
}

// Rich text of many short paragraphs, every hundredth one bold.
std::string MakeRtfParagraphs(size_t paragraphs)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
    rtf.reserve(paragraphs * 7);
    for (size_t i = 0; i < paragraphs; ++i) {
        if (i == paragraphs / 3) {
            rtf += kNeedle;
        } else if (i % 100 == 0) {
            rtf += "{\\b x}";
        } else {
            rtf += i % 2 ? "x" : "xy";
        }
        rtf += "\\par\n";
    }
    rtf += '}';
    return rtf;
}

// The many-line text as rich text: paragraphs, every tenth word bold or green.
std::string MakeRtf(const std::string &text)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                      "{\\colortbl ;\\red0\\green128\\blue0;}\\f0\\fs20 ";
    rtf.reserve(text.size() * 11 / 10);
    int words = 0;
    for (const char c : text) {
        if (c == '\n') {
            rtf += "\\par\n";
        } else if (c == ' ' && ++words % 10 == 0) {
            rtf += words % 20 == 0 ? " \\b " : " \\b0\\cf1 ";
        } else {
            rtf += c;
        }
    }
    rtf += '}';
    return rtf;
}

// `size` bytes made of `unit` over and over, with the find text in the middle.
std::string Repeat(size_t size, const std::string &unit, const std::string &needle = kNeedle)
{
    std::string text;
    text.reserve(size + unit.size());
    while (text.size() < size) {
        text += unit;
    }
    text.replace(text.size() / 2 / unit.size() * unit.size(), needle.size(), needle);
    return text;
}

std::string MakeRandom(size_t size)
{
    std::string text(size, '\0');
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (char &c : text) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        c = char(seed >> 56);
    }
    text.replace(size / 2, kNeedle.size(), kNeedle);
    return text;
}

// UTF-16 (little end first) with its byte-order mark: lines of words.
std::string MakeUtf16(size_t size)
{
    std::string text = "\xFF\xFE";
    text.reserve(size + 256);
    const std::string line = MakeText(4096, 1);
    for (size_t i = 0; text.size() < size; i = (i + 1) % line.size()) {
        text += line[i];
        text += '\0';
    }
    text.resize(size & ~size_t(1));
    std::string needle;
    for (const char c : kNeedle) {
        needle += c;
        needle += '\0';
    }
    text.replace(text.size() / 4 * 2, needle.size(), needle);
    return text;
}

struct Shape {
    const char *name;
    std::string (*make)();
};

const Shape kShapes[] = {
    {"lines-20MB", [] { return MakeText(20 << 20, 10000); }},
    {"rtf-20MB-text", [] { return MakeRtf(MakeText(20 << 20, 10000)); }},
    {"one-line-100KB", [] { return MakeOneLine(100 << 10, '7'); }},
    {"one-line-1MB", [] { return MakeOneLine(1 << 20, '7'); }},
    {"one-line-1MB-NUL", [] { return MakeOneLine(1 << 20, '\0'); }},
    {"json-line-1MB", [] { return MakeJsonLine(1 << 20); }},
    {"one-line-20MB", [] { return MakeOneLine(20 << 20, '7'); }},
    {"short-lines-2M", [] { return MakeShortLines(2000000); }},
    {"rtf-5M-paragraphs", [] { return MakeRtfParagraphs(5000000); }},
    // Line ends and bytes at their worst: 50 MB each.
    {"cr-only-50MB", [] { return Repeat(50 << 20, "\r"); }},
    {"lf-only-50MB", [] { return Repeat(50 << 20, "\n"); }},
    {"crlf-50MB", [] { return Repeat(50 << 20, "\r\n"); }},
    {"random-50MB", [] { return MakeRandom(50 << 20); }},
    {"utf8-alternating-50MB", [] { return Repeat(50 << 20, "\xC3\xA9\xFF"); }},
    {"utf16-bom-50MB", [] { return MakeUtf16(50 << 20); }},
};

long RssKb(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, n, field) == 0) {
            return std::atol(line.c_str() + n + 1);
        }
    }
    return -1;
}

// Child: view one file once, from showing the window to the painted first
// mark; prints "ms baseKb peakKb marks".
int ViewOnce(const std::string &native)
{
    Platform::DriveInfo c;
    c.Letter = 'C';
    c.Root = "/";
    Platform::SetDrives(Platform::DriveTable({c}));
    int messages = 0;
    Platform::SetMessageHook([&](const std::string &, const std::string &, const std::string &text) {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        ++messages;
    });
    const std::string winPath = Platform::ToWindows(native);
    {
        std::ifstream warm(native, std::ios::binary);  // the page cache, not the disk
        std::vector<char> buf(1 << 20);
        while (warm.read(buf.data(), std::streamsize(buf.size()))) {
        }
    }
    TForm2 form;
    form.GetSelectedPath = [&] { return winPath; };
    form.GetFindText = [&] { return kNeedle; };
    const long base = RssKb("VmRSS:");
    // A window that handles its events sees this tick every 10 ms.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    tick.start();
    // As the View command shows it: showing the window queues the fill.
    QElapsedTimer t;
    t.start();
    form.show();
    for (int i = 0; i < 1000 && form.MarkedPositions().empty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    form.repaint();
    QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    longest = std::max(longest, clock.nsecsElapsed() - lastTick);
    std::printf("%.1f %ld %ld %zu %.1f\n", ms, base, RssKb("VmHWM:"), form.MarkedPositions().size(),
                double(longest) / 1e6);
    return messages == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--view") == 0) {
        return ViewOnce(argv[2]);
    }
    const int limit = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    std::printf("%-22s %9s %10s %9s %10s %7s %6s %11s\n", "shape", "size MB", "ms", "goal ms",
                "ratio", "RSS MB", "x size", "stretch ms");
    int failed = 0;
    for (const Shape &shape : kShapes) {
        if (!only.empty() && std::find(only.begin(), only.end(), shape.name) == only.end()) {
            continue;
        }
        const std::string native = dir.path().toStdString() + "/" + shape.name
            + (std::strncmp(shape.name, "rtf", 3) == 0 ? ".rtf" : ".txt");
        size_t size = 0;
        {
            const std::string bytes = shape.make();
            size = bytes.size();
            std::ofstream out(native, std::ios::binary);
            out.write(bytes.data(), std::streamsize(bytes.size()));
        }
        const double mb = double(size) / 1e6;
        const double goalMs = std::max(2000.0, 2000.0 * mb / 20.0);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--view"), QString::fromStdString(native)});
        const bool done = child.waitForFinished(limit * 1000);
        if (!done) {
            child.kill();
            child.waitForFinished();
            std::printf("%-20s %9.1f %10s %9.0f %10s\n", shape.name, mb,
                        ("> " + std::to_string(limit) + " s").c_str(), goalMs, "-");
            ++failed;
            std::fflush(stdout);
            std::remove(native.c_str());
            continue;
        }
        double ms = 0;
        long base = 0, peak = 0;
        size_t marks = 0;
        double stretch = 0;
        const QByteArray out = child.readAllStandardOutput();
        if (child.exitCode() != 0
            || std::sscanf(out.constData(), "%lf %ld %ld %zu %lf", &ms, &base, &peak, &marks, &stretch) != 5) {
            std::printf("%-20s failed (exit %d) %s\n", shape.name, child.exitCode(), out.constData());
            ++failed;
        } else {
            std::printf("%-22s %9.1f %10.0f %9.0f %10.2f %7.0f %6.1f %11.0f   (%zu marks)\n", shape.name,
                        mb, ms, goalMs, ms / goalMs, peak / 1024.0,
                        double(peak - base) * 1024.0 / double(size), stretch, marks);
        }
        std::fflush(stdout);
        std::remove(native.c_str());
    }
    return failed == 0 ? 0 : 1;
}

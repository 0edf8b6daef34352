// Viewer speed: a 20 MB text file with 10,000 occurrences of the find text,
// loaded and marked by the viewer. Goal: under 3 s from the View command to a
// window showing the marked file.
//
// Run by hand: QT_QPA_PLATFORM=offscreen ./bench_viewer_bench [rounds]

#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "platform/RtfReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr size_t kTargetBytes = 20 * 1024 * 1024;
constexpr int kOccurrences = 10000;

// Lines of 60-100 characters of filler words; every so many lines one
// carries the find text.
std::string MakeText(const std::string &needle)
{
    static const char *const words[] = {"alpha", "bravo", "charlie", "delta", "echo",
                                        "foxtrot", "golf", "hotel", "india", "juliet",
                                        "kilo", "lima", "mike", "november", "oscar"};
    std::string text;
    text.reserve(kTargetBytes + 256);
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    int placed = 0;
    // One line in about 26 carries the needle, spread evenly over the file.
    const size_t every = kTargetBytes / kOccurrences;
    while (text.size() < kTargetBytes) {
        std::string line;
        const size_t width = 60 + next() % 40;
        const bool carries = placed < kOccurrences && text.size() >= size_t(placed) * every + every / 2;
        size_t at = carries ? next() % width : std::string::npos;  // once per line
        while (line.size() < width) {
            if (carries && line.size() >= at) {
                line += needle;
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
    if (placed != kOccurrences) {
        std::fprintf(stderr, "placed %d occurrences, wanted %d\n", placed, kOccurrences);
    }
    return text;
}

// The same text as rich text: paragraphs, and every tenth word bold.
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

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    Platform::DriveInfo c;
    c.Letter = 'C';
    c.Root = "/";
    Platform::SetDrives(Platform::DriveTable({c}));

    const std::string needle = "needlework";
    const std::string text = MakeText(needle);
    const std::string native = dir.path().toStdString() + "/big.txt";
    {
        std::ofstream out(native, std::ios::binary);
        out.write(text.data(), std::streamsize(text.size()));
    }
    const std::string winPath = Platform::ToWindows(native);
    std::printf("file: %.1f MB, %d occurrences of \"%s\"\n", text.size() / 1048576.0, kOccurrences,
                needle.c_str());

    int messages = 0;
    Platform::SetMessageHook([&](const std::string &, const std::string &, const std::string &) {
        ++messages;
    });

    const std::string rtf = MakeRtf(text);
    std::vector<double> readMs, decodeMs, loadMs, markMs, activateMs, shownMs, rtfMs;
    size_t marked = 0;
    (void)ReadViewedFile(winPath);  // warm the page cache
    for (int r = 0; r < rounds; ++r) {
        // The parts on their own.
        QElapsedTimer t;
        t.start();
        const std::string bytes = ReadViewedFile(winPath);
        readMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const QString decoded = DecodeViewedText(bytes);
        decodeMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        doc.setPlainText(decoded);
        loadMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        marked = MarkOccurrences(doc, QString::fromStdString(needle)).size();
        markMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        {
            QTextDocument rich;
            rich.setUndoRedoEnabled(false);
            Platform::ReadRtf(rtf, rich);
            rtfMs.push_back(t.nsecsElapsed() / 1e6);
        }

        // The whole routine in a window on screen, as the View command runs it:
        // until FormActivate returns, and until the window has drawn it.
        TForm2 form;
        form.GetSelectedPath = [&] { return winPath; };
        form.GetFindText = [&] { return needle; };
        form.show();
        QCoreApplication::processEvents();
        t.restart();
        form.FormActivate();
        activateMs.push_back(t.nsecsElapsed() / 1e6);
        form.RichEdit1->viewport()->repaint();
        QCoreApplication::processEvents();
        shownMs.push_back(t.nsecsElapsed() / 1e6);
        if (form.MarkedPositions().size() != size_t(kOccurrences)) {
            std::fprintf(stderr, "window marked %zu\n", form.MarkedPositions().size());
            return 1;
        }
        form.hide();
    }
    if (marked != size_t(kOccurrences) || messages != 0) {
        std::fprintf(stderr, "marked %zu, %d messages\n", marked, messages);
        return 1;
    }
    std::printf("medians of %d rounds (ms):\n", rounds);
    std::printf("  read file          %8.1f\n", Median(readMs));
    std::printf("  decode UTF-8       %8.1f\n", Median(decodeMs));
    std::printf("  setPlainText       %8.1f\n", Median(loadMs));
    std::printf("  mark %5d         %8.1f\n", kOccurrences, Median(markMs));
    std::printf("  read RTF %4.1f MB    %8.1f\n", rtf.size() / 1048576.0, Median(rtfMs));
    std::printf("  FormActivate       %8.1f\n", Median(activateMs));
    std::printf("  ... until painted  %8.1f   (goal < 3000; ratio to goal %.2f)\n",
                Median(shownMs), Median(shownMs) / 3000.0);
    return 0;
}

/*
 * Keeps one status line on a terminal, rewritten in place. Show limits how often it is drawn, has
 * LineFor fit the text to the current width and puts control sequences around it; Clear erases it,
 * and so does the destructor, which needs the descriptor still open. Whether the descriptor is a
 * terminal is asked once, at construction, and otherwise Show and Clear do nothing.
 */
#include "search/FindProgress.h"

#include "platform/FileDescriptor.h"
#include "text/Utf8.h"

#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr auto kInterval = std::chrono::milliseconds(100);

int Columns(int fd)
{
    struct winsize ws {};
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) {
        return ws.ws_col;
    }
    // Also for a terminal that reports a width of 0.
    return 80;
}

// The name's characters, each one column (wide characters are rare in
// folder names; a cut line is harmless), controls and stray bytes as "?".
std::vector<std::string> Characters(const std::string &text)
{
    std::vector<std::string> out;
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const int length = Text::Utf8SequenceLength(p + i, text.size() - i);
        // The last test catches the controls U+0080 to U+009F, which UTF-8 writes as C2 80 to C2
        // 9F. A control becomes one "?" as a whole, a stray byte one "?" each.
        if (length == 0 || p[i] < 0x20 || p[i] == 0x7F || (p[i] == 0xC2 && p[i + 1] < 0xA0)) {
            out.emplace_back("?");
            i += length == 0 ? 1 : std::size_t(length);
            continue;
        }
        out.emplace_back(text, i, std::size_t(length));
        i += std::size_t(length);
    }
    return out;
}

} // namespace

FindProgress::FindProgress(int fd) : m_fd(fd), m_active(::isatty(fd) == 1) {}

FindProgress::~FindProgress()
{
    Clear();
}

std::string FindProgress::LineFor(const std::string &nativeFolder, uint64_t found, int columns)
{
    const std::string tail = "  " + std::to_string(found) + (found == 1 ? " file found" : " files found");
    const std::string head = "Searching ";
    // One column stays free: a line that fills the last column wraps on
    // some terminals.
    const int room = columns - 1 - int(head.size() + tail.size());
    std::vector<std::string> chars = Characters(nativeFolder);
    std::string folder;
    if (room <= 1) {
        folder.clear();
    } else if (int(chars.size()) <= room) {
        for (const std::string &c : chars) {
            folder += c;
        }
    } else {
        // The end of the path says most: its start gives way.
        folder = "\xE2\x80\xA6";
        for (std::size_t i = chars.size() - std::size_t(room - 1); i < chars.size(); ++i) {
            folder += chars[i];
        }
    }
    std::string line = head + folder + tail;
    // Too narrow even without the folder: only the count stays, without its two leading blanks.
    if (int(head.size() + tail.size()) >= columns) {
        line = tail.substr(2);
    }
    return line;
}

void FindProgress::Show(const std::string &nativeFolder, uint64_t found, bool force)
{
    if (!m_active) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // A zero m_last means nothing was shown yet, so the first line appears at once.
    if (!force && m_last != std::chrono::steady_clock::time_point {} && now - m_last < kInterval) {
        return;
    }
    m_last = now;
    // The width is asked anew each time, so a resized window is followed. The closing sequence
    // erases what a longer line before it left on the right.
    const std::string line = "\r" + LineFor(nativeFolder, found, Columns(m_fd)) + "\x1b[K";
    Platform::WriteAll(m_fd, line.data(), line.size());
    m_shown = true;
}

void FindProgress::Clear()
{
    if (!m_active || !m_shown) {
        return;
    }
    static const char clear[] = "\r\x1b[K";
    // The terminating NUL is not sent.
    Platform::WriteAll(m_fd, clear, sizeof clear - 1);
    m_shown = false;
}

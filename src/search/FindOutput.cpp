/*
 * Gathers the output of a file search in one buffer and writes it to a descriptor, noting where
 * each record ends. Begin opens the document, AddRow, AddLines or AddCount append to it, and End
 * closes it and flushes. The adding methods never write by themselves, so a long listing needs
 * Flush between them, when Full says so. Once the state has left Open it never returns there, and
 * Flush then drops whatever has gathered. The noted record ends let Flush size its writes to a
 * pipe and tell a whole last record from a cut one.
 */
#include "search/FindOutput.h"

#include "platform/Integers.h"
#include "text/ExportTable.h"
#include "text/SurrogateEscape.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The views point into texts, which must outlive them.
std::vector<std::string_view> Views(const std::vector<std::string> &texts)
{
    return {texts.begin(), texts.end()};
}

std::string SizeText(int64_t size)
{
    return IntToStr(size);
}

// The file's modification time (links followed, as the size probe) in local
// time with its offset; the listing's day when it is gone meanwhile.
QString ModifiedText(const std::string &nativePath)
{
    struct stat st {};
    if (::stat(nativePath.c_str(), &st) != 0) {
        return QString();
    }
    const QDateTime local = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
    // Qt::ISODate prints an offset only for a time that carries one, hence the conversion. The
    // offset is the one in force at that moment, daylight saving included: second 0 in a zone then
    // two hours ahead gives 1970-01-01T02:00:00+02:00.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

FindOutput::FindOutput(int fd, const Platform::FindArguments &arguments, std::function<bool()> stopRequested)
    : m_fd(fd), m_stopRequested(std::move(stopRequested)), m_format(arguments.format), m_null(arguments.nullSeparated)
{
    struct stat st {};
    // Sockets count as pipes: their reader can stall a write too. When fstat fails the descriptor
    // is written to without polling.
    m_pipe = ::fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
    // Lines and counts have a fixed layout of their own. Paths is the format for which Begin and
    // End add no text, so nothing gets wrapped around them.
    if (arguments.report != Platform::FindArguments::Report::Rows) {
        m_format = Platform::FindArguments::Format::Paths;
    }
}

const std::vector<std::string> &FindOutput::HeaderTexts()
{
    static const std::vector<std::string> header {"File", "Fullpath", "Size", "Date"};
    return header;
}

// QJsonObject keeps its keys sorted, so the order of the inserts does not show in the output. A
// path without a slash is its own name, since npos + 1 is 0.
std::string FindOutput::JsonObject(const Row &row)
{
    QJsonObject object;
    // The native name: a backslash in it is itself, not the window's stand-in.
    const std::string name = row.nativePath.substr(row.nativePath.rfind('/') + 1);
    object.insert(QStringLiteral("name"), Text::SurrogateEscaped(name));
    object.insert(QStringLiteral("path"), Text::SurrogateEscaped(row.nativePath));
    object.insert(QStringLiteral("size"), qint64(row.size));
    object.insert(QStringLiteral("modified"), ModifiedText(row.nativePath));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

void FindOutput::Begin()
{
    using F = Platform::FindArguments::Format;
    switch (m_format) {
    case F::Paths:
        break;
    case F::Text:
        // The text table sends nothing yet: header and rows wait in m_textRows until End knows the
        // widths.
        m_textRows.push_back(HeaderTexts());
        break;
    case F::Csv:
        ExportTable::AppendCsvLine(m_buffer, Views(HeaderTexts()));
        break;
    case F::Html:
        m_buffer += ExportTable::HtmlStart();
        ExportTable::AppendHtmlRow(m_buffer, Views(HeaderTexts()), true, ExportTable::kPlainHeaderColour);
        break;
    case F::Json:
        m_buffer += '[';
        break;
    }
    EndRecord();
}

void FindOutput::AddRow(const Row &row)
{
    using F = Platform::FindArguments::Format;
    if (m_format == F::Paths) {
        m_buffer += row.nativePath;
        m_buffer += m_null ? '\0' : '\n';
        EndRecord();
        return;
    }
    if (m_format == F::Json) {
        // The separator leads the record instead of ending the one before, so no comma needs
        // taking back after the last row. Two rows give "[", "\n{A}", ",\n{B}" and from End
        // "\n]\n".
        m_buffer += m_first ? "\n" : ",\n";
        m_first = false;
        m_buffer += JsonObject(row);
        EndRecord();
        return;
    }
    std::vector<std::string> cells {row.name, row.winPath, SizeText(row.size), row.dateText};
    switch (m_format) {
    case F::Text:
        m_textRows.push_back(std::move(cells));
        break;
    case F::Csv:
        ExportTable::AppendCsvLine(m_buffer, Views(cells));
        break;
    case F::Html:
        ExportTable::AppendHtmlRow(m_buffer, Views(cells), false, ExportTable::kPlainHeaderColour);
        break;
    case F::Paths:
    case F::Json:
        break;
    }
    // A text row adds no bytes to the buffer, so the same end is noted again. Flush only compares
    // ends, and a repeated one changes nothing.
    EndRecord();
}

void FindOutput::AddLines(const std::string &nativePath, const std::vector<Line> &lines)
{
    for (const Line &line : lines) {
        m_buffer += nativePath;
        m_buffer += ':';
        m_buffer += std::to_string(line.number);
        m_buffer += ':';
        m_buffer += line.text;
        m_buffer += '\n';
        // Each line is a record of its own, so a stop can fall between two lines of one file.
        EndRecord();
    }
}

void FindOutput::AddCount(const std::string &nativePath, int64_t count)
{
    m_buffer += nativePath;
    m_buffer += ':';
    m_buffer += std::to_string(count);
    m_buffer += '\n';
    EndRecord();
}

void FindOutput::End()
{
    using F = Platform::FindArguments::Format;
    switch (m_format) {
    case F::Text:
        ExportTable::WriteText(
            m_textRows.size(), HeaderTexts().size(),
            [this](std::size_t r, std::size_t c) { return std::string_view(m_textRows[r][c]); },
            [this](std::string_view bytes) {
                // Each piece handed over counts as a record, and the buffer is flushed as it
                // fills, so a long table is not held a second time as one block of text.
                m_buffer += bytes;
                EndRecord();
                if (Full()) {
                    Flush();
                }
            });
        m_textRows.clear();
        break;
    case F::Html:
        m_buffer += ExportTable::HtmlEnd();
        break;
    case F::Json:
        // Without rows the bracket closes on the same line, giving "[]".
        m_buffer += m_first ? "]\n" : "\n]\n";
        break;
    case F::Paths:
    case F::Csv:
        break;
    }
    EndRecord();
    Flush();
}

// Writes until the buffer is empty, the output fails or the time after a stop runs out. The buffer
// and its record ends are cleared together in every case, as the ends are offsets into that
// buffer.
bool FindOutput::Flush()
{
    if (m_state != State::Open) {
        m_buffer.clear();
        m_recordEnds.clear();
        return false;
    }
    using Clock = std::chrono::steady_clock;
    std::size_t done = 0;
    bool stopping = false;
    Clock::time_point deadline {};
    while (done < m_buffer.size()) {
        // The deadline is set once, when this call first sees the stop; bytes taken later do not
        // extend it.
        if (!stopping && m_stopRequested && m_stopRequested()) {
            stopping = true;
            deadline = Clock::now() + std::chrono::milliseconds(kFinishMs);
        }
        std::size_t piece = m_buffer.size() - done;
        if (m_pipe) {
            // Without a stop, the wait for room ends every 20 ms so that the stop is asked about
            // again.
            int waitMs = 20;
            if (stopping) {
                waitMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
                if (waitMs <= 0) {
                    break;
                }
            }
            struct pollfd p {m_fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, waitMs);
            // Any other result, an error or a reader that hung up included, goes on to write,
            // whose errno then tells what happened.
            if (ready == 0 || (ready < 0 && errno == EINTR)) {
                continue;   // look at the stop again
            }
            // Whole records where they fit: a stop that finds the reader
            // gone leaves no record cut in the pipe.
            std::size_t whole = 0;
            // Picks the furthest record end within one pipe write. With ends at 1500, 3000 and
            // 5000 the first write takes 3000 bytes and the next 2000. A record longer than
            // kPipeWrite finds no end in reach and goes out in pieces.
            for (const std::size_t end : m_recordEnds) {
                if (end > done && end - done <= kPipeWrite) {
                    whole = end - done;
                }
            }
            piece = whole > 0 ? whole : std::min(piece, kPipeWrite);
        }
        const ssize_t n = ::write(m_fd, m_buffer.data() + done, piece);
        // A write may take less than it was given; the rest is sized anew on the next round.
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        // A write that takes nothing without an error becomes EIO, or the loop would never end.
        m_error = n < 0 ? errno : EIO;
        m_state = m_error == EPIPE ? State::Closed : State::Failed;
        break;
    }
    // Only the expired deadline leaves bytes behind with the state still Open.
    if (m_state == State::Open && done < m_buffer.size()) {
        // The reader took nothing for kFinishMs after the stop: what it has
        // ends at a record's end unless it stopped inside one.
        m_state = State::Cut;
        // With ends at 1500 and 3000, stopping at 1500 gives Closed, while stopping at 2000 gives
        // Cut.
        bool atEnd = done == 0;
        for (const std::size_t end : m_recordEnds) {
            atEnd = atEnd || end == done;
        }
        if (atEnd) {
            m_state = State::Closed;
        }
    }
    m_buffer.clear();
    m_recordEnds.clear();
    return m_state == State::Open;
}

#pragma once

#include "platform/FindArguments.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What `travilo --find` prints on its output, record by record: the formats
// of FindArguments, each record whole. Bytes wait in a buffer and go out in
// large writes (Flush). A reader that went away (`| head`) closes the output
// quietly; any other failed write is an error to report.
//
// A stop never waits on a reader that does not read: into a pipe, each
// write is at most one pipe buffer and only once the pipe has room (asked
// with a timeout), so the stop is seen meanwhile. Once stopped, what waits
// is still written while the reader takes it within kFinishMs; a record is
// cut only when the reader stops taking bytes for that long.
class FindOutput
{
public:
    // A listed file as the window's row holds it, and where it lies.
    struct Row {
        std::string name;
        std::string winPath;     // the window's Fullpath
        int64_t size = 0;
        std::string dateText;    // the window's Date
        std::string nativePath;
    };
    struct Line {
        int64_t number = 0;      // from 1
        std::string text;        // as shown: UTF-8, no line end
    };
    enum class State { Open, Closed, Failed, Cut };

    static constexpr int kFinishMs = 50;

    // stopRequested: asked while a write waits for the reader.
    FindOutput(int fd, const Platform::FindArguments &arguments, std::function<bool()> stopRequested = {});

    // The header row of the exports, the opening of JSON and HTML.
    void Begin();
    void AddRow(const Row &row);
    void AddLines(const std::string &nativePath, const std::vector<Line> &lines);
    void AddCount(const std::string &nativePath, int64_t count);
    // The end of the document (text: the whole table, whose widths need
    // every row), then Flush.
    void End();

    // Writes what waits; false once the output is closed, failed or cut.
    bool Flush();
    // Bytes enough waiting for a write of their own.
    bool Full() const { return m_buffer.size() >= kChunk; }
    bool Waiting() const { return !m_buffer.empty(); }
    State Status() const { return m_state; }
    int Error() const { return m_error; }   // errno of a failed write

    // The window's grid header, which its exports write first.
    static const std::vector<std::string> &HeaderTexts();
    // The row as one JSON object (bytes that are not UTF-8 escaped as lone
    // surrogates, SurrogateEscape.h), modified the file's time in ISO 8601.
    static std::string JsonObject(const Row &row);

private:
    static constexpr std::size_t kChunk = std::size_t(64) << 10;
    static constexpr std::size_t kPipeWrite = 4096;   // PIPE_BUF: never blocks once the pipe has room

    void EndRecord() { m_recordEnds.push_back(m_buffer.size()); }

    int m_fd;
    bool m_pipe = false;
    std::function<bool()> m_stopRequested;
    std::vector<std::size_t> m_recordEnds;   // where each record in m_buffer ends
    Platform::FindArguments::Format m_format;
    bool m_null;
    State m_state = State::Open;
    int m_error = 0;
    bool m_first = true;
    std::string m_buffer;
    // The text export's rows, kept for the widths.
    std::vector<std::vector<std::string>> m_textRows;
};

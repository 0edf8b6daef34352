#pragma once

#include <QString>
#include <QTextCharFormat>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

// A small reader for Rich Text Format: Qt reads HTML and Markdown but not RTF.
// It covers what documents written by word processors and WordPad use for
// text: groups, paragraphs, line breaks, tabs, bold, italic, underline, font
// sizes, text colours, code-page bytes and Unicode escapes; destinations that
// hold no text (font and style tables, pictures, headers, ...) are skipped.
//
// The input is untrusted: the reader runs in one pass, in linear time, and
// survives anything (unbalanced braces, absurd nesting, huge numbers, cut-off
// escapes); bad input just gives less faithful text.
namespace Text {

// True when the bytes are rich text, i.e. begin with "{\rtf".
bool IsRichText(std::string_view bytes);

// Text with its formatting, as runs: run i gives the format of the characters
// from its Start to the next run's Start (the last one to the end). Paragraph
// ends are "\n", line breaks U+2028.
struct RichText {
    struct Run {
        int Start;
        int Format;  // index into Formats
    };
    QString Text;
    std::vector<QTextCharFormat> Formats;
    std::vector<Run> Runs;
};

// Appends the rich text to `out`, in time linear in the input. `keepGoing`,
// when given, is asked after every megabyte of input; when it returns false
// the reader stops and returns false.
bool ReadRtf(std::string_view bytes, RichText &out, const std::function<bool()> &keepGoing = {});

// Appends the rich text to the end of the (normally empty) document. The
// document's undo stack is left as it was; callers that load big files
// disable it first.
void ReadRtf(std::string_view bytes, QTextDocument &document);

} // namespace Text

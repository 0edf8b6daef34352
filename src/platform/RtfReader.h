#pragma once

#include <QString>
#include <string>
#include <string_view>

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
namespace Platform {

// True when the bytes are rich text, i.e. begin with "{\rtf".
bool IsRichText(std::string_view bytes);

// Appends the rich text to the end of the (normally empty) document. The
// document's undo stack is left as it was; callers that load big files
// disable it first.
void ReadRtf(std::string_view bytes, QTextDocument &document);

// Windows code page 1252 (the default RTF code page): every byte is one
// character, the five bytes that 1252 leaves undefined map to the C1 controls.
QChar Cp1252ToUnicode(unsigned char byte);
QString DecodeCp1252(std::string_view bytes);

} // namespace Platform

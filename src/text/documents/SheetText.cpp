/*
 * Turns the XML parts of a spreadsheet workbook into plain text lines for a TextSink, one line per
 * cell with text. ReadCellStyles and UsesDate1904 run first, since ReadSheetText needs their
 * results to tell a date from a plain number. ReadSheetText then pulls the sheet through a
 * callback as a stream of XML nodes, gathers each cell's value and passes numeric ones to
 * SerialText. No state outlives a call; what was found goes back in the return value and the sink.
 */
#include "text/documents/SheetText.h"

#include <libxml/xmlreader.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct ReaderFree {
    void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};
using Reader = std::unique_ptr<xmlTextReader, ReaderFree>;

// Swallows libxml's messages; the callers learn of bad XML from the return value of
// xmlTextReaderRead instead.
void QuietStructured(void *, xmlErrorPtr) {}

// NONET keeps the parser from fetching anything over the network. XML_PARSE_HUGE is not set, so
// libxml's own limits on nesting and text size stay in force.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;

Reader ReaderOf(std::string_view xml)
{
    // libxml takes an int length, so input past INT32_MAX bytes is cut there. The bytes must stay
    // in place while the reader lives.
    Reader reader(xmlReaderForMemory(xml.data(), int(std::min<std::size_t>(xml.size(), INT32_MAX)), nullptr,
                                     nullptr, kParseOptions));
    if (reader) {
        xmlTextReaderSetStructuredErrorHandler(reader.get(), QuietStructured, nullptr);
    }
    return reader;
}

// The name without its namespace prefix, so "x:c" and "c" match alike. The view points at a string
// the reader owns: it must not outlive the reader.
std::string_view LocalName(xmlTextReaderPtr r)
{
    const xmlChar *local = xmlTextReaderConstLocalName(r);
    return local ? reinterpret_cast<const char *>(local) : "";
}

// An absent attribute and an empty one both give an empty string. The reader must stand on the
// element; libxml hands out a copy, freed here.
std::string Attribute(xmlTextReaderPtr r, const char *name)
{
    std::string value;
    if (xmlChar *v = xmlTextReaderGetAttribute(r, BAD_CAST name)) {
        value = reinterpret_cast<const char *>(v);
        xmlFree(v);
    }
    return value;
}

long Number(const std::string &text, long fallback)
{
    // Nine digits at most always fit a long, even one of 32 bits, so strtol cannot overflow.
    // Trailing characters or a negative number also give the fallback.
    if (text.empty() || text.size() > 9) {
        return fallback;
    }
    char *end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0' && n >= 0 ? n : fallback;
}

// The number formats that come with every workbook and show dates or times.
CellShows BuiltIn(long id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58)) {
        return CellShows::Date;
    }
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) {
        return CellShows::Time;
    }
    if (id == 22) {
        return CellShows::DateTime;
    }
    return CellShows::Number;
}

// What a format code shows: its letters outside quotes, escapes and
// brackets (colours, conditions, locales) say it; "m" is a month unless the
// code shows a time.
CellShows FromCode(std::string_view code)
{
    bool date = false;
    bool time = false;
    bool month = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = char(std::tolower(static_cast<unsigned char>(code[i])));
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            // An unclosed quote swallows the rest of the code. Example: in 0 "days" the d and y
            // count for nothing.
            i = end == std::string_view::npos ? code.size() : end;
        } else if (c == '\\' || c == '_' || c == '*') {
            // The character after a backslash, "_" or "*" is a literal, a width or a fill, so it
            // is stepped over and never taken for a date letter.
            ++i;
        } else if (c == '[') {
            const std::size_t end = code.find(']', i + 1);
            const std::string_view inside = code.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
            // Elapsed hours, minutes, seconds: [h], [mm], [ss].
            if (!inside.empty() && std::strchr("hHmMsS", inside[0]) != nullptr) {
                time = true;
            }
            i = end == std::string_view::npos ? code.size() : end;
        } else if (c == 'd' || c == 'y') {
            date = true;
        } else if (c == 'h' || c == 's') {
            time = true;
        } else if (c == 'm') {
            month = true;
        } else if (c == 'g' && code.substr(i).size() >= 7) {
            // "General"
            i += 6;
        }
    }
    // Decided only after the whole code is seen, since "m" may come before the letter that
    // explains it: "mm:ss" is a time, "mm-yy" a date.
    date = date || (month && !time);
    if (date && time) {
        return CellShows::DateTime;
    }
    return date ? CellShows::Date : time ? CellShows::Time : CellShows::Number;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t z, int64_t &y, unsigned &m, unsigned &d)
{
    // Moves day 0 to 0000-03-01. With years starting in March the leap day comes last, so month
    // lengths follow one formula. Example: z = 0 gives era 4, doe 135080, yoe 369, doy 306, mp 10,
    // and so 1970-01-01.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so the civil year is one more.
    y += m <= 2 ? 1 : 0;
}

std::string NumberText(double value)
{
    if (!std::isfinite(value)) {
        return std::string();
    }
    char text[64];
    // Whole numbers below 1e15 print without an exponent. Others get 15 digits, which hides binary
    // noise: 0.30000000000000004 becomes 0.3.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.15g", value);
    }
    return text;
}

} // namespace

// The result is indexed by a cell's "s" attribute, so each xf in cellXfs must add exactly one
// entry, in file order, even when its format is unknown.
std::vector<CellShows> ReadCellStyles(std::string_view stylesXml)
{
    std::vector<CellShows> styles;
    Reader reader = ReaderOf(stylesXml);
    if (!reader) {
        return styles;
    }
    std::vector<std::pair<long, CellShows>> custom;
    bool inCellXfs = false;
    while (xmlTextReaderRead(reader.get()) == 1 && styles.size() < 1000000) {
        const int type = xmlTextReaderNodeType(reader.get());
        const std::string_view name = LocalName(reader.get());
        if (type == XML_READER_TYPE_END_ELEMENT && name == "cellXfs") {
            inCellXfs = false;
        }
        if (type != XML_READER_TYPE_ELEMENT) {
            continue;
        }
        if (name == "numFmt" && custom.size() < 10000) {
            // A missing or bad id becomes -1, which no xf can match, as theirs are never negative.
            custom.emplace_back(Number(Attribute(reader.get(), "numFmtId"), -1),
                                FromCode(Attribute(reader.get(), "formatCode")));
        } else if (name == "cellXfs") {
            // A self-closed element sends no end event, so the flag would otherwise stay set and
            // xf elements of other lists would shift the indexes.
            inCellXfs = !xmlTextReaderIsEmptyElement(reader.get());
        } else if (name == "xf" && inCellXfs) {
            const long id = Number(Attribute(reader.get(), "numFmtId"), 0);
            CellShows shows = BuiltIn(id);
            // A custom format overrides the built-in one of the same id, and the last of
            // duplicates wins. Only formats already read are found, so numFmt elements have to
            // come before cellXfs.
            for (const auto &[customId, customShows] : custom) {
                if (customId == id) {
                    shows = customShows;
                }
            }
            styles.push_back(shows);
        }
    }
    return styles;
}

// The first workbookPr element decides; without one, or with XML that cannot be read, the 1900
// count applies.
bool UsesDate1904(std::string_view workbookXml)
{
    Reader reader = ReaderOf(workbookXml);
    while (reader && xmlTextReaderRead(reader.get()) == 1) {
        if (xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT
            && LocalName(reader.get()) == "workbookPr") {
            const std::string v = Attribute(reader.get(), "date1904");
            return v == "1" || v == "true";
        }
    }
    return false;
}

std::string SerialText(double serial, CellShows shows, bool date1904)
{
    // Beyond year 9999 or before the epoch the workbook shows no date
    // either: the number as it is.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466 || shows == CellShows::Number) {
        return NumberText(serial);
    }
    int64_t days = int64_t(std::floor(serial));
    int64_t seconds = std::llround((serial - double(days)) * 86400.0);
    // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at 00:00:00
    // rather than 24:00:00. This must come before the test for day 60.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    char text[64];
    std::string date;
    int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    if (date1904) {
        CivilFromDays(days - 24107, y, m, d);   // serial 0 is 1904-01-01
    } else if (days == 60) {
        // The day the first spreadsheets counted that never was.
        y = 1900;
        m = 2;
        d = 29;
    } else {
        // Serial 1 is 1900-01-01; past the phantom day the count is one on.
        CivilFromDays(days - (days < 60 ? 25568 : 25569), y, m, d);
    }
    // The buffer is used again for the time, so the date is copied out first. Example: 45292.5 as
    // DateTime gives "2024-01-01 12:00:00".
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", (long long)y, m, d);
    date = text;
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (long long)(seconds / 3600),
                  (long long)(seconds / 60 % 60), (long long)(seconds % 60));
    switch (shows) {
    case CellShows::Date:
        return date;
    case CellShows::Time:
        return text;
    case CellShows::DateTime:
        return date + " " + text;
    case CellShows::Number:
        break;
    }
    return NumberText(serial);
}

namespace {

int ReadCallback(void *context, char *buffer, int length)
{
    // The context is the XmlSource given to xmlReaderForIO; a negative result tells libxml that
    // reading failed.
    return (*static_cast<const XmlSource *>(context))(buffer, length);
}

int CloseCallback(void *)
{
    // Nothing to close: the source belongs to the caller of ReadSheetText.
    return 0;
}

} // namespace

// Stopped means the source failed or the sink is full, Malformed that the XML broke. Lines
// appended before either stay in the sink.
XmlTextResult ReadSheetText(const XmlSource &source, const std::vector<CellShows> &styles, bool date1904,
                            TextSink &sink)
{
    bool stopped = false;
    // A failing source and broken XML look the same in the reader's result, so the failure is
    // noted here. Declared before the reader, which holds its address, so that it is destroyed
    // after it.
    const XmlSource counted = [&](char *buffer, int length) {
        const int n = source(buffer, length);
        if (n < 0) {
            stopped = true;
        }
        return n;
    };
    Reader reader(xmlReaderForIO(ReadCallback, CloseCallback, const_cast<XmlSource *>(&counted), nullptr, nullptr,
                                 kParseOptions));
    if (!reader) {
        return stopped ? XmlTextResult::Stopped : XmlTextResult::Malformed;
    }
    xmlTextReaderSetStructuredErrorHandler(reader.get(), QuietStructured, nullptr);

    // The open cell: its type and style, and the text of its value or its
    // inline string.
    bool inCell = false;
    std::string cellType;
    long cellStyle = 0;
    std::string value;
    int textDepth = -1;   // inside <v>, or <t> of an inline string
    int skipDepth = -1;   // inside a phonetic run or a formula
    int ret;
    while ((ret = xmlTextReaderRead(reader.get())) == 1) {
        if (sink.Full()) {
            return XmlTextResult::Stopped;
        }
        const int type = xmlTextReaderNodeType(reader.get());
        const int depth = xmlTextReaderDepth(reader.get());
        if (type == XML_READER_TYPE_ELEMENT) {
            const std::string_view name = LocalName(reader.get());
            const bool empty = xmlTextReaderIsEmptyElement(reader.get());
            if (name == "c") {
                // An empty cell element has no end event; marking it open would let later text
                // count as its own.
                inCell = !empty;
                cellType = Attribute(reader.get(), "t");
                cellStyle = Number(Attribute(reader.get(), "s"), 0);
                value.clear();
            } else if (inCell && skipDepth < 0 && !empty) {
                if (name == "rPh" || name == "f") {
                    // While this is set no text is taken, so a cell with formula A1*2 and value 84
                    // gives only "84". The matching end element has the same depth.
                    skipDepth = depth;
                } else if (name == "v" || name == "t") {
                    textDepth = depth;
                }
            }
            continue;
        }
        if (type == XML_READER_TYPE_END_ELEMENT) {
            if (depth == skipDepth) {
                skipDepth = -1;
            } else if (depth == textDepth) {
                textDepth = -1;
            } else if (inCell && LocalName(reader.get()) == "c") {
                inCell = false;
                std::string text;
                // The value here is only an index, so the cell adds no line.
                if (cellType == "s") {
                    // In the shared strings, read on their own.
                } else if (cellType == "inlineStr" || cellType == "str" || cellType == "e" || cellType == "d") {
                    text = value;
                } else if (cellType == "b") {
                    text = value == "1" ? "TRUE" : value == "0" ? "FALSE" : value;
                } else if (!value.empty()) {
                    char *end = nullptr;
                    const double number = std::strtod(value.c_str(), &end);
                    // A style index outside the table shows a plain number; with an empty table
                    // every numeric cell does.
                    const CellShows shows = cellStyle >= 0 && std::size_t(cellStyle) < styles.size()
                                                ? styles[std::size_t(cellStyle)]
                                                : CellShows::Number;
                    // Only a value that parses to its last character is a number; otherwise it is
                    // written as it stands.
                    text = end && *end == '\0' ? SerialText(number, shows, date1904) : value;
                }
                if (!text.empty()) {
                    sink.Append(text.data(), text.size());
                    sink.Append('\n');
                }
            }
            continue;
        }
        // Whitespace nodes count too, so blanks inside a value survive, while those between
        // elements are dropped because textDepth is -1 there.
        if (inCell && textDepth >= 0 && skipDepth < 0
            && (type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA
                || type == XML_READER_TYPE_WHITESPACE || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE)) {
            if (const xmlChar *v = xmlTextReaderConstValue(reader.get())) {
                // Pieces are joined, so rich text runs "ab" and "cd" become "abcd". Once 1 MiB is
                // held, further pieces are dropped.
                if (value.size() < (std::size_t(1) << 20)) {
                    value += reinterpret_cast<const char *>(v);
                }
            }
        }
    }
    // Tested before the reader's result: a failed source also ends the loop with an error, and the
    // last cell may have filled the sink.
    if (stopped || sink.Full()) {
        return XmlTextResult::Stopped;
    }
    return ret == 0 ? XmlTextResult::Done : XmlTextResult::Malformed;
}

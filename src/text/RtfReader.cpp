/*
 * Turns RTF bytes into plain text plus runs that point into a list of shared character formats.
 * Reader goes over the bytes once: braces save and restore the formatting state, control words
 * change it, and characters are gathered into a run that flush() writes out when the look changes
 * or reading ends. Bytes in a code page wait in a pending buffer until they can be decoded
 * together, while Unicode units go straight into the run. Colour and font tables are filled on the
 * way and looked up when a format is made. The QTextDocument overload reads into a RichText first
 * and then inserts it run by run.
 */
#include "text/RtfReader.h"

#include "text/Ascii.h"
#include "text/Cp1252.h"

#include <QByteArrayView>
#include <QColor>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Text {

namespace {

// Limits that keep hostile input harmless. Real documents nest a few dozen
// groups deep and use small numbers.
constexpr size_t kMaxDepth = 256;
// Parameters saturate here. One more digit on top of the limit, 1000000000 * 10 + 9, still fits
// int64_t, and the limit itself fits int, which the code page assignment relies on.
constexpr int64_t kMaxParam = 1000000000;
constexpr size_t kMaxWord = 32;
constexpr int kMaxFontHalfPoints = 2000;  // 1000 pt
constexpr int kMaxUc = 16;
constexpr size_t kMaxTableEntries = 4096;  // colours and fonts

// Where characters of the current group go: into the document, nowhere, or into one of the two
// tables. It is part of State, so a closing brace brings back the destination of the group around
// it.
enum class Dest : uint8_t { Text, Skip, ColorTable, FontTable };

enum class Kw : uint8_t {
    Skip,  // a destination that holds no visible text
    ColorTbl, FontTbl,
    Par, Line, Tab, Cell, Row,
    Bold, Italic, Underline, UlNone, Strike, Hidden, Sub, Super, NoSupSub,
    Plain, Fs, Cf, Cb, Highlight, F, Deff,
    Red, Green, Blue, FCharset,
    U, Uc, Bin,
    AnsiCpg, Ansi, Mac, Pc, Pca,
    Char,  // a named character (\emdash, \bullet, ...)
};

struct KwInfo {
    Kw kw;
    char16_t ch = 0;
};

// Built once on first use. The keys are views of string literals, which live as long as the
// program, so the map needs no copies. Lookup is case-sensitive, and emplace keeps the first entry
// if a word is listed twice.
const std::unordered_map<std::string_view, KwInfo> &keywords()
{
    static const std::unordered_map<std::string_view, KwInfo> table = [] {
        std::unordered_map<std::string_view, KwInfo> t;
        for (const char *w : {"fonttbl"}) {
            t.emplace(w, KwInfo{Kw::FontTbl});
        }
        t.emplace("colortbl", KwInfo{Kw::ColorTbl});
        for (const char *w :
             {"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
              "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
              "atrfstart", "atrfend", "object", "objdata", "objclass", "objname", "datafield",
              "fldinst", "colorschememapping", "themedata", "datastore", "latentstyles",
              "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "xmlnstbl",
              "filetbl", "pgdsctbl", "mmathPr", "xe", "tc", "txe", "private", "comment", "author",
              "operator", "title", "subject", "keywords", "doccomm", "buptim", "creatim",
              "printim", "revtim", "nonshppict", "shppict", "shpinst", "sp", "sn", "sv",
              "bkmkstart", "bkmkend", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc",
              "aftncn", "template", "userprops", "docvar", "background", "pn", "pnseclvl",
              "pntxta", "pntxtb", "panose", "falt", "fname", "blipuid", "passwordhash"}) {
            t.emplace(w, KwInfo{Kw::Skip});
        }
        t.emplace("par", KwInfo{Kw::Par});
        t.emplace("sect", KwInfo{Kw::Par});
        t.emplace("line", KwInfo{Kw::Line});
        t.emplace("tab", KwInfo{Kw::Tab});
        t.emplace("cell", KwInfo{Kw::Cell});
        t.emplace("nestcell", KwInfo{Kw::Cell});
        t.emplace("row", KwInfo{Kw::Row});
        t.emplace("nestrow", KwInfo{Kw::Row});
        t.emplace("b", KwInfo{Kw::Bold});
        t.emplace("i", KwInfo{Kw::Italic});
        for (const char *w : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                              "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                              "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"}) {
            t.emplace(w, KwInfo{Kw::Underline});
        }
        t.emplace("ulnone", KwInfo{Kw::UlNone});
        t.emplace("strike", KwInfo{Kw::Strike});
        t.emplace("v", KwInfo{Kw::Hidden});
        t.emplace("sub", KwInfo{Kw::Sub});
        t.emplace("super", KwInfo{Kw::Super});
        t.emplace("nosupersub", KwInfo{Kw::NoSupSub});
        t.emplace("plain", KwInfo{Kw::Plain});
        t.emplace("fs", KwInfo{Kw::Fs});
        t.emplace("cf", KwInfo{Kw::Cf});
        t.emplace("cb", KwInfo{Kw::Cb});
        t.emplace("highlight", KwInfo{Kw::Highlight});
        t.emplace("f", KwInfo{Kw::F});
        t.emplace("deff", KwInfo{Kw::Deff});
        t.emplace("red", KwInfo{Kw::Red});
        t.emplace("green", KwInfo{Kw::Green});
        t.emplace("blue", KwInfo{Kw::Blue});
        t.emplace("fcharset", KwInfo{Kw::FCharset});
        t.emplace("u", KwInfo{Kw::U});
        t.emplace("uc", KwInfo{Kw::Uc});
        t.emplace("bin", KwInfo{Kw::Bin});
        t.emplace("ansicpg", KwInfo{Kw::AnsiCpg});
        t.emplace("ansi", KwInfo{Kw::Ansi});
        t.emplace("mac", KwInfo{Kw::Mac});
        t.emplace("pc", KwInfo{Kw::Pc});
        t.emplace("pca", KwInfo{Kw::Pca});
        const std::pair<const char *, char16_t> chars[] = {
            {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},
            {"lquote", 0x2018},  {"rquote", 0x2019},    {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
            {"qmspace", 0x2005}, {"zwj", 0x200D},       {"zwnj", 0x200C},
            {"ltrmark", 0x200E}, {"rtlmark", 0x200F},
        };
        for (const auto &[w, c] : chars) {
            t.emplace(w, KwInfo{Kw::Char, c});
        }
        return t;
    }();
    return table;
}

// Windows code page of an RTF \fcharset value; 0 when it has none of its own.
int codePageOfCharset(int64_t charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

// Name to open a QStringDecoder with, or nullptr for a page not listed. 1252 and 65001 are absent
// because decode() handles them without a QStringDecoder.
const char *codecNameOf(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 866: return "IBM866";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 20127: return "US-ASCII";
    case 28591: return "ISO-8859-1";
    default: return nullptr;
    }
}

// The formatting in force at the reading position. It is copied whole on "{" and put back on "}",
// so anything added here becomes local to its group.
struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int8_t vertical = 0;  // -1 sub, 1 super
    int fontSize = 24;    // half-points
    int64_t color = 0;    // colour table index, 0 = automatic
    int64_t background = 0;
    int64_t font = -1;    // font table number
    int uc = 1;
    Dest dest = Dest::Text;

    // Leaves out hidden, uc and dest on purpose: they decide whether and how characters are read,
    // not how they look, so a change in them does not split a run. A new visible property must be
    // added here, in LookKey and in formatOf().
    bool sameLook(const State &o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline
            && strike == o.strike && vertical == o.vertical && fontSize == o.fontSize
            && color == o.color && background == o.background && font == o.font;
    }
};

struct FontEntry {
    QString family;
    int codePage = 0;
};

// Single-use parser: it keeps a pointer into the caller's bytes and a reference to the output, so
// both must outlive it. The handlers advance m_p themselves and check it against m_end before
// reading.
class Reader
{
public:
    Reader(std::string_view bytes, RichText &out)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size()), m_out(out)
    {
    }

    // False when `keepGoing` asked to stop.
    bool run(const std::function<bool()> &keepGoing)
    {
        // Asked after every so many bytes, so a caller can keep its window
        // alive while a big document is read.
        constexpr ptrdiff_t kStep = 1 << 20;
        const char *nextAsk = m_p + kStep;
        while (m_p < m_end) {
            if (m_p >= nextAsk) {
                nextAsk = m_p + kStep;
                if (keepGoing && !keepGoing()) {
                    // Text gathered so far is still handed over, so a stopped read leaves a usable
                    // beginning in the output.
                    flush();
                    return false;
                }
            }
            const char c = *m_p++;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                if (closeGroup()) {
                    flush();
                    return true;  // the document's outer group ends it
                }
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                break;  // line ends in the file are not text
            default:
                textByte(static_cast<unsigned char>(c));
                break;
            }
        }
        // Input that ends before its outer brace closes still delivers its last run.
        flush();
        return true;
    }

private:
    // --- groups ---------------------------------------------------------

    void openGroup()
    {
        m_skipChars = 0;
        if (m_stack.size() >= kMaxDepth) {
            ++m_overflow;  // counted only, so the braces still pair up
            return;
        }
        m_stack.push_back(m_st);
    }

    // True when the outermost group closed.
    bool closeGroup()
    {
        m_skipChars = 0;
        // Groups beyond the depth limit were not pushed, so their closing braces must be used up
        // before one pops a real state. Formatting set inside such groups stays in force until the
        // deepest saved group closes.
        if (m_overflow > 0) {
            --m_overflow;
            return false;
        }
        // The last font of a table may lack its ";", so its name is stored before the state is
        // replaced. After a ";" this does nothing, because the font number is already -1.
        if (m_st.dest == Dest::FontTable) {
            commitFontName();
        }
        if (m_stack.empty()) {
            return true;
        }
        m_st = m_stack.back();
        m_stack.pop_back();
        // With "{\rtf1 a{\b b}c}" the stack goes 1, 2, 1, 0, and only the last brace returns true.
        return m_stack.empty();
    }

    // --- tokens ---------------------------------------------------------

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Reads what follows a backslash, which run() has already consumed: a word with an optional
    // number, a hex byte, or a single symbol. It leaves m_p on the first byte that does not belong
    // to the sequence.
    void controlSequence()
    {
        if (m_p >= m_end) {
            return;  // a lone "\" at the end
        }
        const char c = *m_p;
        if (isLetter(c)) {
            const char *wordStart = m_p;
            while (m_p < m_end && isLetter(*m_p)) {
                ++m_p;
            }
            const std::string_view word(wordStart, size_t(m_p - wordStart));
            bool hasParam = false;
            int64_t param = 0;
            bool negative = false;
            // A minus counts only when a digit follows; otherwise it stays in the input and is
            // read as text.
            if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && isDigit(m_p[1])) {
                negative = true;
                ++m_p;
            }
            while (m_p < m_end && isDigit(*m_p)) {
                hasParam = true;
                param = std::min<int64_t>(param * 10 + (*m_p - '0'), kMaxParam);
                ++m_p;
            }
            if (negative) {
                param = -param;
            }
            // Just one blank is taken, so in "\b  x" the second one is text. This must happen
            // before \bin is handled, as its data starts right after the delimiter.
            if (m_p < m_end && *m_p == ' ') {
                ++m_p;  // the delimiting blank belongs to the word
            }
            // An overlong word is passed as empty and so treated like an unknown one, after its
            // letters, number and blank have been consumed.
            controlWord(word.size() <= kMaxWord ? word : std::string_view(), hasParam, param);
            return;
        }
        ++m_p;
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            // Stops at the first byte that is no hex digit: \'e9 gives 14 * 16 + 9 = 233, while
            // \'4g gives 4 and leaves the "g" as text.
            while (digits < 2 && m_p < m_end && HexDigitValue(*m_p) >= 0) {
                value = value * 16 + HexDigitValue(*m_p);
                ++m_p;
                ++digits;
            }
            if (digits > 0) {
                escapedByte(static_cast<unsigned char>(value));
            }
            return;
        }
        controlSymbol(c);
    }

    // The escaped backslash and braces are sent to textByte() before the skip test below, because
    // textByte() makes that test itself; testing twice would drop two characters for one.
    void controlSymbol(char c)
    {
        switch (c) {
        case '*':
            // An optional destination this reader does not know: skip it.
            m_st.dest = Dest::Skip;
            return;
        case '\\':
        case '{':
        case '}':
            textByte(static_cast<unsigned char>(c));
            return;
        default:
            break;
        }
        if (consumeSkippedChar()) {
            return;
        }
        switch (c) {
        case '~':
            textChar(QChar(0x00A0));
            break;
        case '_':
            textChar(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            textChar(QLatin1Char('\n'));  // "\" before a line end is \par
            break;
        case '\t':
            textChar(QLatin1Char('\t'));
            break;
        default:
            break;  // \- \: \| and unknown symbols show nothing
        }
    }

    void controlWord(std::string_view word, bool hasParam, int64_t param)
    {
        const auto &table = keywords();
        const auto it = word.empty() ? table.end() : table.find(word);
        if (it == table.end()) {
            // An unknown word still counts as one fallback character, so the count stays in step
            // with the input.
            consumeSkippedChar();
            return;  // unknown words are ignored, as RTF asks
        }
        const KwInfo info = it->second;
        // A toggle without a number switches on, as does any number but zero: \b and \b1 start
        // bold, \b0 ends it.
        const bool on = !hasParam || param != 0;
        switch (info.kw) {
        case Kw::Bin:
            // Raw bytes follow; they are never text.
            if (hasParam && param > 0) {
                // Steps over the data, so braces and backslashes within it are not parsed. The
                // length is cut to what is left, which keeps m_p from passing m_end.
                m_p += std::min<int64_t>(param, m_end - m_p);
            }
            return;
        case Kw::U:
            unicodeChar(hasParam ? param : 0);
            return;
        default:
            break;
        }
        if (consumeSkippedChar()) {
            return;
        }
        switch (info.kw) {
        case Kw::Skip:
            // Lasts until the group closes and the saved state returns. Groups nested inside copy
            // it, so they are silent too.
            m_st.dest = Dest::Skip;
            break;
        case Kw::ColorTbl:
            // A table inside a skipped group must not reopen output or clear the colours already
            // read.
            if (m_st.dest != Dest::Skip) {
                m_st.dest = Dest::ColorTable;
                m_colors.clear();
                ++m_tablesVersion;
                resetColorEntry();
            }
            break;
        case Kw::FontTbl:
            if (m_st.dest != Dest::Skip) {
                m_st.dest = Dest::FontTable;
            }
            break;
        case Kw::Par:
        case Kw::Row:
            // A row ends in a newline and a cell in a tab, so a row with the cells a and b reads
            // "a", tab, "b", tab, newline.
            textChar(QLatin1Char('\n'));
            break;
        case Kw::Line:
            // Not a newline: Qt takes "\n" as the start of a new paragraph, while the line
            // separator breaks the line inside the same one.
            textChar(QChar(QChar::LineSeparator));
            break;
        case Kw::Tab:
        case Kw::Cell:
            textChar(QLatin1Char('\t'));
            break;
        case Kw::Char:
            textChar(QChar(info.ch));
            break;
        case Kw::Bold:
            m_st.bold = on;
            break;
        case Kw::Italic:
            m_st.italic = on;
            break;
        case Kw::Underline:
            m_st.underline = on;
            break;
        case Kw::UlNone:
            m_st.underline = false;
            break;
        case Kw::Strike:
            m_st.strike = on;
            break;
        case Kw::Hidden:
            m_st.hidden = on;
            break;
        case Kw::Sub:
            m_st.vertical = on ? -1 : 0;
            break;
        case Kw::Super:
            m_st.vertical = on ? 1 : 0;
            break;
        case Kw::NoSupSub:
            m_st.vertical = 0;
            break;
        case Kw::Plain:
            m_st.bold = m_st.italic = m_st.underline = m_st.strike = m_st.hidden = false;
            m_st.vertical = 0;
            m_st.fontSize = 24;
            m_st.color = 0;
            m_st.background = 0;
            // Goes back to the font named by \deff, or to -1, no font, when there was none. That
            // also changes the code page used for the bytes that follow.
            m_st.font = m_defaultFont;
            break;
        case Kw::Fs:
            m_st.fontSize = (hasParam && param > 0)
                ? int(std::min<int64_t>(param, kMaxFontHalfPoints)) : 24;
            break;
        case Kw::Cf:
            m_st.color = hasParam ? param : 0;
            break;
        case Kw::Cb:
        case Kw::Highlight:
            m_st.background = hasParam ? param : 0;
            break;
        case Kw::F:
            if (hasParam) {
                // The same word has two meanings. Inside the font table it starts an entry, so the
                // one before is stored first; elsewhere it selects a font, which need not be in
                // the table.
                if (m_st.dest == Dest::FontTable) {
                    commitFontName();
                    m_fontNumber = param;
                    m_fontNameBytes.clear();
                    m_fontCodePage = 0;
                } else {
                    m_st.font = param;
                }
            }
            break;
        case Kw::Deff:
            if (hasParam) {
                m_defaultFont = param;
                // The current state was set up before this word was read, so the default font has
                // to be put into it here as well.
                m_st.font = param;
            }
            break;
        case Kw::FCharset:
            if (m_st.dest == Dest::FontTable && hasParam) {
                m_fontCodePage = codePageOfCharset(param);
            }
            break;
        case Kw::Red:
        case Kw::Green:
        case Kw::Blue:
            if (m_st.dest == Dest::ColorTable) {
                // Components are held to 0..255, the range QColor accepts.
                const int v = int(std::clamp<int64_t>(hasParam ? param : 0, 0, 255));
                (info.kw == Kw::Red ? m_red : info.kw == Kw::Green ? m_green : m_blue) = v;
                m_colorHasValue = true;
            }
            break;
        case Kw::Uc:
            m_st.uc = int(std::clamp<int64_t>(hasParam ? param : 1, 0, kMaxUc));
            break;
        case Kw::AnsiCpg:
            if (hasParam && param > 0) {
                m_codePage = int(param);
            }
            break;
        case Kw::Ansi:
            m_codePage = 1252;
            break;
        case Kw::Mac:
            m_codePage = 10000;
            break;
        case Kw::Pc:
            m_codePage = 437;
            break;
        case Kw::Pca:
            m_codePage = 850;
            break;
        case Kw::U:
        case Kw::Bin:
            break;  // handled above
        }
    }

    // --- characters -----------------------------------------------------

    // A character after \uN stands in for readers without Unicode; drop it.
    bool consumeSkippedChar()
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return true;
        }
        return false;
    }

    void unicodeChar(int64_t value)
    {
        if (consumeSkippedChar()) {
            return;  // a \u inside the fallback of another \u
        }
        if (value < 0) {
            value += 65536;  // written as a signed 16-bit number
        }
        if (m_st.dest == Dest::Text && !m_st.hidden) {
            if (value >= 0 && value <= 0xFFFF) {
                textUnit(char16_t(value));
            } else if (value > 0xFFFF && value <= 0x10FFFF) {
                const char32_t cp = char32_t(value);
                textUnit(QChar::highSurrogate(cp));
                textUnit(QChar::lowSurrogate(cp));
            } else {
                textUnit(QChar::ReplacementCharacter);
            }
        }
        // Set even when the character itself was hidden or not in a text destination, because its
        // fallback still follows in the input.
        m_skipChars = m_st.uc;
    }

    // Takes a literal byte of the file and routes it by destination. Here ";" is a separator
    // inside the tables, unlike the same byte written as a hex escape.
    void textByte(unsigned char b)
    {
        if (consumeSkippedChar()) {
            return;
        }
        switch (m_st.dest) {
        case Dest::Skip:
            return;
        case Dest::ColorTable:
            if (b == ';') {
                if (m_colors.size() < kMaxTableEntries) {
                    // An entry without any component becomes an invalid QColor, which formatOf()
                    // leaves unset. That tells the usual empty first entry, the automatic colour,
                    // from an explicit black.
                    m_colors.push_back(m_colorHasValue ? QColor(m_red, m_green, m_blue) : QColor());
                    ++m_tablesVersion;
                }
                resetColorEntry();
            }
            return;
        case Dest::FontTable:
            if (b == ';') {
                commitFontName();
            } else if (b >= 0x20 && m_fontNameBytes.size() < 256) {
                m_fontNameBytes += char(b);
            }
            return;
        case Dest::Text:
            break;
        }
        if (m_st.hidden) {
            return;
        }
        if (b == '\t') {
            textChar(QLatin1Char('\t'));
        } else if (b < 0x20 || b == 0x7F) {
            return;  // control bytes are not text
        } else if (b < 0x80) {
            textChar(QLatin1Char(char(b)));
        } else {
            codePageByte(b);
        }
    }

    // A byte written in hex is data, never syntax: in a font name \'3b adds a semicolon instead of
    // ending the entry. In text it goes to the code page decoder even below 0x80, since it may be
    // the second half of a double-byte character.
    void escapedByte(unsigned char b)
    {
        if (consumeSkippedChar()) {
            return;
        }
        if (m_st.dest == Dest::FontTable) {
            if (m_fontNameBytes.size() < 256) {
                m_fontNameBytes += char(b);
            }
            return;
        }
        if (m_st.dest != Dest::Text || m_st.hidden) {
            return;
        }
        codePageByte(b);
    }

    void textChar(QChar c)
    {
        if (m_st.dest != Dest::Text || m_st.hidden) {
            return;
        }
        textUnit(c.unicode());
    }

    // Every character that reaches the document passes here.
    void textUnit(char16_t u)
    {
        // The order matters. A changed look first flushes, which decodes waiting bytes into the
        // old run; then bytes waiting under the same look are decoded, so that they stand before
        // this unit.
        startRunIfNeeded();
        decodePending();
        if (QChar::isHighSurrogate(u)) {
            // A second high surrogate means the first never found its partner, so a replacement
            // character takes its place and the new one waits instead.
            if (m_highSurrogate) {
                m_run += QChar(QChar::ReplacementCharacter);
            }
            m_highSurrogate = u;
            return;
        }
        if (QChar::isLowSurrogate(u)) {
            if (m_highSurrogate) {
                m_run += QChar(m_highSurrogate);
                m_run += QChar(u);
                m_highSurrogate = 0;
            } else {
                m_run += QChar(QChar::ReplacementCharacter);
            }
            return;
        }
        closeSurrogate();
        m_run += QChar(u);
    }

    // Collects bytes instead of decoding them one at a time, because one character can take two:
    // in Shift_JIS 0x82 0xA0 is a single letter. The bytes are decoded when a Unicode unit,
    // another code page or another look comes.
    void codePageByte(unsigned char b)
    {
        startRunIfNeeded();
        const int cp = currentCodePage();
        if (!m_pending.empty() && cp != m_pendingCodePage) {
            decodePending();
        }
        // A waiting surrogate comes before this byte in the text, so it is settled first. Hence
        // pending bytes and a waiting surrogate do not exist together, and flush() cannot swap
        // them.
        closeSurrogate();
        m_pendingCodePage = cp;
        m_pending += char(b);
    }

    // The charset of the current font wins over the document's code page. A font that is unknown
    // or has no page of its own falls back to the latter.
    int currentCodePage() const
    {
        if (m_st.font >= 0) {
            const auto it = m_fonts.find(m_st.font);
            if (it != m_fonts.end() && it->second.codePage != 0) {
                return it->second.codePage;
            }
        }
        return m_codePage;
    }

    // --- runs of equally formatted text -------------------------------------

    void startRunIfNeeded()
    {
        if (m_runOpen && m_runLook.sameLook(m_st)) {
            return;
        }
        // flush() must run before m_runLook is replaced, since it formats the gathered text with
        // the old look.
        flush();
        m_runLook = m_st;
        m_runOpen = true;
    }

    void closeSurrogate()
    {
        if (m_highSurrogate) {
            m_run += QChar(QChar::ReplacementCharacter);
            m_highSurrogate = 0;
        }
    }

    void decodePending()
    {
        if (m_pending.empty()) {
            return;
        }
        m_run += decode(m_pending, m_pendingCodePage);
        m_pending.clear();
    }

    // Decodes a complete stretch of bytes. Pages without a usable decoder are read as code page
    // 1252, so unknown ones still give text.
    QString decode(std::string_view bytes, int codePage)
    {
        if (codePage == 65001) {
            return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        }
        if (codePage != 1252) {
            if (QStringDecoder *dec = decoderFor(codePage)) {
                QString s = dec->decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
                // The decoder is shared by later stretches; without the reset, a cut-off
                // double-byte character would run into the next one.
                dec->resetState();
                return s;
            }
        }
        return DecodeCp1252(bytes);
    }

    // Failures are cached as null pointers too, so an unsupported page is tried just once. The map
    // owns the decoders; callers get a borrowed pointer.
    QStringDecoder *decoderFor(int codePage)
    {
        auto it = m_decoders.find(codePage);
        if (it == m_decoders.end()) {
            std::unique_ptr<QStringDecoder> dec;
            if (const char *name = codecNameOf(codePage)) {
                dec = std::make_unique<QStringDecoder>(name);
                if (!dec->isValid()) {
                    dec.reset();
                }
            }
            it = m_decoders.emplace(codePage, std::move(dec)).first;
        }
        return it->second.get();
    }

    // Writes the gathered run to the output and leaves no run open. Bytes and surrogate are
    // settled first, because the test for an empty run would otherwise miss them.
    void flush()
    {
        decodePending();
        closeSurrogate();
        if (!m_run.isEmpty()) {
            const int format = formatIndexOf(m_runLook);
            // A new entry is made only when the format differs from the last one, so neighbouring
            // runs with the same format merge. Start is the offset before the text is appended.
            if (m_out.Runs.empty() || m_out.Runs.back().Format != format) {
                m_out.Runs.push_back({int(m_out.Text.size()), format});
            }
            m_out.Text += m_run;
            m_run.clear();
        }
        m_runOpen = false;
    }

    // Equal looks share one format, so a document of millions of runs holds
    // only as many formats as it has different looks.
    int formatIndexOf(const State &s)
    {
        const LookKey key{s.bold, s.italic, s.underline, s.strike, s.vertical, s.fontSize,
                          s.color, s.background, s.font, m_tablesVersion};
        // Shortcut for repeated looks, which avoids the map search. m_lastFormat starts at -1, so
        // the still unset m_lastKey is not taken for a match.
        if (m_lastFormat >= 0 && key == m_lastKey) {
            return m_lastFormat;
        }
        auto it = m_formatIndex.find(key);
        if (it == m_formatIndex.end()) {
            // The index is the list's size before the push below, so the two lines must stay
            // together and Formats must start out empty.
            it = m_formatIndex.emplace(key, int(m_out.Formats.size())).first;
            m_out.Formats.push_back(formatOf(s));
        }
        m_lastKey = key;
        m_lastFormat = it->second;
        return it->second;
    }

    QColor tableColor(int64_t index) const
    {
        // Index 0 is the automatic colour and is not looked up. Indexes outside the table give an
        // invalid colour, which means that none is set.
        if (index > 0 && index < int64_t(m_colors.size())) {
            return m_colors[size_t(index)];
        }
        return QColor();
    }

    QTextCharFormat formatOf(const State &s) const
    {
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontStrikeOut(s.strike);
        f.setFontPointSize(s.fontSize / 2.0);
        if (s.vertical != 0) {
            f.setVerticalAlignment(s.vertical < 0 ? QTextCharFormat::AlignSubScript
                                                  : QTextCharFormat::AlignSuperScript);
        }
        if (const QColor c = tableColor(s.color); c.isValid()) {
            f.setForeground(c);
        }
        if (const QColor c = tableColor(s.background); c.isValid()) {
            f.setBackground(c);
        }
        if (s.font >= 0) {
            const auto it = m_fonts.find(s.font);
            if (it != m_fonts.end() && !it->second.family.isEmpty()) {
                f.setFontFamilies(QStringList{it->second.family});
            }
        }
        return f;
    }

    // --- tables ----------------------------------------------------------

    void resetColorEntry()
    {
        m_red = m_green = m_blue = 0;
        m_colorHasValue = false;
    }

    // Stores the table entry being read, then clears it, so a second call for the same entry
    // changes nothing. It is reached from ";", from the next \f and from the end of the group.
    void commitFontName()
    {
        // When the table is full, numbers it already holds can still be updated; new ones are
        // dropped.
        if (m_fontNumber >= 0 && (m_fonts.size() < kMaxTableEntries
                                  || m_fonts.count(m_fontNumber) != 0)) {
            FontEntry &e = m_fonts[m_fontNumber];
            ++m_tablesVersion;
            if (m_fontCodePage != 0) {
                e.codePage = m_fontCodePage;
            }
            if (!m_fontNameBytes.empty()) {
                // The name is decoded only now, because its charset word may come after the \f
                // that opened the entry. The font's own page is preferred over the document's.
                e.family = decode(m_fontNameBytes, e.codePage != 0 ? e.codePage : m_codePage)
                               .trimmed();
            }
        }
        m_fontNumber = -1;
        m_fontNameBytes.clear();
        m_fontCodePage = 0;
    }

    using LookKey = std::tuple<bool, bool, bool, bool, int8_t, int, int64_t, int64_t, int64_t,
                               uint64_t>;

    const char *m_p;
    const char *m_end;
    RichText &m_out;
    std::map<LookKey, int> m_formatIndex;
    LookKey m_lastKey;
    int m_lastFormat = -1;
    uint64_t m_tablesVersion = 0;  // the look of a colour or font number changes with its table

    State m_st;
    // Saved states of the open groups, outermost first; m_st itself is not on it.
    std::vector<State> m_stack;
    size_t m_overflow = 0;
    int m_skipChars = 0;

    int m_codePage = 1252;
    int64_t m_defaultFont = -1;

    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorHasValue = false;

    std::map<int64_t, FontEntry> m_fonts;
    // Number of the font table entry being read, -1 between entries. A negative \f number is
    // therefore not stored.
    int64_t m_fontNumber = -1;
    std::string m_fontNameBytes;
    int m_fontCodePage = 0;

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;

    QString m_run;
    State m_runLook;
    bool m_runOpen = false;
    // Undecoded bytes of the open run, all in m_pendingCodePage.
    std::string m_pending;
    int m_pendingCodePage = 1252;
    // First half of a pair waiting for its second, 0 when there is none.
    char16_t m_highSurrogate = 0;
};

} // namespace

// Looks for the exact signature at the very start; leading blanks or a byte-order mark make it
// fail. Shorter input is fine, as substr() returns what there is.
bool IsRichText(std::string_view bytes)
{
    return bytes.substr(0, 5) == "{\\rtf";
}

bool ReadRtf(std::string_view bytes, RichText &out, const std::function<bool()> &keepGoing)
{
    Reader reader(bytes, out);
    return reader.run(keepGoing);
}

void ReadRtf(std::string_view bytes, QTextDocument &document)
{
    RichText rich;
    ReadRtf(bytes, rich);
    // One edit block: the document settles once, not after every run of text.
    QTextCursor cursor(&document);
    // Existing content stays, and the new text is added behind it.
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (size_t i = 0; i < rich.Runs.size(); ++i) {
        const int start = rich.Runs[i].Start;
        // A run stores no length: it reaches to the next run's start, or to the end of the text
        // for the last. Starts 0 and 5 in a text of 8 give 0..5 and 5..8.
        const int end = i + 1 < rich.Runs.size() ? rich.Runs[i + 1].Start : int(rich.Text.size());
        cursor.insertText(rich.Text.mid(start, end - start), rich.Formats[size_t(rich.Runs[i].Format)]);
    }
    cursor.endEditBlock();
}

} // namespace Text

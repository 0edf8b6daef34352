#include "text/ViewedContent.h"

#include "text/ByteSearch.h"
#include "text/ShownText.h"
#include "text/Utf8.h"

#include <algorithm>

namespace Text {

namespace {

// Bytes of the UTF-8 form of the character at text[i], and its UTF-16 units;
// a lone surrogate counts as U+FFFD.
void Utf8Step(const QString &text, qsizetype i, int &bytes, int &units)
{
    const char16_t u = text.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
        bytes = 4;
        units = 2;
        return;
    }
    units = 1;
    bytes = u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

std::string ToUtf8(const QString &text)
{
    std::string out;
    out.reserve(size_t(text.size()) + size_t(text.size()) / 2);
    for (qsizetype i = 0; i < text.size();) {
        int bytes = 0;
        int units = 0;
        Utf8Step(text, i, bytes, units);
        char32_t cp = text.at(i).unicode();
        if (units == 2) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        } else if (QChar::isSurrogate(cp)) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
        i += units;
    }
    return out;
}

} // namespace

void MarkShownText(const QString &text, const Matcher &matcher, std::vector<int> &starts,
                   std::vector<int> &ends)
{
    starts.clear();
    ends.clear();
    if (matcher.IsEmpty()) {
        return;
    }
    std::vector<ByteRange> found;
    {
        const std::string utf8 = ToUtf8(text);
        matcher.FindAllInText(utf8, found);
    }
    // Walk both forms of the text side by side to the edges, in order.
    size_t at8 = 0;
    qsizetype at16 = 0;
    auto place = [&](size_t edge) {
        while (at8 < edge && at16 < text.size()) {
            int bytes = 0;
            int units = 0;
            Utf8Step(text, at16, bytes, units);
            at8 += size_t(bytes);
            at16 += units;
        }
        return int(at16);
    };
    starts.reserve(found.size());
    ends.reserve(found.size());
    for (const ByteRange &r : found) {
        starts.push_back(place(r.Start));
        ends.push_back(place(r.End));
    }
}

bool BuildViewedContent(std::string bytes, std::string_view findText,
                        const std::function<bool()> &keepGoing, ViewedContent &out)
{
    const Matcher matcher(findText);
    return BuildViewedContent(std::move(bytes), matcher, keepGoing, out);
}

bool BuildViewedContent(std::string bytes, const Matcher &matcher,
                        const std::function<bool()> &keepGoing, ViewedContent &out)
{
    const auto goOn = [&keepGoing] { return !keepGoing || keepGoing(); };
    out = ViewedContent();
    if (IsRichText(bytes) || IsUtf16Text(bytes)) {
        // Shown text that is not the file's bytes: marked on its characters.
        if (IsRichText(bytes)) {
            if (!ReadRtf(bytes, out.Content, keepGoing)) {
                return false;
            }
        } else {
            out.Content.Text = DecodeViewedText(bytes);
        }
        std::string().swap(bytes);
        if (!goOn()) {
            return false;
        }
        MarkShownText(out.Content.Text, matcher, out.Starts, out.Ends);
    } else {
        // Marked where the content test finds the text: on the bytes.
        std::vector<ByteRange> found;
        matcher.FindAll(bytes, found);
        if (!goOn()) {
            return false;
        }
        out.Starts.resize(found.size());
        out.Ends.resize(found.size());
        for (size_t i = 0; i < found.size(); ++i) {
            out.Starts[i] = int(found[i].Start);
            out.Ends[i] = int(found[i].End);
        }
        std::vector<ByteRange>().swap(found);
        out.Content.Text = DecodeShownTextRanges(bytes, out.Starts, out.Ends);
        std::string().swap(bytes);
    }
    // Marks of one length need no ends.
    int length = out.Ends.empty() ? 0 : out.Ends.front() - out.Starts.front();
    for (size_t i = 0; i < out.Starts.size(); ++i) {
        if (out.Ends[i] - out.Starts[i] != length) {
            length = -1;  // lengths differ: keep each end
            break;
        }
    }
    if (length >= 0) {
        std::vector<int>().swap(out.Ends);
    }
    out.Length = std::max(length, 0);
    return goOn();
}

std::vector<int> FindByteOccurrences(std::string_view bytes, std::string_view needle)
{
    std::vector<int> starts;
    if (needle.empty()) {
        return starts;
    }
    const ByteSearcher searcher(needle.data(), needle.size());
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    for (const char *at = begin; at < end;) {
        const char *hit = searcher.Find(at, size_t(end - at));
        if (!hit) {
            break;
        }
        starts.push_back(int(hit - begin));
        at = hit + needle.size();
    }
    return starts;
}

std::vector<int> FindTextOccurrences(const QString &shown, const QString &text)
{
    std::vector<int> positions;
    if (text.isEmpty()) {
        return positions;
    }
    const qsizetype len = text.size();
    for (qsizetype at = shown.indexOf(text, 0, Qt::CaseSensitive); at >= 0;
         at = shown.indexOf(text, at + len, Qt::CaseSensitive)) {
        positions.push_back(int(at));
    }
    return positions;
}

} // namespace Text

#include "text/ViewedContent.h"

#include "text/ByteSearch.h"
#include "text/ShownText.h"

#include <algorithm>

namespace Text {

bool BuildViewedContent(std::string bytes, std::string_view findText,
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
        const QString t = QString::fromUtf8(findText.data(), qsizetype(findText.size()));
        out.Starts = FindTextOccurrences(out.Content.Text, t);
        out.Length = int(t.size());
    } else {
        // Marked where the content search finds the text: on the bytes.
        out.Starts = FindByteOccurrences(bytes, findText);
        if (!goOn()) {
            return false;
        }
        out.Content.Text = DecodeShownText(bytes, &out.Starts, int(findText.size()), &out.Ends);
        std::string().swap(bytes);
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
    }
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

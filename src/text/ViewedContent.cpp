#include "text/ViewedContent.h"

#include "text/ByteSearch.h"
#include "text/FileEncoding.h"
#include "text/ShownText.h"
#include "text/Utf8.h"

#include <QChar>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <system_error>
#include <thread>

namespace Text {

namespace {

using KeepGoing = std::function<bool()>;

// Bytes or characters handled between two questions to the caller.
constexpr size_t kStep = size_t(4) << 20;

bool Ask(const KeepGoing &keepGoing)
{
    return !keepGoing || keepGoing();
}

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

bool ToUtf8(const QString &text, const KeepGoing &keepGoing, std::string &out)
{
    out.clear();
    out.reserve(size_t(text.size()) + size_t(text.size()) / 2);
    qsizetype ask = qsizetype(kStep);
    for (qsizetype i = 0; i < text.size();) {
        if (i >= ask) {
            ask = i + qsizetype(kStep);
            if (!Ask(keepGoing)) {
                return false;
            }
        }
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
    return true;
}

// Starts of the non-overlapping occurrences of `needle`, left to right, as
// the exact match finds them; searched a window at a time, each window
// reaching a needle's length into the next so no occurrence is missed.
bool FindExactInSteps(std::string_view bytes, std::string_view needle, const KeepGoing &keepGoing,
                      std::vector<int> &starts)
{
    starts.clear();
    if (needle.empty()) {
        return true;
    }
    const ByteSearcher searcher(needle.data(), needle.size());
    const size_t n = bytes.size();
    for (size_t at = 0; at < n;) {
        const size_t windowEnd = std::min(n, at + kStep);  // where a hit may start
        const size_t scanEnd = std::min(n, windowEnd + needle.size() - 1);
        while (at < windowEnd) {
            const char *hit = searcher.Find(bytes.data() + at, scanEnd - at);
            if (!hit || size_t(hit - bytes.data()) >= windowEnd) {
                break;
            }
            starts.push_back(int(hit - bytes.data()));
            at = size_t(hit - bytes.data()) + needle.size();
        }
        at = std::max(at, windowEnd);
        if (at < n && !Ask(keepGoing)) {
            return false;
        }
    }
    return true;
}

// Every match of a matcher with options, which cannot be cut into windows:
// run on a thread of its own while the caller's thread keeps asking
// `keepGoing` (and so handles its events). Stopping is only honoured once
// the search is done.
bool FindAllAside(const Matcher &matcher, std::string_view bytes, bool shownText,
                  const KeepGoing &keepGoing, std::vector<ByteRange> &found)
{
    const auto find = [&] {
        if (shownText) {
            matcher.FindAllInText(bytes, found);
        } else {
            matcher.FindAll(bytes, found);
        }
    };
    if (!keepGoing || bytes.size() < kStep) {
        find();
        return Ask(keepGoing);
    }
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker;
    try {
        worker = std::thread([&] {
            try {
                find();
            } catch (...) {
                failure = std::current_exception();
            }
            done.store(true);
        });
    } catch (const std::system_error &) {
        find();  // no thread to be had: search here
        return Ask(keepGoing);
    }
    bool go = true;
    while (!done.load()) {
        go = keepGoing() && go;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return go && keepGoing();
}

// Every match in a shown text as character ranges, in steps.
bool MarkInSteps(const QString &text, const Matcher &matcher, const KeepGoing &keepGoing,
                 std::vector<int> &starts, std::vector<int> &ends)
{
    starts.clear();
    ends.clear();
    if (matcher.IsEmpty()) {
        return true;
    }
    std::vector<ByteRange> found;
    {
        std::string utf8;
        if (!ToUtf8(text, keepGoing, utf8)) {
            return false;
        }
        if (matcher.IsExact()) {
            std::vector<int> at;
            if (!FindExactInSteps(utf8, matcher.FindText(), keepGoing, at)) {
                return false;
            }
            found.reserve(at.size());
            for (const int s : at) {
                found.push_back({size_t(s), size_t(s) + matcher.FindText().size()});
            }
        } else if (!FindAllAside(matcher, utf8, true, keepGoing, found)) {
            return false;
        }
    }
    // Walk both forms of the text side by side to the edges, in order.
    size_t at8 = 0;
    qsizetype at16 = 0;
    qsizetype ask = qsizetype(kStep);
    bool go = true;
    auto place = [&](size_t edge) {
        while (at8 < edge && at16 < text.size()) {
            int bytes = 0;
            int units = 0;
            Utf8Step(text, at16, bytes, units);
            at8 += size_t(bytes);
            at16 += units;
            if (at16 >= ask) {
                ask = at16 + qsizetype(kStep);
                go = go && Ask(keepGoing);
            }
        }
        return int(at16);
    };
    starts.reserve(found.size());
    ends.reserve(found.size());
    for (const ByteRange &r : found) {
        starts.push_back(place(r.Start));
        ends.push_back(place(r.End));
        if (!go) {
            return false;
        }
    }
    return true;
}

} // namespace

void MarkShownText(const QString &text, const Matcher &matcher, std::vector<int> &starts,
                   std::vector<int> &ends)
{
    MarkInSteps(text, matcher, {}, starts, ends);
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
    out = ViewedContent();
    // With "Any encoding" the file is shown in the one encoding it is
    // searched in; otherwise UTF-16 only after its byte-order mark.
    const bool rich = IsRichText(bytes);
    const bool utf16Marked = IsUtf16Text(bytes);
    const bool anyEncoding = matcher.Options().AnyEncoding && !rich;
    const FileEncoding encoding = anyEncoding ? EncodingOf(bytes) : FileEncoding::Utf8;
    if (rich || utf16Marked || IsUtf16(encoding)) {
        // Shown text that is not the file's bytes: marked on its characters.
        if (rich) {
            if (!ReadRtf(bytes, out.Content, keepGoing)) {
                return false;
            }
        } else if (IsUtf16(encoding) && !utf16Marked) {
            std::string utf8;
            DecodeUtf16(bytes, encoding, utf8);
            out.Content.Text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        } else if (!DecodeViewedText(bytes, keepGoing, out.Content.Text)) {
            return false;
        }
        std::string().swap(bytes);
        if (!Ask(keepGoing) || !MarkInSteps(out.Content.Text, matcher, keepGoing, out.Starts, out.Ends)) {
            return false;
        }
    } else if (matcher.IsExact()) {
        // Marked where the content test finds the text: on the bytes.
        if (!FindExactInSteps(bytes, matcher.FindText(), keepGoing, out.Starts)
            || !DecodeShownText(bytes, out.Starts, int(matcher.FindText().size()), out.Ends, keepGoing,
                                out.Content.Text)) {
            return false;
        }
        std::string().swap(bytes);
    } else {
        std::vector<ByteRange> found;
        if (!FindAllAside(matcher, bytes, false, keepGoing, found)) {
            return false;
        }
        out.Starts.resize(found.size());
        out.Ends.resize(found.size());
        for (size_t i = 0; i < found.size(); ++i) {
            out.Starts[i] = int(found[i].Start);
            out.Ends[i] = int(found[i].End);
        }
        std::vector<ByteRange>().swap(found);
        if (!DecodeShownTextRanges(bytes, out.Starts, out.Ends, keepGoing, out.Content.Text,
                                   encoding == FileEncoding::Cp1252)) {
            return false;
        }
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
    return Ask(keepGoing) && out.Pieces.Build(out.Content.Text, keepGoing) && Ask(keepGoing);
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

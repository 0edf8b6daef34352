/*
 * Turns an archive's listing into a flat run of bytes and back. EncodeTo is the one place that
 * writes the layout: magic, problems, document flag, members, with a count before each list and a
 * length before each text. EncodedSize and Encode run it with sinks that count or append, so the
 * size and the bytes cannot disagree. Decode reads the same order through Reader, checks counts
 * and lengths against the bytes left, and gives either the whole listing or an empty one.
 */
#include "text/ArchiveListing.h"

#include <cstring>
#include <functional>

namespace {

constexpr uint32_t kMagic = 0x4c524154;  // "TARL"
// Most parts a path may have when decoded; a deeper one makes Decode refuse the whole listing.
constexpr uint32_t kMaxDepth = 64;
constexpr uint32_t kLastStatus = 5;   // ExtractStatus::Unreadable

// Where the encoded bytes go: appended to a string, counted, or written on.
using Sink = ArchiveListing::Sink;

// Writes the value's raw bytes in the machine's own byte order. Callers spell out T because its
// width is part of the layout: Reader::Get must be given a variable of the same size.
template <typename T>
bool Put(const Sink &out, T value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return out(bytes, sizeof value);
}

bool PutText(const Sink &out, const std::string &text)
{
    return Put<uint64_t>(out, text.size()) && out(text.data(), text.size());
}

class Reader
{
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    template <typename T>
    bool Get(T &value)
    {
        // m_at never passes the end, so the subtraction cannot wrap.
        if (m_bytes.size() - m_at < sizeof value) {
            return false;
        }
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return true;
    }
    bool GetText(std::string &text)
    {
        uint64_t n = 0;
        // The length is compared with what is left rather than added to m_at, since a huge n could
        // wrap the sum and pass.
        if (!Get(n) || n > m_bytes.size() - m_at) {
            return false;
        }
        text.assign(m_bytes.data() + m_at, std::size_t(n));
        m_at += std::size_t(n);
        return true;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }
    std::size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

bool ArchiveListing::EncodeTo(const Sink &out) const
{
    if (!Put<uint32_t>(out, kMagic) || !Put<uint64_t>(out, Problems.size())) {
        return false;
    }
    for (const ArchiveProblem &p : Problems) {
        if (!Put<uint32_t>(out, p.Status) || !Put<uint32_t>(out, uint32_t(p.Path.size()))) {
            return false;
        }
        for (const std::string &part : p.Path) {
            if (!PutText(out, part)) {
                return false;
            }
        }
    }
    if (!Put<uint8_t>(out, Document ? 1 : 0) || !Put<uint64_t>(out, Members.size())) {
        return false;
    }
    for (const ArchiveMember &m : Members) {
        if (!Put<uint8_t>(out, uint8_t(m.Kind)) || !Put<uint32_t>(out, uint32_t(m.Path.size()))) {
            return false;
        }
        for (const std::string &p : m.Path) {
            if (!PutText(out, p)) {
                return false;
            }
        }
        if (!Put<int64_t>(out, m.Size) || !Put<int64_t>(out, m.Mtime) || !PutText(out, m.Data)) {
            return false;
        }
    }
    return true;
}

uint64_t ArchiveListing::EncodedSize() const
{
    uint64_t total = 0;
    // This sink never refuses, so EncodeTo's result needs no look.
    EncodeTo([&total](const char *, std::size_t n) {
        total += n;
        return true;
    });
    return total;
}

std::string ArchiveListing::Encode() const
{
    std::string out;
    // The counting pass costs a second walk but no copying, and lets the string be allocated once.
    out.reserve(std::size_t(EncodedSize()));
    EncodeTo([&out](const char *data, std::size_t n) {
        out.append(data, n);
        return true;
    });
    return out;
}

bool ArchiveListing::Decode(std::string_view bytes)
{
    Members.clear();
    Problems.clear();
    Document = false;
    Reader r(bytes);
    uint32_t magic = 0;
    uint8_t document = 0;
    uint64_t count = 0;
    uint64_t problems = 0;
    // A problem takes at least 8 bytes, its status and its depth: with 80 bytes left, a count of
    // 11 is refused before the loop starts.
    bool ok = r.Get(magic) && magic == kMagic && r.Get(problems) && problems <= r.Left() / 8;
    for (uint64_t i = 0; ok && i < problems; ++i) {
        ArchiveProblem p;
        uint32_t depth = 0;
        // A problem's path may have no parts, while a member below needs at least one.
        ok = r.Get(p.Status) && p.Status <= kLastStatus && r.Get(depth) && depth <= kMaxDepth;
        for (uint32_t d = 0; ok && d < depth; ++d) {
            std::string part;
            ok = r.GetText(part);
            p.Path.push_back(std::move(part));
        }
        if (ok) {
            Problems.push_back(std::move(p));
        }
    }
    ok = ok && r.Get(document) && document <= 1 && r.Get(count);
    // Every member takes at least this many bytes: a count beyond what is
    // left is a lie, and nothing is reserved for it.
    constexpr std::size_t kLeast = 1 + 4 + 8 + 8 + 8;
    // The least is 29 bytes: with 290 left, 10 members pass and 11 do not. This must come before
    // the reserve.
    ok = ok && count <= r.Left() / kLeast;
    if (ok) {
        Document = document != 0;
        Members.reserve(std::size_t(count));
    }
    for (uint64_t i = 0; ok && i < count; ++i) {
        ArchiveMember m;
        uint8_t kind = 0;
        uint32_t depth = 0;
        // The kind is checked as a number here, before it is cast to the enum below.
        ok = r.Get(kind) && kind <= uint8_t(ArchiveMember::Content::Archive) && r.Get(depth) && depth >= 1
             && depth <= kMaxDepth;
        for (uint32_t d = 0; ok && d < depth; ++d) {
            std::string part;
            ok = r.GetText(part);
            m.Path.push_back(std::move(part));
        }
        ok = ok && r.Get(m.Size) && r.Get(m.Mtime) && r.GetText(m.Data);
        if (ok) {
            m.Kind = ArchiveMember::Content(kind);
            Members.push_back(std::move(m));
        }
    }
    // Bytes left over after the last member also make the listing invalid.
    ok = ok && r.AtEnd();
    if (!ok) {
        Members.clear();
        Problems.clear();
        Document = false;
    }
    return ok;
}

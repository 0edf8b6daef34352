// The archive lister of the extraction helper over any bytes, and the
// listing's own decoder: both must finish and never fault, whatever the
// archive claims; member names never escape the archive ("..", absolute
// names), a listing encodes and decodes to itself, and a decoder given
// anything either reads a whole listing or none.
#include "FuzzCheck.h"

#include "text/ArchiveListing.h"
#include "text/documents/ArchiveMembers.h"
#include "text/documents/DocumentText.h"

#include <cstdint>
#include <string>
#include <string_view>

// Document members are the document readers' to fuzz: here no member is one.
ExtractStatus ExtractDocumentText(int, const ExtractLimits &, std::string &)
{
    return ExtractStatus::NotDocument;
}

namespace {

bool Escapes(const std::string &path)
{
    if (!path.empty() && path.front() == '/') {
        return true;
    }
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string_view part(path.data() + at, end - at);
        if (part == ".." || part == ".") {
            return true;
        }
        at = end + 1;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    ArchiveListing decoded;
    if (!decoded.Decode(bytes)) {
        FUZZ_CHECK(decoded.Members.empty() && decoded.Problems.empty());
    } else {
        FUZZ_CHECK(decoded.Encode() == bytes);
    }

    ArchiveLimits limits;
    limits.MemberBytes = int64_t(1) << 20;
    limits.ArchiveBytes = int64_t(4) << 20;
    limits.RatioFloor = int64_t(1) << 20;
    limits.Members = 2000;
    ExtractLimits documents;
    ArchiveListing listing;
    const ExtractStatus status = ListArchiveBytes(bytes, limits, false, documents, listing);
    FUZZ_CHECK(status == ExtractStatus::Text || listing.Members.empty());
    int64_t total = 0;
    for (const ArchiveMember &m : listing.Members) {
        FUZZ_CHECK(!m.Path.empty() && int(m.Path.size()) <= limits.Depth);
        for (std::size_t i = 0; i < m.Path.size(); ++i) {
            FUZZ_CHECK(!Escapes(m.Path[i]));
            // Only the unnamed file of an unnamed one has no name yet.
            FUZZ_CHECK(!m.Path[i].empty() || i == 0 || m.Path[i - 1].empty());
        }
        FUZZ_CHECK(int64_t(m.Data.size()) <= limits.MemberBytes);
        total += int64_t(m.Data.size());
    }
    FUZZ_CHECK(total <= limits.ArchiveBytes * 2);
    for (const ArchiveProblem &p : listing.Problems) {
        for (const std::string &part : p.Path) {
            FUZZ_CHECK(!Escapes(part));
        }
    }
    ArchiveListing again;
    FUZZ_CHECK(again.Decode(listing.Encode()));
    FUZZ_CHECK(again.Members.size() == listing.Members.size() && again.Problems.size() == listing.Problems.size());
    return 0;
}

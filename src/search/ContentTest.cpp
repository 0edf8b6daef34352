#include "search/ContentTest.h"

#include "platform/FileDescriptor.h"
#include "search/DocumentCache.h"
#include "search/DocumentReader.h"
#include "text/GzipText.h"
#include "text/DocumentKind.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Read size of the exact test: small enough to stay in the processor's
// cache, large enough that a system call is amortised.
constexpr std::size_t kChunk = 256 << 10;
// A document's text TestFile takes from the cache, at
// most: a longer one is left to the walk (bounds a thread's memory).
constexpr uint64_t kThreadTextBytes = uint64_t(8) << 20;
// A buffer grown for a big file is not kept for the next.
constexpr std::size_t kKeptBuffer = std::size_t(16) << 20;

std::string UpToZero(const std::string &text)
{
    return text.substr(0, ::strnlen(text.data(), text.size()));
}

bool Cancelled(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

ContentTest::Outcome OutcomeOf(Text::MatchOutcome r)
{
    switch (r) {
    case Text::MatchOutcome::Match:
        return ContentTest::Outcome::Holds;
    case Text::MatchOutcome::CutShort:
        return ContentTest::Outcome::CutShort;
    case Text::MatchOutcome::NoMatch:
        break;
    }
    return ContentTest::Outcome::Lacks;
}

} // namespace

ContentTest::ContentTest(const std::string &text)
    : ContentTest(std::make_shared<const Text::Matcher>(text))
{
}

ContentTest::ContentTest(std::shared_ptr<const Text::Matcher> matcher, bool insideDocuments,
                         std::string cacheFolder)
    : m_matcher(std::move(matcher)),
      m_documents(insideDocuments),
      m_cacheFolder(std::move(cacheFolder)),
      m_text(UpToZero(m_matcher->FindText())),
      m_searcher(m_text.data(), m_text.size())
{
}

bool ContentTest::Empty() const
{
    if (m_matcher->IsExact()) {
        return m_text.empty();
    }
    return m_matcher->IsEmpty() || !m_matcher->IsValid();
}

bool ContentTest::IsFor(const std::string &text) const
{
    if (m_documents || !m_matcher->IsExact()) {
        return false;
    }
    const std::size_t n = ::strnlen(text.data(), text.size());
    return n == m_text.size() && std::memcmp(text.data(), m_text.data(), n) == 0;
}

bool ContentTest::IsFor(const Text::Matcher &matcher, bool insideDocuments) const
{
    if (insideDocuments != m_documents) {
        return false;
    }
    return &matcher == m_matcher.get()
           || (matcher.FindText() == m_matcher->FindText() && matcher.Options() == m_matcher->Options());
}

ContentTest::Outcome ContentTest::Test(int fd, int64_t size, const std::atomic<bool> *cancel) const
{
    if (m_matcher->IsExact()) {
        return ExactTest(fd, size, cancel);
    }
    if (Empty() || size <= 0) {
        return Outcome::Lacks;
    }
    // One buffer per thread, reused by every test.
    thread_local std::vector<char> buf;
    bool failed = false;
    const Text::MatchOutcome r = MatchBytes(fd, size, *m_matcher, buf, cancel, &failed);
    if (buf.size() > kKeptBuffer) {
        std::vector<char>().swap(buf);
    }
    if (failed && r != Text::MatchOutcome::Match) {
        return Outcome::Abandoned;
    }
    return OutcomeOf(r);
}

ContentTest::Outcome ContentTest::TestBytes(std::string_view bytes) const
{
    // Test reads such a file whole in one step: one search of all of it.
    static_assert(kBytesAtOnce <= kChunk && kBytesAtOnce <= Windows().Whole);
    if (m_matcher->IsExact()) {
        const std::size_t n = m_text.size();
        if (n == 0 || bytes.size() < n) {
            return Outcome::Lacks;
        }
        return m_searcher.Find(bytes.data(), bytes.size()) ? Outcome::Holds : Outcome::Lacks;
    }
    if (Empty() || bytes.empty()) {
        return Outcome::Lacks;
    }
    return OutcomeOf(m_matcher->Contains(bytes));
}

ContentTest::Outcome ContentTest::TestFile(int fd, const struct stat &st, const std::atomic<bool> *cancel,
                                           DocumentReader *reader) const
{
    if (m_documents && reader) {
        std::string text;
        switch (reader->ReadOpen(fd, st, text, [cancel] { return !Cancelled(cancel); })) {
        case DocumentReader::Outcome::Text:
            return OutcomeOf(m_matcher->ContainsText(text));
        case DocumentReader::Outcome::NotDocument:
            // Its bytes, from the start: a helper that found no document
            // in it read through this very descriptor, moving its position.
            if (::lseek(fd, 0, SEEK_SET) != 0) {
                return Outcome::Abandoned;
            }
            return Test(fd, int64_t(st.st_size), cancel);
        case DocumentReader::Outcome::Unreadable:
        case DocumentReader::Outcome::Stopped:
            // Counted as unreadable by the walk, once, from the cache.
            return Outcome::Abandoned;
        }
    }
    if (m_documents) {
        // The document reader's judgement: a document by its first bytes,
        // its text from the cache under the file's own key.
        char head[kDocumentHeadBytes];
        ssize_t n;
        do {
            n = ::pread(fd, head, sizeof head, 0);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            return Outcome::Abandoned;
        }
        const DocumentKind kind = n > 0 ? DocumentKindOf(std::string_view(head, std::size_t(n))) : DocumentKind::None;
        if (kind == DocumentKind::Gzip) {
            // Inflated in this thread, as the document reader does.
            std::string text;
            const ExtractStatus status = ReadGzipText(fd, ExtractLimits(), text);
            return status == ExtractStatus::Text ? OutcomeOf(m_matcher->ContainsText(text)) : Outcome::Abandoned;
        }
        if (kind != DocumentKind::None) {
            const DocumentCache::Key key = DocumentCache::Key::Of(st);
            DocumentCache cache(m_cacheFolder);
            ExtractStatus status;
            std::string text;
            if (Cancelled(cancel) || !cache.Find(key, status, text, kThreadTextBytes)) {
                // To be extracted: the walk's helper does that.
                return Outcome::Abandoned;
            }
            if (status == ExtractStatus::Text) {
                return OutcomeOf(m_matcher->ContainsText(text));
            }
            if (status != ExtractStatus::NotDocument) {
                // Counted as unreadable by the walk, once.
                return Outcome::Abandoned;
            }
        }
    }
    return Test(fd, int64_t(st.st_size), cancel);
}

Text::MatchOutcome ContentTest::MatchBytes(int fd, int64_t size, const Text::Matcher &matcher,
                                           std::vector<char> &buf, const std::atomic<bool> *cancel,
                                           bool *failed)
{
    return MatchBytes(fd, size, matcher, buf, cancel, failed, Windows());
}

Text::MatchOutcome ContentTest::MatchBytes(int fd, int64_t size, const Text::Matcher &matcher,
                                           std::vector<char> &buf, const std::atomic<bool> *cancel,
                                           bool *failed, const Windows &windows)
{
    const std::size_t longest = matcher.MaxMatchLength();
    const std::size_t overlap = longest == 0 ? windows.PatternOverlap : longest;
    Text::MatchOutcome result = Text::MatchOutcome::NoMatch;
    const std::size_t window = std::size_t(size) <= windows.Whole ? std::size_t(size) : windows.Window;
    if (buf.size() < window + overlap) {
        buf.resize(window + overlap);
    }
    std::size_t carry = 0;
    for (;;) {
        bool readFailed = false;
        const std::size_t got = Platform::ReadFully(fd, buf.data() + carry, window, -1, &readFailed);
        if (readFailed || Cancelled(cancel)) {
            if (failed) {
                *failed = true;
            }
            if (Cancelled(cancel)) {
                break;
            }
        }
        const std::size_t len = carry + got;
        const Text::MatchOutcome r = matcher.Contains(std::string_view(buf.data(), len));
        if (r == Text::MatchOutcome::Match) {
            result = r;
            break;
        }
        if (r == Text::MatchOutcome::CutShort) {
            result = r;
        }
        if (got < window) {
            break;
        }
        carry = std::min(overlap, len);
        std::memmove(buf.data(), buf.data() + len - carry, carry);
    }
    return result;
}

ContentTest::Outcome ContentTest::ExactTest(int fd, int64_t size, const std::atomic<bool> *cancel) const
{
    const std::size_t n = m_text.size();
    if (n == 0 || size < int64_t(n)) {
        return Outcome::Lacks;
    }
    // One buffer per thread, reused by every test: a fresh allocation per
    // file would cost more than reading a small file.
    thread_local std::vector<char> buf;
    const std::size_t keep = n - 1;
    if (buf.size() < kChunk + keep) {
        buf.resize(kChunk + keep);
    }
    std::size_t carry = 0;
    int64_t next = 0;   // next file offset to read
    while (next < size) {
        if (Cancelled(cancel)) {
            return Outcome::Abandoned;
        }
        const std::size_t want = static_cast<std::size_t>(std::min<int64_t>(int64_t(kChunk), size - next));
        bool failed = false;
        const std::size_t got = Platform::ReadFully(fd, buf.data() + carry, want, -1, &failed);
        const std::size_t len = carry + got;
        if (m_searcher.Find(buf.data(), len)) {
            return Outcome::Holds;
        }
        if (failed) {
            return Outcome::Abandoned;
        }
        if (got < want) {
            break;
        }
        next += int64_t(got);
        carry = std::min(keep, len);
        std::memmove(buf.data(), buf.data() + len - carry, carry);
    }
    return Outcome::Lacks;
}

/*
 * Splits a text into pieces and maps between piece numbers and character positions without storing
 * every start. Build walks the text with NextStart and keeps one start in kBlock. Start and
 * PieceOf go through Scanned, which walks the same function again from a kept start, so both
 * passes agree on the cuts. Queries must therefore get the very text Build was given.
 */
#include "text/PieceIndex.h"

#include <algorithm>

namespace Text {

namespace {

// Characters scanned between two questions to the caller.
constexpr int kAskEvery = 4 << 20;

const char16_t *Chars(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.constData());
}

} // namespace

PieceIndex::PieceIndex() : m_blockStarts{0} {}

int PieceIndex::NextStart(const char16_t *d, int n, int start)
{
    for (int i = start; i < n; ++i) {
        if (d[i] == u'\n') {
            return i + 1;
        }
        // A newline right behind the limit is left to the next round, so it stays with its line:
        // 4096 characters and "\n" make one piece of 4097, not a second piece holding just the
        // newline.
        if (i + 1 - start >= kMaxPieceLength && i + 1 < n && d[i + 1] != u'\n') {
            int cut = i + 1;
            for (int j = i; j > i - kBlankSearch; --j) {
                if (d[j] == u' ' || d[j] == u'\t') {
                    cut = j + 1;
                    break;
                }
            }
            if (QChar::isHighSurrogate(d[cut - 1])) {
                --cut;  // never split a pair
            }
            return cut;
        }
    }
    return -1;
}

bool PieceIndex::Build(const QString &text, const std::function<bool()> &keepGoing)
{
    *this = PieceIndex();
    const char16_t *d = Chars(text);
    const int n = int(text.size());
    std::vector<int> starts;
    int count = 0;
    int ask = kAskEvery;
    for (int s = 0;;) {
        if (count % kBlock == 0) {
            starts.push_back(s);
        }
        ++count;
        s = NextStart(d, n, s);
        if (s < 0) {
            break;
        }
        if (s >= ask) {
            ask = s + kAskEvery;
            if (keepGoing && !keepGoing()) {
                return false;
            }
        }
    }
    starts.shrink_to_fit();
    m_blockStarts = std::move(starts);
    m_count = count;
    return true;
}

// Slots are reused in turn, so the returned reference holds until its slot comes round again; use
// it before further queries.
const PieceIndex::Block &PieceIndex::Scanned(const QString &text, int block) const
{
    for (const Block &b : m_scanned) {
        if (b.Index == block) {
            return b;
        }
    }
    Block &b = m_scanned[m_nextSlot];
    m_nextSlot = (m_nextSlot + 1) % m_scanned.size();
    b.Index = block;
    b.Starts.clear();
    const char16_t *d = Chars(text);
    const int n = int(text.size());
    // The last block may be short: with 130 pieces, block 2 holds 130 - 128 = 2.
    const int last = std::min(kBlock, m_count - block * kBlock);
    int s = m_blockStarts[size_t(block)];
    b.Starts.push_back(s);
    for (int k = 1; k < last; ++k) {
        s = NextStart(d, n, s);
        b.Starts.push_back(s);
    }
    return b;
}

int PieceIndex::Start(const QString &text, int piece) const
{
    return Scanned(text, piece / kBlock).Starts[size_t(piece % kBlock)];
}

int PieceIndex::PieceOf(const QString &text, int position) const
{
    // upper_bound finds the first start past the position, so the entry before it is the holder.
    const auto block = std::upper_bound(m_blockStarts.begin(), m_blockStarts.end(), position);
    const int b = std::max(0, int(block - m_blockStarts.begin()) - 1);
    const std::vector<int> &starts = Scanned(text, b).Starts;
    const auto it = std::upper_bound(starts.begin(), starts.end(), position);
    return b * kBlock + std::max(0, int(it - starts.begin()) - 1);
}

} // namespace Text

/*
 * Packs the cells of a row into one heap block and reads them back. Rebuild is the only place that
 * writes a block: it measures, allocates the exact size, writes the lengths and then the texts,
 * and swaps the block in. Layout decodes the lengths for Cell and BlockSize. SetCell and Assign
 * both collect a view per column and go through Rebuild, so changing one cell rewrites the row and
 * leaves earlier views from Cell dangling.
 */
#include "controls/GridRow.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Must agree byte for byte with PutNumber, since Rebuild allocates by it. 300 needs two bytes: 300
// >> 7 is 2, which is below 128.
std::size_t NumberSize(std::size_t v)
{
    std::size_t n = 1;
    for (; v >= 0x80; v >>= 7) {
        ++n;
    }
    return n;
}

// Lowest seven bits first, the high bit meaning that more follow: 300 is written as 0xAC 0x02.
char *PutNumber(char *p, std::size_t v)
{
    for (; v >= 0x80; v >>= 7) {
        *p++ = char((v & 0x7F) | 0x80);
    }
    *p++ = char(v);
    return p;
}

// There is no end check; p must point at a number written by PutNumber.
const char *GetNumber(const char *p, std::size_t &v)
{
    v = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char b = static_cast<unsigned char>(*p++);
        v |= std::size_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            return p;
        }
    }
}

bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size()
           && std::memcmp(text.data() + text.size() - tail.size(), tail.data(), tail.size()) == 0;
}

} // namespace

bool TGridRow::Layout(std::size_t (&len)[kCols], bool &shared, const char *&text) const
{
    if (!m_data) {
        return false;
    }
    const char *p = m_data.get();
    std::size_t first;
    p = GetNumber(p, first);
    shared = (first & 1) != 0;
    len[0] = first >> 1;
    for (int c = 1; c < kCols; ++c) {
        p = GetNumber(p, len[c]);
    }
    text = p;
    return true;
}

std::string_view TGridRow::Cell(int col) const
{
    std::size_t len[kCols];
    bool shared;
    const char *text;
    if (col < 0 || col >= kCols || !Layout(len, shared, text)) {
        return {};
    }
    if (shared && col == 0) {
        // With "a.txt" and "/d/a.txt" the view starts at 8 - 5 = 3 in the stored path.
        return {text + len[1] - len[0], len[0]};
    }
    std::size_t begin = 0;
    for (int c = shared ? 1 : 0; c < col; ++c) {
        begin += len[c];
    }
    return {text + begin, len[col]};
}

std::size_t TGridRow::BlockSize() const
{
    std::size_t len[kCols];
    bool shared;
    const char *text;
    if (!Layout(len, shared, text)) {
        return 0;
    }
    std::size_t size = std::size_t(text - m_data.get());
    for (int c = shared ? 1 : 0; c < kCols; ++c) {
        size += len[c];
    }
    return size;
}

void TGridRow::Rebuild(const std::string_view (&texts)[kCols])
{
    std::size_t total = 0;
    for (const auto &t : texts) {
        total += t.size();
    }
    if (total == 0) {
        m_data.reset();
        return;
    }
    if (total > std::numeric_limits<uint32_t>::max()) {
        throw std::length_error("grid row too long");
    }
    // An empty cell 0 would match any tail, so it is ruled out; sharing it would save nothing.
    const bool shared = !texts[0].empty() && EndsWith(texts[1], texts[0]);
    // Adding 1 whether or not the cell is shared is harmless: 2n and 2n + 1 differ only in the
    // lowest bit and take the same number of bytes.
    std::size_t size = NumberSize(texts[0].size() * 2 + 1);
    for (int c = 1; c < kCols; ++c) {
        size += NumberSize(texts[c].size());
    }
    size += shared ? total - texts[0].size() : total;
    std::unique_ptr<char[]> block(new char[size]);
    char *p = PutNumber(block.get(), texts[0].size() * 2 + (shared ? 1 : 0));
    for (int c = 1; c < kCols; ++c) {
        p = PutNumber(p, texts[c].size());
    }
    for (int c = shared ? 1 : 0; c < kCols; ++c) {
        // An empty view may have no data at all, and memcpy takes no null.
        if (!texts[c].empty()) {
            std::memcpy(p, texts[c].data(), texts[c].size());
            p += texts[c].size();
        }
    }
    m_data = std::move(block);
}

void TGridRow::SetCell(int col, std::string_view text)
{
    if (col < 0 || col >= kCols) {
        return;
    }
    // Views into the old block stay valid: it is replaced only at the end
    // of Rebuild, so the new text may even come from this row.
    std::string_view texts[kCols];
    for (int c = 0; c < kCols; ++c) {
        texts[c] = c == col ? text : Cell(c);
    }
    Rebuild(texts);
}

void TGridRow::Assign(const std::vector<std::string> &texts)
{
    std::string_view views[kCols];
    // Texts beyond the last column are ignored.
    for (int c = 0; c < kCols && c < int(texts.size()); ++c) {
        views[c] = texts[size_t(c)];
    }
    Rebuild(views);
}

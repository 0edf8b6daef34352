#include "controls/GridRow.h"

#include <cstring>
#include <limits>
#include <stdexcept>

uint32_t TGridRow::End(int col) const
{
    uint32_t end;
    std::memcpy(&end, m_data.get() + col * sizeof(uint32_t), sizeof end);
    return end;
}

std::string_view TGridRow::Cell(int col) const
{
    if (!m_data || col < 0 || col >= kCols) {
        return {};
    }
    const uint32_t begin = col == 0 ? 0 : End(col - 1);
    return {m_data.get() + kHeader + begin, size_t(End(col) - begin)};
}

void TGridRow::Rebuild(const std::string_view (&texts)[kCols])
{
    size_t total = 0;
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
    std::unique_ptr<char[]> block(new char[kHeader + total]);
    uint32_t end = 0;
    for (int c = 0; c < kCols; ++c) {
        // An empty view may have no data at all, and memcpy takes no null.
        if (!texts[c].empty()) {
            std::memcpy(block.get() + kHeader + end, texts[c].data(), texts[c].size());
        }
        end += uint32_t(texts[c].size());
        std::memcpy(block.get() + c * sizeof(uint32_t), &end, sizeof end);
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
    for (int c = 0; c < kCols && c < int(texts.size()); ++c) {
        views[c] = texts[size_t(c)];
    }
    Rebuild(views);
}

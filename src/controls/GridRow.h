#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One row of the results grid: its cell texts back to back in a single heap
// block, so a row costs one pointer plus its bytes and a million rows stay
// small and cheap to move while sorting. A blank row allocates nothing.
class TGridRow
{
public:
    static constexpr int kCols = 4;

    TGridRow() = default;
    TGridRow(TGridRow &&) noexcept = default;
    TGridRow &operator=(TGridRow &&) noexcept = default;
    TGridRow(const TGridRow &) = delete;
    TGridRow &operator=(const TGridRow &) = delete;

    std::string_view Cell(int col) const;          // "" outside 0..kCols-1
    void SetCell(int col, std::string_view text);  // ignored outside 0..kCols-1
    // The row becomes exactly these texts; columns without one are emptied.
    void Assign(const std::vector<std::string> &texts);
    void Clear() { m_data.reset(); }
    void Prefetch() const { __builtin_prefetch(m_data.get()); }

private:
    // Block layout: kCols uint32 end offsets (relative to the text area),
    // then the texts.
    static constexpr size_t kHeader = kCols * sizeof(uint32_t);
    uint32_t End(int col) const;
    void Rebuild(const std::string_view (&texts)[kCols]);

    std::unique_ptr<char[]> m_data;
};

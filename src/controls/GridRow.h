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
    // The four columns of the results, and room for one the window may add.
    static constexpr int kCols = 5;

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
    // Bytes of the row's block (0 for a blank row), for the memory tests.
    std::size_t BlockSize() const;

private:
    // Block layout: the cell lengths as LEB128 numbers (one byte each below
    // 128), then the texts. The first number is twice the length of cell 0,
    // plus 1 when cell 0 is not stored on its own because it is the end of
    // cell 1 (a file name and its full path): the texts are then cells 1, 2,
    // 3, and cell 0 is a view of the end of cell 1.
    void Rebuild(const std::string_view (&texts)[kCols]);
    // The texts' lengths and where they start; false for a blank row.
    bool Layout(std::size_t (&len)[kCols], bool &shared, const char *&text) const;

    std::unique_ptr<char[]> m_data;
};

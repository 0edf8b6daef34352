#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Stable order of n rows by the texts of one or more columns: unsigned byte
// order, a text that begins another first; rows equal in cols[0] go by
// cols[1], and so on; rows equal in all of them keep their order. Descending
// reverses the text order only, never the order of equal rows.
//
// Works as a most-significant-first radix sort on 16-byte windows of the
// texts: each round sorts small fixed-size keys held in one array and looks
// at the texts again only for rows still tied, so a million rows scattered in
// memory sort without a cache miss per comparison.
namespace GridSort {

// Fills out[row] with the text of column col for every row 0 .. n-1. The
// views must stay valid until Order returns.
using ColumnTexts = std::function<void(int col, std::vector<std::string_view> &out)>;

std::vector<uint32_t> Order(uint32_t n, const ColumnTexts &texts, const std::vector<int> &cols, bool ascending);

} // namespace GridSort

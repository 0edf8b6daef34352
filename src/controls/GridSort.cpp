#include "controls/GridSort.h"

#include <algorithm>
#include <cstring>

namespace GridSort {

namespace {

constexpr uint32_t kWindow = 16;
constexpr uint32_t kAhead = 16;   // prefetch distance, in keys

struct Key {
    uint64_t hi;    // window bytes 0-7, big-endian so integers compare as bytes
    uint64_t lo;    // window bytes 8-15
    uint32_t rem;   // bytes left from the window start, capped at kWindow + 1
    uint32_t row;
};

inline uint64_t LoadBigEndian(const unsigned char *p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_bswap64(v);
}

// Padding with zero bytes keeps the order right: where a shorter text ends
// with its window equal to a longer one's, rem tells them apart.
inline void Fill(Key &k, std::string_view text, size_t depth)
{
    const size_t left = text.size() > depth ? text.size() - depth : 0;
    unsigned char buf[kWindow] = {};
    if (left > 0) {
        std::memcpy(buf, text.data() + depth, std::min<size_t>(left, kWindow));
    }
    k.hi = LoadBigEndian(buf);
    k.lo = LoadBigEndian(buf + 8);
    k.rem = uint32_t(std::min<size_t>(left, kWindow + 1));
}

inline bool SameWindow(const Key &a, const Key &b)
{
    return a.hi == b.hi && a.lo == b.lo && a.rem == b.rem;
}

struct Task {
    uint32_t begin;
    uint32_t end;
    uint32_t depth;
    uint32_t colPos;
};

} // namespace

std::vector<uint32_t> Order(uint32_t n, const ColumnTexts &texts, const std::vector<int> &cols, bool ascending)
{
    std::vector<Key> keys(n);
    for (uint32_t i = 0; i < n; ++i) {
        keys[i].row = i;
    }
    const auto less = [ascending](const Key &a, const Key &b) {
        if (a.hi != b.hi) {
            return ascending ? a.hi < b.hi : a.hi > b.hi;
        }
        if (a.lo != b.lo) {
            return ascending ? a.lo < b.lo : a.lo > b.lo;
        }
        if (a.rem != b.rem) {
            return ascending ? a.rem < b.rem : a.rem > b.rem;
        }
        return a.row < b.row;   // equal rows keep their order
    };

    // Texts of each column, fetched once when first needed.
    std::vector<std::vector<std::string_view>> columns(cols.size());

    // An explicit stack: long shared prefixes must not mean deep recursion.
    std::vector<Task> tasks;
    if (n > 1 && !cols.empty()) {
        tasks.push_back({0, n, 0, 0});
    }
    while (!tasks.empty()) {
        const Task t = tasks.back();
        tasks.pop_back();
        std::vector<std::string_view> &column = columns[t.colPos];
        if (column.empty()) {
            column.resize(n);
            texts(cols[t.colPos], column);
        }
        // The texts lie all over memory: ask for them ahead of use.
        bool allSame = true;
        for (uint32_t i = t.begin; i < t.end; ++i) {
            if (i + kAhead < t.end) {
                const std::string_view ahead = column[keys[i + kAhead].row];
                __builtin_prefetch(ahead.data() + std::min<size_t>(t.depth, ahead.size()));
            }
            Fill(keys[i], column[keys[i].row], t.depth);
            allSame = allSame && SameWindow(keys[i], keys[t.begin]);
        }
        // Keys tied in the last round are in row order already.
        if (!allSame) {
            std::sort(keys.begin() + t.begin, keys.begin() + t.end, less);
        }
        // Runs still tied: texts going on past the window look further;
        // texts equal to their end go by the next column, if any.
        for (uint32_t i = t.begin; i < t.end;) {
            uint32_t j = i + 1;
            while (j < t.end && SameWindow(keys[i], keys[j])) {
                ++j;
            }
            if (j - i > 1) {
                if (keys[i].rem > kWindow) {
                    tasks.push_back({i, j, t.depth + kWindow, t.colPos});
                } else if (t.colPos + 1 < cols.size()) {
                    tasks.push_back({i, j, 0, t.colPos + 1});
                }
            }
            i = j;
        }
    }

    std::vector<uint32_t> order(n);
    for (uint32_t i = 0; i < n; ++i) {
        order[i] = keys[i].row;
    }
    return order;
}

} // namespace GridSort

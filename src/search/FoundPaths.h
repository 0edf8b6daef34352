#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The full paths a walk reported, packed: one block of bytes holding each
// folder's text once (a walk reports a folder's entries one after another)
// and every name, plus 16 bytes per entry. A million entries take a few
// dozen MB rather than a heap string each.
class TFoundPaths
{
public:
    void Add(std::string_view folder, std::string_view name);
    // Empties the list and gives its memory back.
    void Clear();
    // Gives back what growing the list reserved beyond its entries.
    void Compact();

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    std::string operator[](std::size_t i) const;   // folder + name
    std::string_view Folder(std::size_t i) const;
    std::string_view Name(std::size_t i) const;
    std::vector<std::string> ToVector() const;
    // Bytes held, for the memory benchmark.
    std::size_t MemoryBytes() const;

    bool operator==(const std::vector<std::string> &paths) const;

    // Walks the paths in order; each is built when asked for.
    class Iterator
    {
    public:
        Iterator(const TFoundPaths *list, std::size_t i) : m_list(list), m_i(i) {}
        std::string operator*() const { return (*m_list)[m_i]; }
        Iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const Iterator &o) const { return m_i == o.m_i && m_list == o.m_list; }
        bool operator!=(const Iterator &o) const { return !(*this == o); }

    private:
        const TFoundPaths *m_list;
        std::size_t m_i;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

private:
    struct Entry {
        uint64_t name;     // offset of the name in m_bytes
        uint32_t length;   // of the name
        uint32_t folder;   // index in m_folders
    };
    struct Span {
        uint64_t begin;
        uint64_t length;
    };
    std::string m_bytes;
    std::vector<Span> m_folders;
    std::vector<Entry> m_entries;
};

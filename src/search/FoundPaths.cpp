/*
 * Stores paths as offsets into one growing byte block: Add appends the folder's text if it is new,
 * then the name, and records where both lie. Folder and Name cut views from that block, and
 * indexing joins them into an owned string. The views last only until the next Add, Clear or
 * Compact, which may move or free the bytes. Indexes are unchecked and must be below size().
 */
#include "search/FoundPaths.h"

#include <malloc.h>
#include <stdexcept>

namespace {

// Clearing a list this big returns its pages to the system right away: the
// heap would otherwise keep them for the next search.
constexpr std::size_t kTrimBytes = 8u << 20;

} // namespace

void TFoundPaths::Add(std::string_view folder, std::string_view name)
{
    // Entry keeps the length and folder index in 32 bits; checking before anything is appended
    // leaves the list unchanged on a throw.
    if (name.size() > UINT32_MAX || m_folders.size() >= UINT32_MAX) {
        throw std::length_error("found path too long");
    }
    // Only the last folder is compared, so one that returns after another is stored again. Adding
    // "x" and then "y" under "/a/" gives the bytes "/a/xy", one span {0, 3} and names at 3 and 4.
    const bool sameFolder = !m_folders.empty() && m_folders.back().length == folder.size()
                            && std::string_view(m_bytes).substr(m_folders.back().begin, folder.size()) == folder;
    if (!sameFolder) {
        m_folders.push_back({m_bytes.size(), folder.size()});
        m_bytes.append(folder);
    }
    m_entries.push_back({m_bytes.size(), uint32_t(name.size()), uint32_t(m_folders.size() - 1)});
    m_bytes.append(name);
}

void TFoundPaths::Clear()
{
    // Measured before the swaps, which leave next to no capacity to count.
    const bool big = MemoryBytes() >= kTrimBytes;
    std::string().swap(m_bytes);
    std::vector<Span>().swap(m_folders);
    std::vector<Entry>().swap(m_entries);
    if (big) {
        malloc_trim(0);
    }
}

void TFoundPaths::Compact()
{
    m_bytes.shrink_to_fit();
    m_folders.shrink_to_fit();
    m_entries.shrink_to_fit();
    // The blocks given up while the list grew are free now but still held.
    if (MemoryBytes() >= kTrimBytes) {
        malloc_trim(0);
    }
}

std::string_view TFoundPaths::Folder(std::size_t i) const
{
    const Span &f = m_folders[m_entries[i].folder];
    return std::string_view(m_bytes).substr(f.begin, f.length);
}

std::string_view TFoundPaths::Name(std::size_t i) const
{
    return std::string_view(m_bytes).substr(m_entries[i].name, m_entries[i].length);
}

std::string TFoundPaths::operator[](std::size_t i) const
{
    std::string path(Folder(i));
    path += Name(i);
    return path;
}

std::vector<std::string> TFoundPaths::ToVector() const
{
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) {
        out.push_back((*this)[i]);
    }
    return out;
}

std::size_t TFoundPaths::MemoryBytes() const
{
    return m_bytes.capacity() + m_folders.capacity() * sizeof(Span)
           + m_entries.capacity() * sizeof(Entry);
}

bool TFoundPaths::operator==(const std::vector<std::string> &paths) const
{
    if (paths.size() != size()) {
        return false;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        const std::string_view folder = Folder(i);
        const std::string_view name = Name(i);
        const std::string &p = paths[i];
        // The length check comes first, so the two compares cover the whole path without building
        // it.
        if (p.size() != folder.size() + name.size() || p.compare(0, folder.size(), folder) != 0
            || p.compare(folder.size(), name.size(), name) != 0) {
            return false;
        }
    }
    return true;
}

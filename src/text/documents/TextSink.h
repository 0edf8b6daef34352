#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text sink every reader writes to; it refuses to grow beyond its cap.
class TextSink
{
public:
    explicit TextSink(int64_t cap) : m_cap(cap) {}

    bool Full() const { return m_full; }
    std::string &Text() { return m_text; }

    void Append(const char *data, std::size_t length)
    {
        if (m_full) {
            return;
        }
        if (int64_t(m_text.size() + length) > m_cap) {
            m_full = true;
            return;
        }
        m_text.append(data, length);
    }
    void Append(char c) { Append(&c, 1); }
    char Last() const { return m_text.empty() ? '\n' : m_text.back(); }

private:
    std::string m_text;
    int64_t m_cap;
    bool m_full = false;
};

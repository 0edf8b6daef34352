#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The one self-overwriting line of `travilo --find` on a terminal: the
// folder being searched and the files found so far, a few times a second,
// cleared at the end. On anything but a terminal it shows nothing, so a
// pipe or a log never gets it.
class FindProgress
{
public:
    explicit FindProgress(int fd);
    ~FindProgress();
    FindProgress(const FindProgress &) = delete;
    FindProgress &operator=(const FindProgress &) = delete;

    bool Active() const { return m_active; }
    // Shown when the last showing is long enough ago (or force).
    void Show(const std::string &nativeFolder, uint64_t found, bool force = false);
    // Takes the line away (before other output goes to the same terminal,
    // and at the end).
    void Clear();

    // The line for a terminal this many columns wide: never wider, so it
    // never wraps; no control bytes of a name reach the terminal.
    static std::string LineFor(const std::string &nativeFolder, uint64_t found, int columns);

private:
    int m_fd;
    bool m_active;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_last {};
};

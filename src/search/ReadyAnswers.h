#pragma once

#include "platform/FileIdentity.h"
#include "text/Matcher.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

// The content tests made ahead of a walk, waiting for the walk: one answer
// per file, found by its device and inode and given only for the very same
// identity (size, modification and change times), so a file that changed
// after it was tested is tested again by the walk.
//
// Bounded: at most Capacity answers are held; each is forgotten once the
// walk has passed the step it was made for (or taken). Thread-safe.
class ReadyAnswers
{
public:
    static constexpr std::size_t Capacity = 4096;

    // Bytes one answer holds at most (entry, index and bookkeeping), for
    // telling the memory bound.
    static std::size_t BytesPerAnswer();

    // A thread has tested the file with this identity for the walk's step.
    // False (nothing kept) when the window is full.
    bool Put(const Platform::FileIdentity &id, uint64_t step, Text::MatchOutcome outcome);

    // The walk is about to test a file: the answer for this identity, or
    // none (none made, or the file changed since). Forgets it.
    std::optional<Text::MatchOutcome> Take(const Platform::FileIdentity &id);

    // Answers for steps up to passed are of no more use.
    void Forget(uint64_t passed);

    // Whether an answer for exactly this identity waits (for tests).
    bool Waiting(const Platform::FileIdentity &id) const;

    std::size_t Size() const;

    struct Counts {
        uint64_t put = 0, taken = 0, refused = 0, forgotten = 0, full = 0;
    };
    Counts Stats() const;

private:
    struct Key {
        dev_t dev;
        ino_t ino;
        bool operator==(const Key &o) const { return dev == o.dev && ino == o.ino; }
    };
    struct KeyHash {
        std::size_t operator()(const Key &k) const
        {
            return std::hash<uint64_t>()(uint64_t(k.ino) * 0x9E3779B97F4A7C15ull ^ uint64_t(k.dev));
        }
    };
    struct Answer {
        Platform::FileIdentity id;
        uint64_t step = 0;
        Text::MatchOutcome outcome = Text::MatchOutcome::NoMatch;
    };

    mutable std::mutex m_mu;
    std::unordered_map<Key, Answer, KeyHash> m_answers;
    std::deque<std::pair<uint64_t, Key>> m_order;   // (step, key) as put
    Counts m_counts;
};

#pragma once

#include "platform/FileIdentity.h"
#include "text/Matcher.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

// The content tests made ahead of a walk, waiting for the walk: one answer
// per file, found by its device and inode and given only for the very same
// identity (size, modification and change times), so a file that changed
// after it was tested is tested again by the walk.
//
// The threads ahead of the walk write and the walk reads, and neither waits
// for the other: a table of Capacity slots in sets of Ways, a file's set
// chosen by its device and inode, each slot guarded by its own sequence
// number. An answer the walk has passed (its step behind the walk's) makes
// room for another; when a set holds no room, the answer is not kept and the
// walk tests that file itself.
class ReadyAnswers
{
public:
    static constexpr std::size_t Capacity = 16384;   // a power of two
    static constexpr std::size_t Ways = 4;
    // Bytes the table holds, for telling the memory bound.
    static constexpr std::size_t Bytes();

    // A thread has tested the file with this identity for the walk's step
    // `step`; the walk has passed the steps up to `passed`. A file met twice
    // (several masks, hard links) keeps its latest answer. False when the
    // answer is not kept (its set full, or written by another thread just
    // then).
    bool Put(const Platform::FileIdentity &id, uint64_t step, uint64_t passed, Text::MatchOutcome outcome);
    // The walk is about to test a file and its own look shows this identity:
    // the answer made for this very file in this very state, else none (none
    // made, or the file changed since). Used up, or thrown away when the file
    // changed.
    std::optional<Text::MatchOutcome> Take(const Platform::FileIdentity &id);
    // Whether an answer for exactly this identity waits (for tests).
    bool Waiting(const Platform::FileIdentity &id) const;

    struct Counts {
        uint64_t put = 0, taken = 0, refused = 0, full = 0;
    };
    Counts Stats() const;

private:
    struct alignas(64) Slot {
        // Even while the slot is stable, odd while a thread writes it.
        std::atomic<uint64_t> seq{0};
        // The step shifted left by 2, the outcome in the low bits; 0: empty.
        std::atomic<uint64_t> stepOutcome{0};
        std::atomic<uint64_t> dev{0};
        std::atomic<uint64_t> ino{0};
        std::atomic<int64_t> size{-1};
        std::atomic<int64_t> mtimeNs{0};
        std::atomic<int64_t> ctimeNs{0};
    };
    struct Read {
        uint64_t seq = 0;
        uint64_t stepOutcome = 0;
        Platform::FileIdentity id;
    };
    // The slot as one stable state; false while a thread writes it.
    static bool ReadSlot(const Slot &slot, Read &read);
    // Claims a stable slot for writing (seq made odd); false when another
    // thread got there first.
    static bool Claim(Slot &slot, uint64_t seq);
    Slot *SetOf(const Platform::FileIdentity &id);
    const Slot *SetOf(const Platform::FileIdentity &id) const;

    std::array<Slot, Capacity> m_slots;
    std::atomic<uint64_t> m_put{0};
    std::atomic<uint64_t> m_taken{0};
    std::atomic<uint64_t> m_refused{0};
    std::atomic<uint64_t> m_full{0};
};

constexpr std::size_t ReadyAnswers::Bytes()
{
    return sizeof(Slot) * Capacity;
}

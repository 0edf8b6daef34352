/*
 * Keeps content test outcomes in a fixed table that threads fill through Put and the walk empties
 * through Take, without a lock. A file's device and inode pick a set of neighbouring slots;
 * ReadSlot copies a slot out, and Claim turns its sequence number odd only if it is still the one
 * the copy was made under. Whoever claims a slot changes it and then stores the next even number,
 * which publishes the change. A slot found busy is passed over, not waited for.
 */
#include "search/ReadyAnswers.h"

// Together the two checks make the number of sets a power of two as well, which the mask in SetOf
// needs.
static_assert((ReadyAnswers::Capacity & (ReadyAnswers::Capacity - 1)) == 0, "a power of two");
static_assert(ReadyAnswers::Capacity % ReadyAnswers::Ways == 0);

namespace {

// Step 5 with outcome value 1 packs to 21, from which StepOf gets 21 >> 2 = 5 and OutcomeOf 21 & 3
// = 1. An outcome value must fit in two bits, or it would run into the step.
uint64_t Pack(uint64_t step, Text::MatchOutcome outcome)
{
    return (step << 2) | uint64_t(outcome);
}

uint64_t StepOf(uint64_t stepOutcome)
{
    return stepOutcome >> 2;
}

Text::MatchOutcome OutcomeOf(uint64_t stepOutcome)
{
    return Text::MatchOutcome(stepOutcome & 3);
}

} // namespace

auto ReadyAnswers::SetOf(const Platform::FileIdentity &id) -> Slot *
{
    return const_cast<Slot *>(static_cast<const ReadyAnswers *>(this)->SetOf(id));
}

auto ReadyAnswers::SetOf(const Platform::FileIdentity &id) const -> const Slot *
{
    // Inodes of one folder are often consecutive: mixed, so that they spread.
    uint64_t h = (uint64_t(id.ino) ^ (uint64_t(id.dev) << 32)) * 0x9E3779B97F4A7C15ull;
    // The low bits of a product depend only on the low bits of its factors, so the device, placed
    // from bit 32 up, reaches the 12 bits of the mask only through this shift.
    h ^= h >> 29;
    const std::size_t sets = Capacity / Ways;
    return &m_slots[(h & (sets - 1)) * Ways];
}

bool ReadyAnswers::ReadSlot(const Slot &slot, Read &read)
{
    read.seq = slot.seq.load(std::memory_order_acquire);
    if ((read.seq & 1) != 0) {
        return false;
    }
    read.stepOutcome = slot.stepOutcome.load(std::memory_order_relaxed);
    read.id.dev = dev_t(slot.dev.load(std::memory_order_relaxed));
    read.id.ino = ino_t(slot.ino.load(std::memory_order_relaxed));
    read.id.size = slot.size.load(std::memory_order_relaxed);
    read.id.mtimeNs = slot.mtimeNs.load(std::memory_order_relaxed);
    read.id.ctimeNs = slot.ctimeNs.load(std::memory_order_relaxed);
    // Keeps the loads above from moving past the second look at seq; an unchanged number then
    // shows that the fields belong to one write.
    std::atomic_thread_fence(std::memory_order_acquire);
    return slot.seq.load(std::memory_order_relaxed) == read.seq;
}

bool ReadyAnswers::Claim(Slot &slot, uint64_t seq)
{
    return (seq & 1) == 0 && slot.seq.compare_exchange_strong(seq, seq + 1, std::memory_order_acquire);
}

bool ReadyAnswers::Put(const Platform::FileIdentity &id, uint64_t step, uint64_t passed,
                       Text::MatchOutcome outcome)
{
    Slot *set = SetOf(id);
    // The file's own slot if it has one, else an empty one, else one whose
    // step the walk has passed.
    Slot *chosen = nullptr;
    uint64_t chosenSeq = 0;
    int rank = 3;
    for (std::size_t w = 0; w < Ways; ++w) {
        Read read;
        if (!ReadSlot(set[w], read)) {
            continue;
        }
        // With passed at 100, a slot of step 90 ranks 2 and one of step 120 ranks 3, which is
        // never chosen because the walk may still come to it.
        const int r = read.stepOutcome != 0 && read.id.dev == id.dev && read.id.ino == id.ino ? 0
                      : read.stepOutcome == 0                                                   ? 1
                      : StepOf(read.stepOutcome) <= passed                                      ? 2
                                                                                                : 3;
        if (r < rank) {
            rank = r;
            chosen = &set[w];
            chosenSeq = read.seq;
        }
    }
    if (!chosen || !Claim(*chosen, chosenSeq)) {
        m_full.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    chosen->stepOutcome.store(Pack(step, outcome), std::memory_order_relaxed);
    chosen->dev.store(uint64_t(id.dev), std::memory_order_relaxed);
    chosen->ino.store(uint64_t(id.ino), std::memory_order_relaxed);
    chosen->size.store(id.size, std::memory_order_relaxed);
    chosen->mtimeNs.store(id.mtimeNs, std::memory_order_relaxed);
    chosen->ctimeNs.store(id.ctimeNs, std::memory_order_relaxed);
    chosen->seq.store(chosenSeq + 2, std::memory_order_release);
    m_put.fetch_add(1, std::memory_order_relaxed);
    return true;
}

std::optional<Text::MatchOutcome> ReadyAnswers::Take(const Platform::FileIdentity &id)
{
    Slot *set = SetOf(id);
    for (std::size_t w = 0; w < Ways; ++w) {
        Read read;
        if (!ReadSlot(set[w], read) || read.stepOutcome == 0 || read.id.dev != id.dev
            || read.id.ino != id.ino) {
            continue;
        }
        // Emptied, unless a thread writes it just now (a newer answer).
        if (Claim(set[w], read.seq)) {
            set[w].stepOutcome.store(0, std::memory_order_relaxed);
            set[w].seq.store(read.seq + 2, std::memory_order_release);
        }
        // Device and inode agree already, so a difference here lies in the size or the times. The
        // copy in read is whole even when the claim failed, so it still serves.
        if (read.id != id) {
            m_refused.fetch_add(1, std::memory_order_relaxed);
            return std::nullopt;
        }
        m_taken.fetch_add(1, std::memory_order_relaxed);
        return OutcomeOf(read.stepOutcome);
    }
    return std::nullopt;
}

bool ReadyAnswers::Waiting(const Platform::FileIdentity &id) const
{
    const Slot *set = SetOf(id);
    for (std::size_t w = 0; w < Ways; ++w) {
        Read read;
        if (ReadSlot(set[w], read) && read.stepOutcome != 0 && read.id == id) {
            return true;
        }
    }
    return false;
}

ReadyAnswers::Counts ReadyAnswers::Stats() const
{
    Counts c;
    c.put = m_put.load(std::memory_order_relaxed);
    c.taken = m_taken.load(std::memory_order_relaxed);
    c.refused = m_refused.load(std::memory_order_relaxed);
    c.full = m_full.load(std::memory_order_relaxed);
    return c;
}

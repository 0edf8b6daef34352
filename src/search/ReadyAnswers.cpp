#include "search/ReadyAnswers.h"

std::size_t ReadyAnswers::BytesPerAnswer()
{
    // A hash node (next pointer, key, answer, cached hash), its bucket and
    // its place in the order.
    return sizeof(void *) + sizeof(Key) + sizeof(Answer) + sizeof(std::size_t) + sizeof(void *)
           + sizeof(std::pair<uint64_t, Key>);
}

bool ReadyAnswers::Put(const Platform::FileIdentity &id, uint64_t step, Text::MatchOutcome outcome)
{
    std::lock_guard<std::mutex> lock(m_mu);
    if (m_answers.size() >= Capacity || m_order.size() >= 2 * Capacity) {
        ++m_counts.full;
        return false;
    }
    const Key key{id.dev, id.ino};
    // A file met twice (several masks, hard links) keeps its latest answer.
    m_answers[key] = Answer{id, step, outcome};
    m_order.emplace_back(step, key);
    ++m_counts.put;
    return true;
}

std::optional<Text::MatchOutcome> ReadyAnswers::Take(const Platform::FileIdentity &id)
{
    std::lock_guard<std::mutex> lock(m_mu);
    const auto it = m_answers.find(Key{id.dev, id.ino});
    if (it == m_answers.end()) {
        return std::nullopt;
    }
    const bool same = it->second.id == id;
    const Text::MatchOutcome outcome = it->second.outcome;
    m_answers.erase(it);
    if (!same) {
        ++m_counts.refused;
        return std::nullopt;
    }
    ++m_counts.taken;
    return outcome;
}

void ReadyAnswers::Forget(uint64_t passed)
{
    std::lock_guard<std::mutex> lock(m_mu);
    while (!m_order.empty() && m_order.front().first <= passed) {
        const auto it = m_answers.find(m_order.front().second);
        // Only the answer made for that step: a later one for the same file
        // waits for its own.
        if (it != m_answers.end() && it->second.step == m_order.front().first) {
            m_answers.erase(it);
            ++m_counts.forgotten;
        }
        m_order.pop_front();
    }
}

bool ReadyAnswers::Waiting(const Platform::FileIdentity &id) const
{
    std::lock_guard<std::mutex> lock(m_mu);
    const auto it = m_answers.find(Key{id.dev, id.ino});
    return it != m_answers.end() && it->second.id == id;
}

std::size_t ReadyAnswers::Size() const
{
    std::lock_guard<std::mutex> lock(m_mu);
    return m_answers.size();
}

ReadyAnswers::Counts ReadyAnswers::Stats() const
{
    std::lock_guard<std::mutex> lock(m_mu);
    return m_counts;
}

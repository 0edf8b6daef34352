/*
 * Hands file paths to worker threads and gives their results back in the order added. One queue
 * holds waiting, running and finished jobs; m_next separates those handed out from the rest, and
 * the mutex guards the queue, m_next, m_quit and the done marks. The consumer calls Front, uses
 * the job and then calls Pop.
 */
#include "search/LineJobs.h"

LineJobs::LineJobs(int threads, bool wantLines, const std::function<std::unique_ptr<MatchedLines>()> &makeLines,
                   std::function<bool()> keepGoing)
    : m_wantLines(wantLines), m_keepGoing(std::move(keepGoing))
{
    // At least one thread, or Front would wait forever for an added file. The readers are all made
    // here, on the constructing thread, before any worker starts.
    for (int i = 0; i < std::max(1, threads); ++i) {
        m_lines.push_back(makeLines());
    }
    for (const std::unique_ptr<MatchedLines> &lines : m_lines) {
        MatchedLines *const own = lines.get();
        m_threads.emplace_back([this, own] { Work(*own); });
    }
}

LineJobs::~LineJobs()
{
    // A job already running is waited for; the workers use members of this object until they are
    // joined.
    Cancel();
    for (std::thread &thread : m_threads) {
        thread.join();
    }
}

void LineJobs::Add(std::string nativePath)
{
    auto job = std::make_unique<Job>();
    job->nativePath = std::move(nativePath);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_order.push_back(std::move(job));
    }
    m_work.notify_one();
}

void LineJobs::AddDone(std::unique_ptr<Job> job)
{
    job->done = true;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_order.push_back(std::move(job));
    }
    // Workers need no waking, as this job leaves them nothing to do.
    m_doneSignal.notify_all();
}

std::size_t LineJobs::Waiting() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_order.size();
}

LineJobs::Job *LineJobs::Front(bool wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (wait) {
        m_doneSignal.wait(lock, [this] { return m_quit || m_order.empty() || m_order.front()->done; });
    }
    if (m_order.empty() || !m_order.front()->done) {
        return nullptr;
    }
    // The pointer stays valid until Pop, even while other jobs are added.
    return m_order.front().get();
}

// Call it only after Front returned the job: it does not check done, and a worker may still be
// writing to an unfinished one.
void LineJobs::Pop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_order.empty()) {
        m_order.pop_front();
        // A job done by its caller may never have been handed out.
        if (m_next > 0) {
            // The jobs move up by one, so an m_next of 2 must become 1 to mean the same job.
            --m_next;
        }
    }
}

void LineJobs::Cancel()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_work.notify_all();
    m_doneSignal.notify_all();
}

void LineJobs::Work(MatchedLines &lines)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_quit || m_next < m_order.size(); });
        if (m_quit) {
            return;
        }
        Job *const job = m_order[m_next].get();
        ++m_next;
        if (job->done) {
            continue;   // its caller's
        }
        // Reading happens without the lock, so m_keepGoing may be called by several workers at
        // once.
        lock.unlock();
        if (!m_keepGoing || m_keepGoing()) {
            job->outcome = lines.Of(job->nativePath, m_wantLines, job->lines, job->count, m_keepGoing);
            job->failure = lines.Failure();
        } else {
            // The job is still marked done below, so that Front does not wait for it in vain.
            job->outcome = MatchedLines::Outcome::Stopped;
        }
        lock.lock();
        // Set under the lock, so whoever sees done also sees the results written before it.
        job->done = true;
        m_doneSignal.notify_all();
    }
}

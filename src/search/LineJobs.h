#pragma once

#include "search/FindOutput.h"
#include "search/MatchedLines.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The matching lines (or counts) of the found files, taken on threads of
// their own while the walk goes on, handed back in the order the files
// were found: the one thread that prints would otherwise read every found
// file once more alone.
class LineJobs
{
public:
    struct Job {
        std::string nativePath;
        MatchedLines::Outcome outcome = MatchedLines::Outcome::None;
        std::vector<FindOutput::Line> lines;
        int64_t count = 0;
        ReadFailure failure = ReadFailure::None;   // for Unreadable
        bool done = false;
    };

    // makeLines gives each thread its MatchedLines (documents need a reader
    // of the thread's own); keepGoing is asked before each file.
    LineJobs(int threads, bool wantLines, const std::function<std::unique_ptr<MatchedLines>()> &makeLines,
             std::function<bool()> keepGoing);
    // Takes the threads back; jobs not begun are dropped.
    ~LineJobs();
    LineJobs(const LineJobs &) = delete;
    LineJobs &operator=(const LineJobs &) = delete;

    void Add(std::string nativePath);
    // A job whose lines the caller found itself (a member of an archive),
    // handed back in its place among the others.
    void AddDone(std::unique_ptr<Job> job);
    // Files added and not yet taken.
    std::size_t Waiting() const;
    // The earliest job when it is done (wait: until it is), else null; Pop
    // then removes it.
    Job *Front(bool wait);
    void Pop();
    // Drops every job not begun, and makes Front stop waiting.
    void Cancel();

private:
    void Work(MatchedLines &lines);

    bool m_wantLines;
    std::function<bool()> m_keepGoing;
    mutable std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_doneSignal;
    std::deque<std::unique_ptr<Job>> m_order;   // every job, in the order added
    std::size_t m_next = 0;                     // the first job of m_order not begun
    bool m_quit = false;
    std::vector<std::unique_ptr<MatchedLines>> m_lines;
    std::vector<std::thread> m_threads;
};

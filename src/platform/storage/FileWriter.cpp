// FileWriter: a queue of whole files and one thread that writes them, oldest first.
#include "engine/platform/Storage.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace hv {

// The state that callers and the writer thread share under `mutex`. While `writing` is true the
// thread reads `current` without the lock, which works because nothing else changes `current`.
struct FileWriter::Queue {
    struct Job {
        std::filesystem::path target;
        std::string bytes;
        FileAccess access = FileAccess::Shared;
        bool flush = true;
    };

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || !jobs.empty(); });
            // Stopping alone does not end the loop: with two jobs queued when `stop` is set, both
            // are written before this return.
            if (jobs.empty()) return; // stopped with nothing left
            current = std::move(jobs.front());
            jobs.pop_front();
            writing = true;
            // The disk work runs unlocked, so Write and Waiting are not held up by a slow write.
            lock.unlock();
            std::string reason;
            const bool written = current.flush
                                     ? WriteFileAtomic(current.target, current.bytes, current.access, reason)
                                     : WriteFileReplacing(current.target, current.bytes, current.access, reason);
            lock.lock();
            writing = false;
            // A newer version of a file makes up for an older one that failed.
            std::erase_if(problems, [&](const Problem& p) { return p.target == current.target; });
            if (!written) problems.push_back({current.target, std::move(reason)});
            current.bytes = {};
            // Wakes Flush after each job; it goes back to waiting while more are queued.
            idle.notify_all();
        }
    }

    mutable std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> jobs;
    Job current; // the one being written, while `writing`
    bool writing = false, stop = false;
    std::vector<Problem> problems;
    std::thread thread;
};

FileWriter::FileWriter() : mQueue(std::make_unique<Queue>()) {}

FileWriter::~FileWriter() {
    if (!mQueue->thread.joinable()) return;
    {
        std::lock_guard lock(mQueue->mutex);
        mQueue->stop = true;
    }
    mQueue->wake.notify_one();
    mQueue->thread.join(); // after writing what was handed to it
}

void FileWriter::Write(std::filesystem::path target, std::string bytes, FileAccess access, bool flush) {
    {
        std::lock_guard lock(mQueue->mutex);
        auto& jobs = mQueue->jobs;
        // At most one job per target waits: handing over A, B, A leaves B and then the newer A. A
        // write of the target already under way is not touched and finishes first. This has to
        // precede the move below, which takes the path away. Paths are compared as spelled.
        std::erase_if(jobs, [&](const Queue::Job& job) { return job.target == target; });
        jobs.push_back({std::move(target), std::move(bytes), access, flush});
        // The thread starts with the first write, so an unused writer has none; doing it under the
        // lock keeps two callers from starting two. The raw pointer stays valid because the
        // destructor joins before the queue is freed.
        if (!mQueue->thread.joinable()) mQueue->thread = std::thread([queue = mQueue.get()] { queue->Run(); });
    }
    mQueue->wake.notify_one();
}

bool FileWriter::Waiting(const std::filesystem::path& target) const {
    std::lock_guard lock(mQueue->mutex);
    if (mQueue->writing && mQueue->current.target == target) return true;
    return std::any_of(mQueue->jobs.begin(), mQueue->jobs.end(),
                       [&](const Queue::Job& job) { return job.target == target; });
}

// Returns at once when nothing was handed over. It tells nothing of success: failures are kept for
// TakeProblems.
void FileWriter::Flush() {
    std::unique_lock lock(mQueue->mutex);
    mQueue->idle.wait(lock, [&] { return mQueue->jobs.empty() && !mQueue->writing; });
}

std::vector<FileWriter::Problem> FileWriter::TakeProblems() {
    std::lock_guard lock(mQueue->mutex);
    // The list is left empty, so a failure is reported once.
    return std::exchange(mQueue->problems, {});
}

} // namespace hv

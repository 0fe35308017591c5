/*
 * Spreads the numbered parts of one job over the workers and the calling thread: run publishes the
 * job under the mutex, the threads claim part numbers in drain, and run returns once finished_
 * reaches parts_.
 */
#include "engine/render/BandPool.h"

namespace engine {

BandPool::BandPool(unsigned extraThreads) {
    for (unsigned i = 0; i < extraThreads; ++i) workers_.emplace_back([this] { workerLoop(); });
}

BandPool::~BandPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

void BandPool::run(int parts, const std::function<void(int)>& work) {
    if (parts <= 0) return;
    if (workers_.empty() || parts == 1) {
        for (int i = 0; i < parts; ++i) work(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        work_ = &work;
        parts_ = parts;
        next_ = 0;
        finished_ = 0;
        ++job_;
    }
    wake_.notify_all();
    drain();
    std::unique_lock lock(mutex_);
    // Workers may still be inside their last part here; work_ only points at the caller's
    // function, so run must outlast them.
    done_.wait(lock, [this] { return finished_ == parts_; });
    work_ = nullptr;
}

void BandPool::drain() {
    std::unique_lock lock(mutex_);
    while (work_ && next_ < parts_) {
        const int part = next_++;
        const std::function<void(int)>& work = *work_;
        lock.unlock();
        work(part);
        lock.lock();
        if (++finished_ == parts_) done_.notify_all();
    }
}

void BandPool::workerLoop() {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing job numbers lets a worker that missed the notification still find the new
            // job.
            wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
            if (stopping_) return;
            seen = job_;
        }
        drain();
    }
}

} // namespace engine

#pragma once
// A few threads of the renderer's own that run one job over numbered parts
// (bands of rows) at a time: run() hands out the parts to its threads and to
// the calling thread and returns when every part is done. Which thread takes
// which part varies; the parts must not write what another part touches.
// With no threads of its own the caller runs every part in order.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandPool {
public:
    explicit BandPool(unsigned extraThreads = 0);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    // The threads that draw: its own and the caller.
    unsigned threads() const { return static_cast<unsigned>(workers_.size()) + 1; }
    // Calls work(part) once for each part in [0, parts); not reentrant.
    void run(int parts, const std::function<void(int)>& work);

private:
    void workerLoop();
    // Takes parts of the current job until none is left.
    void drain();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> workers_;
    const std::function<void(int)>* work_ = nullptr;
    int parts_ = 0, next_ = 0, finished_ = 0;
    uint64_t job_ = 0;
    bool stopping_ = false;
};

} // namespace engine

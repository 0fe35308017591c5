#pragma once
// A running count of the pixels this thread has written into images: the
// rasterizer's fills and clears and the other painters add what they shade,
// a span (or a rectangle) at a time. Readers take the difference over the
// work they measure, on the thread that did it.

#include <cstdint>

namespace engine {

class PixelCounter {
public:
    static void add(int64_t pixels) { count_ += pixels; }
    // This thread's count so far.
    static int64_t count() { return count_; }

    // The pixels the calling thread writes while running work.
    template <class Work>
    static int64_t during(Work&& work) {
        const int64_t before = count_;
        work();
        return count_ - before;
    }

private:
    static inline constinit thread_local int64_t count_ = 0;
};

} // namespace engine

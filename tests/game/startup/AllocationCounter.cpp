/*
 * Replaces the program's global new and delete so that heap bytes can be measured over a stretch
 * of code. The operators lead to allocate and release, which keep a running total and its highest
 * value in two atomics shared by all threads. An AllocationCounter notes the total when it is made
 * and later reports the peak and the current total relative to that. Constructing one restarts the
 * shared peak, so peaks should be read from the newest counter.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Sizes are the allocator's own (malloc_usable_size), the same at new and
// at delete, so no header is needed. Only the latest counter's peak is kept.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* allocate(std::size_t size, std::size_t alignment) {
    // A request for zero bytes still has to yield a distinct pointer, so it becomes one byte.
    if (size == 0) size = 1;
    // An alignment of 0 means no special request and goes to malloc. aligned_alloc gets a size
    // rounded up to a multiple of the alignment: 100 bytes at 64 become 128.
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                    : std::malloc(size);
    if (!p) return nullptr;
    const std::size_t now = held.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t top = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads top, so the loop ends once this thread has stored its total or
    // another has stored one at least as high.
    while (now > top && !peak.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
    }
    return p;
}

void release(void* p) {
    if (!p) return;
    // The size has to be read before the block is freed.
    held.fetch_sub(malloc_usable_size(p));
    std::free(p);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
    void* p = allocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(a));
}
// The size and alignment arguments of the forms below can be ignored: release asks the allocator
// for the size, and free accepts blocks from malloc and aligned_alloc alike.
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }

namespace game_startup_test {

AllocationCounter::AllocationCounter() : base_(held.load()) { peak.store(base_); }

std::size_t AllocationCounter::peakBytes() const {
    const std::size_t top = peak.load();
    // A newer counter may have restarted the peak below this base. The result is then 0, where an
    // unsigned subtraction would wrap.
    return top > base_ ? top - base_ : 0;
}

std::size_t AllocationCounter::heldBytes() const {
    const std::size_t now = held.load();
    // Freeing blocks older than the counter can bring the total below its base, which also reports
    // 0.
    return now > base_ ? now - base_ : 0;
}

} // namespace game_startup_test

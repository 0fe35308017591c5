#pragma once
// Counts the bytes this test binary holds through operator new (its
// AllocationCounter.cpp replaces the global operator new and delete). A
// counter made before some work tells the most bytes held at once during
// it, beyond those held when it was made.

#include <cstddef>

namespace game_startup_test {

class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // The peak since construction, less what was held then.
    std::size_t peakBytes() const;
    // Bytes held now beyond those held at construction (0 when fewer).
    std::size_t heldBytes() const;

private:
    std::size_t base_;
};

} // namespace game_startup_test

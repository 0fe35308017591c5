#pragma once
// A seedable random source (xoshiro256** seeded through splitmix64). The same
// seed gives the same sequence on every machine, so pass one in wherever a
// test needs to control chance. Not for cryptography.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    using result_type = uint64_t; // usable as a std uniform random bit generator

    explicit Random(uint64_t seed);
    // Seeded from the system clock; two sources made at the same moment differ.
    static Random fromTime();

    uint64_t nextUInt64();
    uint32_t nextUInt32();
    // Uniform in [0, bound); 0 when bound is 0.
    uint64_t below(uint64_t bound);

    // Uniform in [minInclusive, maxExclusive); minInclusive when max <= min.
    int range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included; works with max < min too.
    float range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float value01();
    // Uniform in [0, 1).
    double nextDouble();

    std::vector<uint8_t> bytes(size_t count);
    void fill(std::span<uint8_t> out);

    // Fisher-Yates, every order equally likely.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(below(i));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

    result_type operator()() { return nextUInt64(); }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }

    // Equal when both will produce the same sequence.
    bool operator==(const Random&) const = default;

private:
    uint64_t state_[4];
};

} // namespace engine

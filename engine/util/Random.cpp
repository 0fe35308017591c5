/*
 * Turns four 64-bit words of state into integers, floats and bytes. Both constructors' paths end
 * in splitMix64 filling state_, and every draw goes through nextUInt64, which advances that state.
 * A sequence therefore depends on the seed and on the order and number of calls, so changing how
 * many draws a method takes shifts all later results.
 */
#include "engine/util/Random.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {

uint64_t splitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 63, since a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

Random::Random(uint64_t seed) {
    // splitMix64 advances the local seed through its reference, so the four words differ. They
    // can't all be zero, a state the generator would never leave.
    for (uint64_t& s : state_) s = splitMix64(seed);
}

Random Random::fromTime() {
    static std::atomic<uint64_t> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    uint64_t seed = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    seed ^= rotl(static_cast<uint64_t>(steady.count()), 32);
    // The counter separates calls that read identical clock values.
    seed ^= counter.fetch_add(1) * 0xD1B54A32D192ED03ull;
    return Random(seed);
}

uint64_t Random::nextUInt64() {
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    // Taken before state_[1] is changed below; the order of these steps defines the sequence.
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

uint32_t Random::nextUInt32() { return static_cast<uint32_t>(nextUInt64() >> 32); }

uint64_t Random::below(uint64_t bound) {
    if (bound == 0) return 0;
    // Reject the short top slice so every residue is equally likely.
    const uint64_t threshold = (0 - bound) % bound;
    // For bound 6 the threshold is 2^64 mod 6 = 4, so draws 0 to 3 are repeated.
    while (true) {
        const uint64_t r = nextUInt64();
        if (r >= threshold) return r % bound;
    }
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because INT_MAX - INT_MIN overflows int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(below(span)));
}

float Random::range(float min, float max) {
    const double t = value01();
    double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    const double lo = min < max ? min : max;
    const double hi = min < max ? max : min;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return static_cast<float>(v);
}

float Random::value01() {
    // 2^24 evenly spaced steps from 0 to 1, both exact in float.
    const uint64_t k = nextUInt64() >> 40;
    return static_cast<float>(static_cast<double>(k) / 16777215.0);
}

// 53 bits fill a double's precision; the largest result is 1 - 2^-53.
double Random::nextDouble() { return static_cast<double>(nextUInt64() >> 11) * 0x1.0p-53; }

std::vector<uint8_t> Random::bytes(size_t count) {
    std::vector<uint8_t> out(count);
    fill(out);
    return out;
}

void Random::fill(std::span<uint8_t> out) {
    size_t i = 0;
    while (i < out.size()) {
        const uint64_t r = nextUInt64();
        const size_t n = out.size() - i < 8 ? out.size() - i : 8;
        // Shifting puts the low byte first on any machine. A short tail still uses a whole draw:
        // 10 bytes take two.
        for (size_t k = 0; k < n; ++k) out[i + k] = static_cast<uint8_t>(r >> (8 * k));
        i += n;
    }
}

} // namespace engine

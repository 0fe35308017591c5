#pragma once
// Arithmetic on RGBA8 pixels packed in a uint32_t (the four bytes as they lie
// in memory): one pixel at a time, two channels per operation, or several
// pixels at a time in vector types (a GCC/Clang extension; the compiler uses
// SIMD instructions where the target has them). Every function gives
// exactly what the per-channel formula in its comment gives.

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::pixel {

// The alpha byte (memory offset 3) inside a packed pixel.
constexpr uint32_t kAlphaMask = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;

inline uint32_t load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline uint32_t alpha(uint32_t p) { return (p >> kAlphaShift) & 255u; }

// Rounds x / 255 for x in [0, 255 * 255].
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

constexpr uint32_t kEvenBytes = 0x00FF00FFu;

// Source-over with straight alpha: colour channels div255(s * a + d * (255 - a)),
// alpha a + div255(da * (255 - a)). The source's own alpha byte is ignored.
inline uint32_t blend(uint32_t d, uint32_t s, uint32_t a) {
    const uint32_t ia = 255 - a;
    s |= kAlphaMask; // 255 * a + da * ia rounds to a + div255(da * ia)
    uint32_t even = (s & kEvenBytes) * a + (d & kEvenBytes) * ia + 0x00800080u;
    uint32_t odd = ((s >> 8) & kEvenBytes) * a + ((d >> 8) & kEvenBytes) * ia + 0x00800080u;
    even = ((even + ((even >> 8) & kEvenBytes)) >> 8) & kEvenBytes;
    odd = (odd + ((odd >> 8) & kEvenBytes)) & ~kEvenBytes;
    return even | odd;
}

// Per channel div255(p * t) with the tint's channels in the same byte order.
inline uint32_t modulate(uint32_t p, uint32_t t) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= div255(((p >> shift) & 255u) * ((t >> shift) & 255u)) << shift;
    return out;
}

// Four pixels side by side (four packed uint32_t), and the same as a Quad:
// their 16 bytes widened into eight 16-bit lanes each of `even` (bytes 0, 2,
// 4, ...: each pixel's red and blue) and `odd` (bytes 1, 3, ...: green and
// alpha). Pixel k sits in lanes 2k and 2k + 1 of both.
using Pixels4 = uint32_t __attribute__((vector_size(16)));
using Lanes8 = uint16_t __attribute__((vector_size(16)));

struct Quad {
    Lanes8 even, odd;
};

constexpr bool kLittle = std::endian::native == std::endian::little;

inline Pixels4 load4(const uint8_t* p) {
    Pixels4 v;
    std::memcpy(&v, p, 16);
    return v;
}
inline void store4(uint8_t* p, Pixels4 v) { std::memcpy(p, &v, 16); }
// Two texel pairs (8 bytes from a and 8 from b) as four pixels.
inline Pixels4 load2x2(const uint8_t* a, const uint8_t* b) {
    using Halves = uint64_t __attribute__((vector_size(16)));
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return std::bit_cast<Pixels4>(Halves{x, y});
}

inline Quad unpack(Pixels4 p) {
    const Lanes8 raw = std::bit_cast<Lanes8>(p);
    if constexpr (kLittle) return {raw & 255, raw >> 8};
    else return {raw >> 8, raw & 255};
}
// Lanes must hold values in [0, 255].
inline Pixels4 pack(Quad q) {
    if constexpr (kLittle) return std::bit_cast<Pixels4>(q.even | (q.odd << 8));
    else return std::bit_cast<Pixels4>((q.even << 8) | q.odd);
}

// Values in [0, 65535], one per pixel, each copied to its pixel's two lanes.
inline Lanes8 perPixel(Pixels4 v) { return std::bit_cast<Lanes8>(v | (v << 16)); }
// Each pixel's alpha, from the odd lanes, copied to its two lanes.
inline Lanes8 alphaLanes(Lanes8 odd) { return __builtin_shufflevector(odd, odd, 1, 1, 3, 3, 5, 5, 7, 7); }
// 255 in every pixel's alpha lane of `odd`, 0 elsewhere.
constexpr Lanes8 kOpaqueOdd = {0, 255, 0, 255, 0, 255, 0, 255};

inline bool allOpaque(Pixels4 p) {
    using Halves = uint64_t __attribute__((vector_size(16)));
    const Halves h = std::bit_cast<Halves>(p & kAlphaMask);
    constexpr uint64_t both = static_cast<uint64_t>(kAlphaMask) << 32 | kAlphaMask;
    return (h[0] & h[1]) == both;
}
inline bool allTransparent(Pixels4 p) {
    using Halves = uint64_t __attribute__((vector_size(16)));
    const Halves h = std::bit_cast<Halves>(p & kAlphaMask);
    return (h[0] | h[1]) == 0;
}

// div255(x * k) per lane, for lanes x and k in [0, 255].
inline Lanes8 scale255(Lanes8 x, Lanes8 k) {
    x = x * k + 128;
    return (x + (x >> 8)) >> 8;
}

// blend() for four pixels, with each pixel's alpha in [0, 255] in its lanes
// of `a` (0 keeps the destination, 255 replaces it).
inline Pixels4 blend4(Pixels4 d, Quad s, Lanes8 a) {
    const Quad t = unpack(d);
    const Lanes8 ia = 255 - a;
    // An alpha lane of 255 makes the alpha a + div255(da * (255 - a)).
    Lanes8 even = s.even * a + t.even * ia + 128;
    Lanes8 odd = (s.odd | kOpaqueOdd) * a + t.odd * ia + 128;
    even = (even + (even >> 8)) >> 8;
    odd = (odd + (odd >> 8)) >> 8;
    return pack({even, odd});
}

// blend() with a fixed source and alpha: the source terms are worked out
// once, for one pixel (over) and for four (over4).
struct ConstantBlend {
    uint32_t even = 0, odd = 0, ia = 0;
    Lanes8 even4{}, odd4{}, ia4{};

    ConstantBlend() = default;
    ConstantBlend(uint32_t s, uint32_t a) : ia(255 - a) {
        s |= kAlphaMask;
        even = (s & kEvenBytes) * a + 0x00800080u;
        odd = ((s >> 8) & kEvenBytes) * a + 0x00800080u;
        const Quad q = unpack(Pixels4{s, s, s, s});
        even4 = q.even * static_cast<uint16_t>(a) + 128;
        odd4 = q.odd * static_cast<uint16_t>(a) + 128;
        ia4 = Lanes8{} + static_cast<uint16_t>(ia);
    }
    uint32_t over(uint32_t d) const {
        uint32_t e = even + (d & kEvenBytes) * ia;
        uint32_t o = odd + ((d >> 8) & kEvenBytes) * ia;
        e = ((e + ((e >> 8) & kEvenBytes)) >> 8) & kEvenBytes;
        o = (o + ((o >> 8) & kEvenBytes)) & ~kEvenBytes;
        return e | o;
    }
    Pixels4 over4(Pixels4 d) const {
        const Quad t = unpack(d);
        Lanes8 e = even4 + t.even * ia4, o = odd4 + t.odd * ia4;
        e = (e + (e >> 8)) >> 8;
        o = (o + (o >> 8)) >> 8;
        return pack({e, o});
    }
};

// Bilinear filtering of four pixels, columns first (the same sums as rows
// first): per channel
// ((t00 * (256 - wx) + t10 * wx) * (256 - wy) + (t01 * (256 - wx) + t11 * wx) * wy + 32768) >> 16
// with texels t00, t10 (upper row, left and right), t01, t11 (lower row) and
// weights in [0, 256). columns() takes two pixels' texel pairs of the upper
// and of the lower row, (t00, t10, t00', t10') and (t01, t11, t01', t11'),
// with each pixel's wy over its four lanes, and weighs each column
// vertically; bilinear4() takes that for pixels 0, 1 and for 2, 3, with each
// pixel's wx over its two lanes.
[[gnu::always_inline]] inline Quad columns(Pixels4 top, Pixels4 bottom, Lanes8 wy) {
    const Quad t = unpack(top), b = unpack(bottom);
    const Lanes8 iy = 256 - wy;
    return {t.even * iy + b.even * wy, t.odd * iy + b.odd * wy};
}

// Per lane (l * (256 - wx) + r * wx + 32768) >> 16 for column values l, r
// (which take 16 bits: their high and low bytes are weighed apart, and with
// q = high + (low >> 8), which fits, the sum rounds to (q + 128) >> 8).
[[gnu::always_inline]] inline Lanes8 weighColumns(Lanes8 l, Lanes8 r, Lanes8 wx) {
    const Lanes8 ix = 256 - wx;
    const Lanes8 high = (l >> 8) * ix + (r >> 8) * wx;
    const Lanes8 low = (l & 255) * ix + (r & 255) * wx;
    const Lanes8 q = high + (low >> 8);
    return ((q >> 1) + 64) >> 7;
}

[[gnu::always_inline]] inline Pixels4 bilinear4(Quad first, Quad second, Lanes8 wx) {
    // Each pixel's left column sits in lanes 4k, 4k + 1 of its pair, the right in 4k + 2, 4k + 3.
    auto left = [](Lanes8 a, Lanes8 b) {
        return std::bit_cast<Lanes8>(
            __builtin_shufflevector(std::bit_cast<Pixels4>(a), std::bit_cast<Pixels4>(b), 0, 2, 4, 6));
    };
    auto right = [](Lanes8 a, Lanes8 b) {
        return std::bit_cast<Lanes8>(
            __builtin_shufflevector(std::bit_cast<Pixels4>(a), std::bit_cast<Pixels4>(b), 1, 3, 5, 7));
    };
    return pack({weighColumns(left(first.even, second.even), right(first.even, second.even), wx),
                 weighColumns(left(first.odd, second.odd), right(first.odd, second.odd), wx)});
}

// Weighed columns laid out one after the other, 8 bytes each: a column's
// two even lanes, then its two odd lanes. columnsOf4() takes columns() of
// four neighbouring texels of the upper and the lower row (one wy in every
// lane) and gives those four columns in that layout, in two halves.
inline void columnsOf4(Quad q, Pixels4& first, Pixels4& second) {
    const Pixels4 e = std::bit_cast<Pixels4>(q.even), o = std::bit_cast<Pixels4>(q.odd);
    first = __builtin_shufflevector(e, o, 0, 4, 1, 5);
    second = __builtin_shufflevector(e, o, 2, 6, 3, 7);
}

// bilinear4() of four pixels from laid-out columns: for each pixel its
// left column and the right one after it (16 bytes), and its wx in [0, 255].
[[gnu::always_inline]] inline Pixels4 bilinearOfColumns4(Pixels4 p0, Pixels4 p1, Pixels4 p2, Pixels4 p3, Pixels4 wx) {
    using Halves = uint64_t __attribute__((vector_size(16)));
    auto half = [](Pixels4 a, Pixels4 b, int which) {
        const Halves x = std::bit_cast<Halves>(a), y = std::bit_cast<Halves>(b);
        return std::bit_cast<Lanes8>(which == 0 ? __builtin_shufflevector(x, y, 0, 2) : __builtin_shufflevector(x, y, 1, 3));
    };
    // Two pixels side by side, each (even, odd) over four lanes.
    const Pixels4 w = std::bit_cast<Pixels4>(perPixel(wx));
    const Lanes8 w01 = std::bit_cast<Lanes8>(__builtin_shufflevector(w, w, 0, 0, 1, 1));
    const Lanes8 w23 = std::bit_cast<Lanes8>(__builtin_shufflevector(w, w, 2, 2, 3, 3));
    const Pixels4 a = std::bit_cast<Pixels4>(weighColumns(half(p0, p1, 0), half(p0, p1, 1), w01));
    const Pixels4 b = std::bit_cast<Pixels4>(weighColumns(half(p2, p3, 0), half(p2, p3, 1), w23));
    return pack({std::bit_cast<Lanes8>(__builtin_shufflevector(a, b, 0, 2, 4, 6)),
                 std::bit_cast<Lanes8>(__builtin_shufflevector(a, b, 1, 3, 5, 7))});
}

} // namespace engine::pixel

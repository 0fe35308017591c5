#include "engine/render/SpanShader.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

using State = SpanShader::State;
using namespace pixel;

// Turned textures up to this size are fetched into the caches up front.
constexpr size_t kPrefetchBytes = 256 * 1024;

inline int clampInt(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }
inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Copies one to three pixels (sizes the compiler knows, no library call).
[[gnu::always_inline]] inline void copyFew(uint8_t* to, const uint8_t* from, int count) {
    switch (count) {
    case 3: std::memcpy(to, from, 12); break;
    case 2: std::memcpy(to, from, 8); break;
    default: std::memcpy(to, from, 4); break;
    }
}

inline uint16_t weight(int64_t t) { return static_cast<uint16_t>((t >> 8) & 255); }

// How samples are tinted: not at all (white), in alpha only, or per channel.
enum class Tint { None, Alpha, Full };

struct Tinting {
    uint32_t packed, alpha;
    Quad quad; // the tint four times over
};

// The per-pixel helpers are forced inline where the compiler would
// otherwise call them and pass vectors through memory.

// Tints sample c and blends it onto the pixel at d.
template <Tint T>
inline void shade1(uint8_t* d, uint32_t c, const Tinting& tint) {
    uint32_t a;
    if constexpr (T == Tint::None) {
        a = alpha(c);
    } else if constexpr (T == Tint::Alpha) {
        a = div255(alpha(c) * tint.alpha); // below 255, as the tint's alpha is
        if (a == 0) return;
        store(d, blend(load(d), c, a));
        return;
    } else {
        c = modulate(c, tint.packed);
        a = alpha(c);
    }
    if (a == 255) store(d, c);
    else if (a != 0) store(d, blend(load(d), c, a));
}

// shade1() for four samples onto the four pixels at d.
template <Tint T>
[[gnu::always_inline]] inline void shade4(uint8_t* d, Pixels4 c, const Tinting& tint) {
    if (allTransparent(c)) return; // stays so whatever the tint
    if (T == Tint::None && allOpaque(c)) {
        store4(d, c);
        return;
    }
    Quad q = unpack(c);
    if constexpr (T == Tint::Full) q = {scale255(q.even, tint.quad.even), scale255(q.odd, tint.quad.odd)};
    Lanes8 a = alphaLanes(q.odd);
    if constexpr (T == Tint::Alpha) a = scale255(a, alphaLanes(tint.quad.odd));
    store4(d, blend4(load4(d), q, a));
}

// The steps k in [0, n) at which lo <= p + k * d < hi, as [first, last):
// they form one interval, found by walking in from both ends (few steps
// fall outside, as texture coordinates rarely leave the texture).
inline void inRange(int64_t p, int64_t d, int64_t lo, int64_t hi, int n, int& first, int& last) {
    auto inside = [&](int k) {
        const int64_t t = p + k * d;
        return t >= lo && t < hi;
    };
    first = 0;
    while (first < n && !inside(first)) ++first;
    last = n;
    while (last > first && !inside(last - 1)) --last;
}

inline void intersect(int& first, int& last, int first2, int last2) {
    first = first > first2 ? first : first2;
    last = last < last2 ? last : last2;
}

// Samplers are made for a run (row samplers keep the texture rows of its
// v) and give, at each step, the texel (nearest) or where the texels around
// the coordinate lie (bilinear). With Clamp false they skip clamping, which
// interior() tells the steps that need none.

struct NearestRow { // dv == 0
    static constexpr bool kFiltered = false;
    const uint8_t* row;
    int lastX;
    NearestRow(const State& s, int64_t v)
        : row(s.texels + static_cast<size_t>(clampInt(static_cast<int>(v >> 16), s.height - 1)) * s.width * 4),
          lastX(s.width - 1) {}
    template <bool Clamp>
    uint32_t at(int64_t u, int64_t) const {
        if constexpr (Clamp) return load(row + static_cast<size_t>(clampInt(static_cast<int>(u >> 16), lastX)) * 4);
        else return load(row + (u >> 16) * 4);
    }
    static void interior(const State& s, int n, int64_t u, int64_t, int& first, int& last) {
        inRange(u, s.du, 0, static_cast<int64_t>(s.width) << 16, n, first, last);
    }
};

struct Nearest {
    static constexpr bool kFiltered = false;
    const uint8_t* texels;
    int64_t width;
    int lastX, lastY;
    Nearest(const State& s, int64_t) : texels(s.texels), width(s.width), lastX(s.width - 1), lastY(s.height - 1) {}
    template <bool Clamp>
    uint32_t at(int64_t u, int64_t v) const {
        if constexpr (Clamp) {
            const int64_t cx = clampInt(static_cast<int>(u >> 16), lastX), cy = clampInt(static_cast<int>(v >> 16), lastY);
            return load(texels + (cy * width + cx) * 4);
        } else {
            return load(texels + ((v >> 16) * width + (u >> 16)) * 4);
        }
    }
    static void interior(const State& s, int n, int64_t u, int64_t v, int& first, int& last) {
        int first2, last2;
        inRange(u, s.du, 0, static_cast<int64_t>(s.width) << 16, n, first, last);
        inRange(v, s.dv, 0, static_cast<int64_t>(s.height) << 16, n, first2, last2);
        intersect(first, last, first2, last2);
    }
};

// Where a pixel's texels lie: two texture rows, the column of the left
// texels (the right ones follow), and the vertical weight.
struct Taps {
    const uint8_t *top, *bottom;
    int64_t x;
    uint16_t wy;
};

// The texel columns of two pixels, weighed vertically.
template <bool Clamp>
[[gnu::always_inline]] inline Quad columnsOf(const Taps& a, const Taps& b, int lastX) {
    Pixels4 top, bottom;
    if constexpr (Clamp) {
        auto at = [lastX](const uint8_t* row, int64_t x) {
            return load(row + static_cast<size_t>(clampInt(static_cast<int>(x), lastX)) * 4);
        };
        top = Pixels4{at(a.top, a.x), at(a.top, a.x + 1), at(b.top, b.x), at(b.top, b.x + 1)};
        bottom = Pixels4{at(a.bottom, a.x), at(a.bottom, a.x + 1), at(b.bottom, b.x), at(b.bottom, b.x + 1)};
    } else {
        top = load2x2(a.top + a.x * 4, b.top + b.x * 4);
        bottom = load2x2(a.bottom + a.x * 4, b.bottom + b.x * 4);
    }
    return columns(top, bottom, perPixel(Pixels4{a.wy, a.wy, b.wy, b.wy}));
}

struct BilinearRow { // dv == 0: the same two texture rows and weight throughout
    static constexpr bool kFiltered = true;
    const uint8_t *top, *bottom;
    uint16_t wy;
    int lastX;
    BilinearRow(const State& s, int64_t v)
        : top(s.texels + static_cast<size_t>(clampInt(static_cast<int>(v >> 16), s.height - 1)) * s.width * 4),
          bottom(s.texels + static_cast<size_t>(clampInt(static_cast<int>(v >> 16) + 1, s.height - 1)) * s.width * 4),
          wy(weight(v)), lastX(s.width - 1) {}
    template <bool Clamp>
    Taps taps(int64_t u, int64_t) const {
        return {top, bottom, u >> 16, wy};
    }
    static void interior(const State& s, int n, int64_t u, int64_t, int& first, int& last) {
        inRange(u, s.du, 0, static_cast<int64_t>(s.width - 1) << 16, n, first, last);
    }
};

struct Bilinear {
    static constexpr bool kFiltered = true;
    const uint8_t* texels;
    size_t stride;
    int lastX, lastY;
    Bilinear(const State& s, int64_t)
        : texels(s.texels), stride(static_cast<size_t>(s.width) * 4), lastX(s.width - 1), lastY(s.height - 1) {}
    template <bool Clamp>
    [[gnu::always_inline]] Taps taps(int64_t u, int64_t v) const {
        const int iy = static_cast<int>(v >> 16);
        if constexpr (Clamp) {
            const int ya = clampInt(iy, lastY), yb = clampInt(iy + 1, lastY);
            return {texels + static_cast<size_t>(ya) * stride, texels + static_cast<size_t>(yb) * stride, u >> 16, weight(v)};
        } else {
            const uint8_t* top = texels + static_cast<size_t>(iy) * stride;
            return {top, top + stride, u >> 16, weight(v)};
        }
    }
    static void interior(const State& s, int n, int64_t u, int64_t v, int& first, int& last) {
        int first2, last2;
        inRange(u, s.du, 0, static_cast<int64_t>(s.width - 1) << 16, n, first, last);
        inRange(v, s.dv, 0, static_cast<int64_t>(s.height - 1) << 16, n, first2, last2);
        intersect(first, last, first2, last2);
    }
};

// Texel steps along a run.
struct Steps {
    int64_t du, dv;
};

template <Tint T, bool Clamp, class Sampler>
void nearestRun(const Sampler& sampler, const Tinting& tint, Steps st, uint8_t* d, int n, int64_t u, int64_t v) {
    int i = 0;
    for (; i + 4 <= n; i += 4, d += 16, u += 4 * st.du, v += 4 * st.dv) {
        const uint32_t c[4] = {sampler.template at<Clamp>(u, v), sampler.template at<Clamp>(u + st.du, v + st.dv),
                               sampler.template at<Clamp>(u + 2 * st.du, v + 2 * st.dv),
                               sampler.template at<Clamp>(u + 3 * st.du, v + 3 * st.dv)};
        if (T == Tint::None && (c[0] & c[1] & c[2] & c[3] & kAlphaMask) == kAlphaMask) {
            for (int k = 0; k < 4; ++k) store(d + 4 * k, c[k]);
            continue;
        }
        shade4<T>(d, Pixels4{c[0], c[1], c[2], c[3]}, tint);
    }
    for (; i < n; ++i, d += 4, u += st.du, v += st.dv) shade1<T>(d, sampler.template at<Clamp>(u, v), tint);
}

// Four pixels filtered from their taps; xBits holds the low 32 bits of their u.
template <bool Clamp>
[[gnu::always_inline]] inline Pixels4 filter4(int lastX, const Taps& a, const Taps& b, const Taps& c, const Taps& d,
                                              Pixels4 xBits) {
    return bilinear4(columnsOf<Clamp>(a, b, lastX), columnsOf<Clamp>(c, d, lastX), perPixel((xBits >> 8) & 255u));
}

template <Tint T, bool Clamp, class Sampler>
void bilinearRun(const Sampler& sampler, const Tinting& tint, Steps st, uint8_t* d, int n, int64_t u, int64_t v) {
    const uint32_t du = static_cast<uint32_t>(st.du);
    Pixels4 xBits = static_cast<uint32_t>(u) + Pixels4{0, du, 2 * du, 3 * du};
    int i = 0;
    for (; i + 4 <= n; i += 4, d += 16, u += 4 * st.du, v += 4 * st.dv, xBits += 4 * du) {
        const Taps t0 = sampler.template taps<Clamp>(u, v);
        const Taps t1 = sampler.template taps<Clamp>(u + st.du, v + st.dv);
        const Taps t2 = sampler.template taps<Clamp>(u + 2 * st.du, v + 2 * st.dv);
        const Taps t3 = sampler.template taps<Clamp>(u + 3 * st.du, v + 3 * st.dv);
        shade4<T>(d, filter4<Clamp>(sampler.lastX, t0, t1, t2, t3, xBits), tint);
    }
    if (i == n) return;
    // The last one to three pixels, filling up with the last one again
    // (clamping changes nothing inside; the loop keeps the only unclamped call).
    const int count = n - i;
    const int64_t second = count > 1 ? 1 : 0, third = count > 2 ? 2 : second;
    const Taps t0 = sampler.template taps<true>(u, v);
    const Taps t1 = sampler.template taps<true>(u + second * st.du, v + second * st.dv);
    const Taps t2 = sampler.template taps<true>(u + third * st.du, v + third * st.dv);
    uint8_t pixels[16] = {};
    copyFew(pixels, d, count);
    shade4<T>(pixels, filter4<true>(sampler.lastX, t0, t1, t2, t2, xBits), tint);
    copyFew(d, pixels, count);
}

template <Tint T, bool Clamp, class Sampler>
void run(const Sampler& sampler, const Tinting& tint, Steps st, uint8_t* d, int n, int64_t u, int64_t v) {
    if constexpr (Sampler::kFiltered) bilinearRun<T, Clamp>(sampler, tint, st, d, n, u, v);
    else nearestRun<T, Clamp>(sampler, tint, st, d, n, u, v);
}

// Clamps only near the texture's edges.
template <class Sampler, Tint T>
void textured(const State& s, uint8_t* d, int n, int64_t u, int64_t v) {
    // Local copies stay in registers across the stores to d.
    const Sampler sampler(s, v);
    const Tinting tint{s.tint, s.tintAlpha, s.tintQuad};
    const Steps st{s.du, s.dv};
    int first, last;
    Sampler::interior(s, n, u, v, first, last);
    if (first >= last) {
        run<T, true>(sampler, tint, st, d, n, u, v);
        return;
    }
    if (first > 0) run<T, true>(sampler, tint, st, d, first, u, v);
    run<T, false>(sampler, tint, st, d + static_cast<size_t>(first) * 4, last - first, u + first * st.du, v + first * st.dv);
    if (last < n)
        run<T, true>(sampler, tint, st, d + static_cast<size_t>(last) * 4, n - last, u + last * st.du, v + last * st.dv);
}

// One pixel after the other, each sampled after the one before it is
// written: for a texture drawn onto itself.
template <class Sampler, Tint T>
void texturedInOrder(const State& s, uint8_t* d, int n, int64_t u, int64_t v) {
    const Sampler sampler(s, v);
    const Tinting tint{s.tint, s.tintAlpha, s.tintQuad};
    for (int i = 0; i < n; ++i, d += 4, u += s.du, v += s.dv) {
        if constexpr (Sampler::kFiltered) {
            const Taps t = sampler.template taps<true>(u, v);
            const uint32_t x = static_cast<uint32_t>(u);
            shade1<T>(d, filter4<true>(sampler.lastX, t, t, t, t, Pixels4{x, x, x, x})[0], tint);
        } else {
            shade1<T>(d, sampler.template at<true>(u, v), tint);
        }
    }
}

// Bilinear along one pair of texture rows (dv == 0) at up to
// kColumnStepMax texels a pixel: the texels under a stretch of the run are
// weighed vertically once per column into a buffer, which repeats the edge
// columns on either side (that is the clamping), and each pixel weighs its
// two neighbouring columns.
constexpr int64_t kColumnStepMax = int64_t{2} << 16;
constexpr int kColumnStretch = 256; // pixels per buffer
// Columns a stretch can reach, rounded up to the four filled at a time.
constexpr int kColumnCapacity = 2 * kColumnStretch + 8;

// Weighs the virtual columns [lo, hi] (texture columns clamped to
// [0, lastX]) of a row pair into `out`, four at a time.
[[gnu::always_inline]] inline void weighColumnsOfRows(const BilinearRow& rows, int lo, int hi, Lanes8 wy, uint8_t* out) {
    const int lastX = rows.lastX;
    for (int c = lo; c <= hi; c += 4, out += 32) {
        Pixels4 top, bottom;
        if (c >= 0 && c + 3 <= lastX) {
            top = load4(rows.top + static_cast<size_t>(c) * 4);
            bottom = load4(rows.bottom + static_cast<size_t>(c) * 4);
        } else {
            auto at = [lastX, c](const uint8_t* row, int k) {
                return load(row + static_cast<size_t>(clampInt(c + k, lastX)) * 4);
            };
            top = Pixels4{at(rows.top, 0), at(rows.top, 1), at(rows.top, 2), at(rows.top, 3)};
            bottom = Pixels4{at(rows.bottom, 0), at(rows.bottom, 1), at(rows.bottom, 2), at(rows.bottom, 3)};
        }
        Pixels4 first, second;
        columnsOf4(columns(top, bottom, wy), first, second);
        store4(out, first);
        store4(out + 16, second);
    }
}

// Shades m pixels from weighed columns, `columns` holding virtual column
// `lo` first; with Clamp false every pixel's column lies in the buffer.
template <Tint T, bool Clamp>
[[gnu::always_inline]] inline void shadeByColumns(const uint8_t* columns, int lo, int lastX, const Tinting& tint,
                                                  int64_t du, uint8_t* d, int m, int64_t u) {
    const int64_t base = static_cast<int64_t>(lo) << 16;
    auto at = [&](int64_t x) {
        if constexpr (Clamp) {
            return load4(columns + static_cast<size_t>(clampInt(static_cast<int>(x >> 16), -1, lastX) - lo) * 8);
        } else {
            return load4(columns + static_cast<size_t>((x - base) >> 16) * 8);
        }
    };
    const uint32_t du32 = static_cast<uint32_t>(du);
    Pixels4 xBits = static_cast<uint32_t>(u) + Pixels4{0, du32, 2 * du32, 3 * du32};
    int i = 0;
    for (; i + 4 <= m; i += 4, d += 16, u += 4 * du, xBits += 4 * du32)
        shade4<T>(d, bilinearOfColumns4(at(u), at(u + du), at(u + 2 * du), at(u + 3 * du), (xBits >> 8) & 255u), tint);
    if (i == m) return;
    // The last one to three pixels, filling up with the last one again.
    const int count = m - i;
    const int64_t second = count > 1 ? du : 0, third = count > 2 ? 2 * du : second;
    const Pixels4 c = bilinearOfColumns4(at(u), at(u + second), at(u + third), at(u + third), (xBits >> 8) & 255u);
    uint8_t pixels[16] = {};
    copyFew(pixels, d, count);
    shade4<T>(pixels, c, tint);
    copyFew(d, pixels, count);
}

template <Tint T>
void texturedByColumns(const State& s, uint8_t* d, int n, int64_t u, int64_t v) {
    const BilinearRow rows(s, v);
    const Tinting tint{s.tint, s.tintAlpha, s.tintQuad};
    const int64_t du = s.du;
    const int lastX = rows.lastX;
    const Lanes8 wy = Lanes8{} + rows.wy;
    alignas(16) uint8_t buffer[kColumnCapacity * 8];
    while (n > 0) {
        const int m = n < kColumnStretch ? n : kColumnStretch;
        const int64_t uLast = u + (m - 1) * du;
        const int xMin = static_cast<int>((du < 0 ? uLast : u) >> 16), xMax = static_cast<int>((du < 0 ? u : uLast) >> 16);
        const int lo = clampInt(xMin, -1, lastX), hi = clampInt(xMax, -1, lastX) + 1;
        weighColumnsOfRows(rows, lo, hi, wy, buffer);
        if (lo == xMin && hi == xMax + 1) shadeByColumns<T, false>(buffer, lo, lastX, tint, du, d, m, u);
        else shadeByColumns<T, true>(buffer, lo, lastX, tint, du, d, m, u);
        n -= m;
        d += static_cast<size_t>(m) * 4;
        u += m * du;
    }
}

void solidOpaque(const State& s, uint8_t* d, int n, int64_t, int64_t) {
    const uint32_t c = s.tint;
    const Pixels4 c4 = Pixels4{} + c;
    constexpr int kSeed = 64; // pixels written by hand before the copies
    if (n >= 2 * kSeed) {
        // A long span: its first pixels, then copies of what is written,
        // doubling, which the library's copy makes with its widest stores.
        for (int i = 0; i < kSeed; i += 4) store4(d + 4 * i, c4);
        const size_t total = static_cast<size_t>(n) * 4;
        for (size_t done = kSeed * 4; done < total;) {
            const size_t copy = std::min(done, total - done);
            std::memcpy(d + done, d, copy);
            done += copy;
        }
        return;
    }
    int i = 0;
    for (; i + 8 <= n; i += 8, d += 32) {
        store4(d, c4);
        store4(d + 16, c4);
    }
    for (; i < n; ++i, d += 4) store(d, c);
}

void solidBlend(const State& s, uint8_t* d, int n, int64_t, int64_t) {
    const ConstantBlend b = s.solid;
    int i = 0;
    for (; i + 8 <= n; i += 8, d += 32) {
        store4(d, b.over4(load4(d)));
        store4(d + 16, b.over4(load4(d + 16)));
    }
    for (; i + 4 <= n; i += 4, d += 16) store4(d, b.over4(load4(d)));
    for (; i < n; ++i, d += 4) store(d, b.over(load(d)));
}

auto byColumnsTint(Tint t) {
    switch (t) {
    case Tint::None: return &texturedByColumns<Tint::None>;
    case Tint::Alpha: return &texturedByColumns<Tint::Alpha>;
    default: return &texturedByColumns<Tint::Full>;
    }
}

template <class Sampler>
auto byTint(Tint t, bool inOrder) {
    switch (t) {
    case Tint::None: return inOrder ? &texturedInOrder<Sampler, Tint::None> : &textured<Sampler, Tint::None>;
    case Tint::Alpha: return inOrder ? &texturedInOrder<Sampler, Tint::Alpha> : &textured<Sampler, Tint::Alpha>;
    default: return inOrder ? &texturedInOrder<Sampler, Tint::Full> : &textured<Sampler, Tint::Full>;
    }
}

} // namespace

SpanShader::SpanShader(const SpanDraw& draw) {
    const Rgba8 t = draw.tint;
    const uint8_t bytes[4] = {t.r, t.g, t.b, t.a};
    state_.tint = load(bytes);
    state_.tintAlpha = t.a;
    state_.tintQuad = unpack(Pixels4{state_.tint, state_.tint, state_.tint, state_.tint});
    state_.du = draw.du;
    state_.dv = draw.dv;
    if (!draw.texture || draw.texture->empty()) {
        state_.solid = ConstantBlend(state_.tint, t.a);
        loop_ = t.a == 255 ? &solidOpaque : &solidBlend;
        return;
    }
    state_.texels = draw.texture->data();
    state_.width = draw.texture->width();
    state_.height = draw.texture->height();
    const bool whiteColour = t.r == 255 && t.g == 255 && t.b == 255;
    const Tint tint = whiteColour ? (t.a == 255 ? Tint::None : Tint::Alpha) : Tint::Full;
    const bool row = draw.dv == 0;
    if (!row) {
        // A turned texture is read across its rows, which hardware
        // prefetching does not foresee; a small one is fetched up front.
        const size_t size = static_cast<size_t>(state_.width) * static_cast<size_t>(state_.height) * 4;
        if (size <= kPrefetchBytes)
            for (size_t i = 0; i < size; i += 64) __builtin_prefetch(state_.texels + i);
    }
    state_.rowsRead = row ? (draw.bilinear ? 2 : 1) : 0;
    const bool inOrder = draw.texture == draw.target;
    const bool byColumns = row && !inOrder && draw.du >= -kColumnStepMax && draw.du <= kColumnStepMax;
    if (draw.bilinear && byColumns) loop_ = byColumnsTint(tint);
    else if (draw.bilinear) loop_ = row ? byTint<BilinearRow>(tint, inOrder) : byTint<Bilinear>(tint, inOrder);
    else loop_ = row ? byTint<NearestRow>(tint, inOrder) : byTint<Nearest>(tint, inOrder);
}

void SpanShader::prefetch(int count, int64_t u, int64_t v) const {
    const State& s = state_;
    if (s.rowsRead == 0 || count <= 0) return;
    const int64_t uLast = u + (count - 1) * s.du;
    const int lastX = s.width - 1, lastY = s.height - 1;
    // Bilinear samples reach one texel right and down.
    const int extra = s.rowsRead - 1;
    const int x0 = clampInt(static_cast<int>((s.du < 0 ? uLast : u) >> 16), lastX);
    const int x1 = clampInt(static_cast<int>((s.du < 0 ? u : uLast) >> 16) + extra, lastX);
    for (int k = 0; k < s.rowsRead; ++k) {
        const uint8_t* row = s.texels + static_cast<size_t>(clampInt(static_cast<int>(v >> 16) + k, lastY)) * s.width * 4;
        const uint8_t* last = row + static_cast<size_t>(x1) * 4;
        for (const uint8_t* p = row + static_cast<size_t>(x0) * 4; p < last; p += 64) __builtin_prefetch(p);
        __builtin_prefetch(last);
    }
}

} // namespace engine

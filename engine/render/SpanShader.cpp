#include "engine/render/SpanShader.h"

#include <cstring>

namespace engine {

namespace {

using State = SpanShader::State;
using namespace pixel;

// Turned textures up to this size are fetched into the caches up front.
constexpr size_t kPrefetchBytes = 256 * 1024;

inline int clampInt(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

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
    Taps taps(int64_t u, int64_t v) const {
        const int iy = static_cast<int>(v >> 16);
        const int ya = Clamp ? clampInt(iy, lastY) : iy, yb = Clamp ? clampInt(iy + 1, lastY) : iy + 1;
        return {texels + static_cast<size_t>(ya) * stride, texels + static_cast<size_t>(yb) * stride, u >> 16, weight(v)};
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
    std::memcpy(pixels, d, static_cast<size_t>(count) * 4);
    shade4<T>(pixels, filter4<true>(sampler.lastX, t0, t1, t2, t2, xBits), tint);
    std::memcpy(d, pixels, static_cast<size_t>(count) * 4);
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

void solidOpaque(const State& s, uint8_t* d, int n, int64_t, int64_t) {
    const uint32_t c = s.tint;
    for (int i = 0; i < n; ++i, d += 4) store(d, c);
}

void solidBlend(const State& s, uint8_t* d, int n, int64_t, int64_t) {
    const ConstantBlend b = s.solid;
    for (int i = 0; i < n; ++i, d += 4) store(d, b.over(load(d)));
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
    const bool inOrder = draw.texture == draw.target;
    if (draw.bilinear) loop_ = row ? byTint<BilinearRow>(tint, inOrder) : byTint<Bilinear>(tint, inOrder);
    else loop_ = row ? byTint<NearestRow>(tint, inOrder) : byTint<Nearest>(tint, inOrder);
}

} // namespace engine

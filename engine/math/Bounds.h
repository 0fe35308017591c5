#pragma once
// An axis-aligned box in world space, by centre and half size.

#include "engine/math/Vector.h"

#include <algorithm>
#include <iterator>

namespace engine {

struct Bounds {
    Vec3 center{};
    Vec3 extents{};

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }

    static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // The smallest box around the points; an empty box at the origin for none.
    template <class Range> static Bounds around(const Range& points) {
        auto it = std::begin(points);
        if (it == std::end(points)) return {};
        Vec3 lo = *it, hi = *it;
        for (; it != std::end(points); ++it) {
            Vec3 p = *it;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        return fromMinMax(lo, hi);
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace engine

#pragma once
// An axis-aligned rectangle: origin at its lower-left corner (x, y), then
// width and height. Used for viewports (0..1), safe areas and sprite rects
// (pixels), always with y pointing up.

#include "engine/core/FieldCodec.h"
#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

// [x, y, width, height] or {"x":.., "y":.., "width":.., "height":..}.
template <>
struct FieldCodec<Rect> {
    static Json write(const Rect& r, FieldContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
    static bool read(const Json& j, Rect& r, FieldContext& ctx) {
        static const char* const names[] = {"x", "y", "width", "height"};
        float f[4] = {r.x, r.y, r.width, r.height};
        if (!readFloats(j, names, f, 4, 4, ctx)) return false;
        r = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

} // namespace engine

#pragma once
// A keyframed curve: cubic Hermite segments between keys, each key with its
// own in and out tangent (slope per unit of time). The value is not clamped,
// so a curve may overshoot. Before the first and after the last key the time
// is wrapped by preWrapMode and postWrapMode. An infinite tangent on either
// side of a segment makes it a step (holds the earlier key's value).
//
// In data (record "AnimationCurve"):
//   {"keys": [{"time": 0, "value": 0, "outTangent": 2},
//             {"time": 1, "value": 1}],
//    "preWrapMode": "Clamp", "postWrapMode": "Loop"}
// Keys are sorted by time when read.

#include "engine/animation/WrapMode.h"
#include "engine/core/FieldCodec.h"

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    static AnimationCurve constant(float t0, float t1, float value);
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    float evaluate(float time) const;

    // Inserts a key in time order; returns its index.
    size_t addKey(Keyframe key);
    void sortKeys();
    size_t length() const { return keys.size(); }
    float firstTime() const { return keys.empty() ? 0.0f : keys.front().time; }
    float lastTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    // Public for registration; keep sorted by time (sortKeys).
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;
};

// Reads as the registered record, then sorts the keys.
template <>
struct FieldCodec<AnimationCurve> {
    static Json write(const AnimationCurve& c, FieldContext& ctx) { return writeRecord(typeid(AnimationCurve), &c, ctx); }
    static bool read(const Json& j, AnimationCurve& c, FieldContext& ctx) {
        bool ok = readRecord(typeid(AnimationCurve), &c, j, ctx);
        c.sortKeys();
        return ok;
    }
};

} // namespace engine

/*
 * Turns clip data into a form ready for playback and maps playback time into the clip. fromJson()
 * reads the fields, falls back to `source` for a missing name, then calls prepare(), whose sorting
 * and cached length_ the rest of playback relies on.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void sortByTime(std::vector<T>& v) {
    // Stable, so entries with equal times keep their order in the data.
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const Json& json, const std::string& source) {
    auto clip = std::make_shared<AnimationClip>();
    LoggingFieldContext ctx("Animation");
    ctx.path = source;
    FieldCodec<AnimationClip>::read(json, *clip, ctx);
    if (clip->name.empty()) clip->name = source;
    clip->prepare();
    return clip;
}

void AnimationClip::prepare() {
    // PingPong already repeats, so it wins over the loop shorthand.
    if (loop && wrapMode != WrapMode::PingPong) wrapMode = WrapMode::Loop;
    float last = 0;
    for (ClipCurve& c : curves) {
        c.curve.sortKeys();
        last = std::max(last, c.curve.lastTime());
    }
    for (SpriteTrack& t : sprites) {
        sortByTime(t.keys);
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    }
    for (ActiveTrack& t : active) {
        sortByTime(t.keys);
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    }
    sortByTime(events);
    // Zero counts as a set length. With length -1 and last keys at 1 and 1.5 the result is 1.5;
    // events do not extend it.
    length_ = length >= 0 ? length : last;
}

float AnimationClip::clipTime(float playbackTime) const {
    if (!(length_ > 0)) return 0;
    switch (wrapMode) {
    case WrapMode::Loop:
    case WrapMode::PingPong: return wrapTime(playbackTime, 0, length_, wrapMode);
    default: return std::clamp(playbackTime, 0.0f, length_);
    }
}

} // namespace engine

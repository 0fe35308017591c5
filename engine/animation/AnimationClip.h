#pragma once
// A clip: keyed values over time for objects below the animated root, named
// by a path from it ("" is the root itself, "Lid/Handle" a descendant):
//   curves   float properties: localPosition/localScale/localEulerAngles
//            .x/.y/.z of the Transform, color.r/.g/.b/.a of a SpriteRenderer
//            or UI graphic, or a float field of any registered component
//   sprites  sprite swaps of a SpriteRenderer or UiImage (steps)
//   active   the object's active flag (steps)
//   events   a registered method called by name at a time, with the
//            argument its registration asks for (int, float, string, or
//            an object given by path)
// Its length is `length` when set, else the time of the last key. The wrap
// mode maps playback time to clip time. Format: docs/animation-format.md.

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/WrapMode.h"
#include "engine/core/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ClipCurve {
    std::string path;
    std::string component; // empty: Transform for transform properties
    std::string property;
    AnimationCurve curve;
};

struct SpriteKey {
    float time = 0;
    std::string sprite; // content address; empty hides the sprite
};

struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;
};

struct ActiveKey {
    float time = 0;
    bool value = true;
};

struct ActiveTrack {
    std::string path;
    std::vector<ActiveKey> keys;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    std::string objectParameter; // path from the animated root
};

class AnimationClip {
public:
    // Reads a clip from JSON; errors are logged under `source` and the parts
    // that read well are kept.
    static std::shared_ptr<AnimationClip> fromJson(const Json& json, const std::string& source);

    // Sorts keys and events by time and fixes the length; call after
    // changing the data in code.
    void prepare();

    float duration() const { return length_; }
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    // Playback time (from 0, growing) to the time to sample.
    float clipTime(float playbackTime) const;

    // Data; public for registration.
    std::string name;
    float length = -1; // negative: up to the last key
    WrapMode wrapMode = WrapMode::Once;
    bool loop = false; // shorthand for wrapMode Loop
    std::vector<ClipCurve> curves;
    std::vector<SpriteTrack> sprites;
    std::vector<ActiveTrack> active;
    std::vector<AnimationEvent> events;

private:
    float length_ = 0;
};

} // namespace engine

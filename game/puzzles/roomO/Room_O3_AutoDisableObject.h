#pragma once
// Room O3: hides its own object (or, with `disalbeOnlyCollider`, only turns
// off its box collider) `disableObjafterTime` seconds after the start,
// never in the same frame; with `enableObjAfer` it undoes that
// `enableObjAferTime` seconds later. The timing runs on delayed calls, so it
// goes on while the object is hidden. With `disableObj` this starts each
// time the component is enabled (an object shown again starts over);
// DisableOnEventCall starts it from a scene event. Each start runs on its
// own timing.

#include "engine/core/Behaviour.h"

namespace game {

class Room_O3_AutoDisableObject : public engine::Behaviour {
public:
    static constexpr float kNextFrame = 1e-4f; // a delay of 0 still waits for the next frame

    bool disalbeOnlyCollider = false;
    bool disableObj = false;
    float disableObjafterTime = 0;
    float enableObjAferTime = 0;
    bool enableObjAfer = false;

    void onEnable() override;
    void DisableOnEventCall();
    void DisableNow();
    void EnableNow();

private:
    void setShown(bool shown);
};

} // namespace game

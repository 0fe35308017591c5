#pragma once
// A puzzle piece that glides: moved to a world point over some seconds with
// its collider off, the collider back on at the end unless StaysOff(). A
// linear glide keeps an even pace; an accelerating one moves each frame at
// most (elapsed ÷ seconds) world units nearer, never past the point, and is
// set on it when the seconds are up. A glide cut short (the close-up
// closed) ends where it was going. Its own sprite renderer takes the
// sorting order.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class GlideMode { Linear, Accelerating };

class GlidingPiece : public engine::Behaviour {
public:
    void SetMySpriteRendererOrder(int order);
    int sortingOrder() const;
    void SetColliderEnabled(bool on);
    // Moves to `to` over `seconds` (at once when 0 or when not shown).
    void GlideTo(engine::Vec3 to, float seconds, GlideMode mode = GlideMode::Linear);
    void EndGlide();
    bool gliding() const { return gliding_; }

protected:
    virtual bool StaysOff() const { return false; }

private:
    engine::Routine Glide(float seconds, GlideMode mode);

    engine::Vec3 from_{}, to_{};
    bool gliding_ = false;
    engine::RoutineHandle glide_;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::GlideMode, Linear, Accelerating);

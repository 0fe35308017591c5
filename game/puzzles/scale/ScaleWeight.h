#pragma once
// A weight of the balance scale, on an object with a 2D collider and a
// sprite. Its first child is a decoration shown while it sits in a place of
// a pan. It remembers its home (`startPosition`, its parent and sorting
// order at start) and the pan it was last dropped on.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class ScalePanSide { None = 0, Levi = 1, Desni = 2 }; // no pan, the left, the right

class ScaleWeight : public engine::Behaviour {
public:
    static constexpr float kGlideSeconds = 0.4f;
    static constexpr float kHomeScale = 1.3f;

    int weight = 0;
    engine::Handle<engine::GameObject> startPosition;
    ScalePanSide currentTas = ScalePanSide::None;

    void start() override;
    // Back under its first parent at `startPosition`, home scale and order, on no pan.
    void ReturnToOrignPos();
    void SetRenderOrder(int order);
    int GetRenderOrder() const;
    void RestoreRenderOrder() { SetRenderOrder(startLayerOrder_); }
    void ShowDecoration(bool shown);
    // Straight to `target` (world) in 0.4 s, the step growing with the time;
    // then exactly there with its own order back. No pan changes.
    engine::Routine MoveToPos(engine::Vec3 target);
    // MoveToPos as a routine of the weight; with a `place` (a point beside
    // the weight, under the same parent) it ends on that place, which the
    // beam may have moved meanwhile.
    void GlideTo(engine::Vec3 target, engine::GameObject* place = nullptr);
    // Ends a glide at once (for a close-up shut meanwhile).
    void EndGlide();

private:
    void EndAt(engine::Vec3 target);

    int startLayerOrder_ = 0;
    engine::Handle<engine::GameObject> parentObj_;
    engine::RoutineHandle glide_;
    engine::Vec3 glideTarget_{};
    engine::Handle<engine::GameObject> glidePlace_;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::ScalePanSide, None, Levi, Desni);

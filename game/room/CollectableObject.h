#pragma once
// A room object the player picks up. A tap raises the clicked and the
// collected events; when the level's rules accept the collection they start
// the flight: the object leaves the room's sorting for the UI layer, flies
// to the camera centre, pulses, and flies into its bar slot, where its bar
// item gets the unit. The object then stays hidden in the room hierarchy
// and is the dragged object when its item is pulled out of the bar.
//
// The first child is the room art, the second (optional) the art that flies
// into the bar. A collider below 1 unit in width or height is enlarged to
// defaultSize so small objects stay easy to tap.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"
#include "game/room/ClickableObject.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class BoxCollider2D;
class GameObject;
}

namespace game {

class CollectableObject : public ClickableObject {
public:
    enum class CollectSoundType { None = 0, Metal = 1, Plastic = 2, Wood = 3 };

    float toAssetBarScale = 2.0f;
    bool overrideCollectSound = false;
    std::string overrideSound; // clip name
    CollectSoundType soundType = CollectSoundType::None;

    static constexpr float kSortingOrderRaise = 110;
    static constexpr const char* kFlightSortingLayer = "UI";

    void start() override;
    void InteractableClicked(engine::Vec3 mousePos) override;

    void AutoCollect();
    void MoveToAssetbar();
    void ShowInAssetbar();
    void CustomCollect();
    void SetGraphics(engine::GameObject* g) { graphics_ = g; }
    void SetAssetbarSprite(engine::GameObject* s) { toAssetbarSprite_ = s; }

    bool IsFlying() const { return static_cast<bool>(flight_); }
    float MoveSpeed() const { return moveSpeed_; }
    // The pickup clip: the chosen one, the key's, or none for the sound
    // manager's own pickup sound. `inPlace` is the choice of ShowInAssetbar
    // and CustomCollect, which play overrideSound whatever the material.
    std::optional<std::string> CollectSoundName(bool inPlace, int randomIndex) const;
    // Plays that clip through the sound manager, or its own pickup cycle.
    void PlayPickupSound(bool inPlace) const;

private:
    void Init();
    void MoveUnderContentHolder();
    void RaiseSorting();
    void ShowFlightArt();
    void ShowEntry();
    void CollectInPlace(bool vibrate, bool moveUnderHolder);
    engine::Vec3 CameraPosition() const;
    engine::Routine Flight();

    float moveSpeed_ = 4.5f;
    float defaultSize_ = 1.1f;
    engine::Vec3 originalScale_{};
    engine::Vec3 targetPosition_{};
    engine::Vec3 startPosition_{};
    engine::Handle<engine::GameObject> graphics_;
    engine::Handle<engine::GameObject> toAssetbarSprite_;
    engine::Handle<engine::BoxCollider2D> collectCollider_;
    engine::RoutineHandle flight_;
    bool initialised_ = false;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::CollectableObject::CollectSoundType, None, Metal, Plastic, Wood);

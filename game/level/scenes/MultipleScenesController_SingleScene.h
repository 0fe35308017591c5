#pragma once
// The root of one of the two scenes of a two-scene room. While active it
// stands at the world origin; while inactive it waits off screen by its
// transition: Top y = 15, Bottom y = -15, Left x = -30, Right x = 30 (the
// other coordinates kept; None and Centar stay where they are). Moves are
// instant at the start and tweened on a switch: 0.5 s for Left and Right,
// 0.25 s otherwise. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"
#include "game/room/InteractableCollection.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class MultipleScenesController_SingleScene : public engine::Behaviour {
public:
    using SceneID = InteractableCollection::SceneID;
    enum class SceneTransition { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Centar = 5 };

    static constexpr float kOffY = 15;
    static constexpr float kOffX = 30;
    static constexpr float kSideSeconds = 0.5f;
    static constexpr float kUpDownSeconds = 0.25f;

    bool activeScene = false;
    SceneID sceneID = SceneID::None;
    SceneTransition sceneTransition = SceneTransition::None;
    std::string soundID = "A1_Book"; // a SoundItem name: the scene's music
    engine::Handle<engine::GameObject> switchScenePosition;

    void SetPositionInstant();
    void SetScenePosition();

    // Where the scene belongs from `from`: the origin while active, its
    // waiting place while not; none when it does not move.
    std::optional<engine::Vec3> Target(engine::Vec3 from) const;
    // How long the tweened move takes.
    float MoveSeconds() const;
    static bool Sideways(SceneTransition t) { return t == SceneTransition::Left || t == SceneTransition::Right; }
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::MultipleScenesController_SingleScene::SceneTransition, None, Top, Bottom, Left, Right,
                     Centar);

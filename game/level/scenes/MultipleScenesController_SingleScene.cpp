/*
 * Places a scene root at the origin or at its waiting place, at once or by a tween; both ways take
 * their goal from Target, so activeScene must be set before either is called.
 */
#include "game/level/scenes/MultipleScenesController_SingleScene.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

// With Top, an inactive scene at (4, 2, 7) goes to (4, 15, 7); activating it leads to (0, 0, 0),
// so x and z are not restored.
std::optional<engine::Vec3> MultipleScenesController_SingleScene::Target(engine::Vec3 from) const {
    if (activeScene) return engine::Vec3{0, 0, 0};
    switch (sceneTransition) {
    case SceneTransition::Top: return engine::Vec3{from.x, kOffY, from.z};
    case SceneTransition::Bottom: return engine::Vec3{from.x, -kOffY, from.z};
    case SceneTransition::Left: return engine::Vec3{-kOffX, from.y, from.z};
    case SceneTransition::Right: return engine::Vec3{kOffX, from.y, from.z};
    case SceneTransition::None:
    case SceneTransition::Centar: break;
    }
    return std::nullopt;
}

float MultipleScenesController_SingleScene::MoveSeconds() const {
    return Sideways(sceneTransition) ? kSideSeconds : kUpDownSeconds;
}

void MultipleScenesController_SingleScene::SetPositionInstant() {
    engine::Transform& t = gameObject()->transform();
    if (const std::optional<engine::Vec3> to = Target(t.position())) t.setPosition(*to);
}

void MultipleScenesController_SingleScene::SetScenePosition() {
    engine::GameObject& go = *gameObject();
    const std::optional<engine::Vec3> to = Target(go.transform().position());
    if (!to) return;
    // Ends a slide still running from an earlier switch, which would otherwise pull the scene
    // towards its old goal.
    engine::Tweens::kill(go);
    engine::Tweens::move(go, *to, MoveSeconds());
}

} // namespace game

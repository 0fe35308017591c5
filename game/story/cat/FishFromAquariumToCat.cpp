#include "game/story/cat/FishFromAquariumToCat.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

namespace {

engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec3 d = to - from;
    const float length = d.length();
    return length <= step || length <= 0 ? to : from + d * (step / length);
}

} // namespace

void FishFromAquariumToCat::onEnable() {
    didCallAnim = false;
    engine::Transform& self = gameObject()->transform();
    self.setLocalScale({1, 1, 1});
    if (engine::GameObject* start = initialPosition.get()) {
        engine::Vec3 at = start->transform().position();
        engine::Camera* from = canvasCamera.get();
        engine::Camera* to = mainCamera.get();
        if (!initPositionIsGood && from && to) {
            engine::Vec3 screen = from->worldToScreenPoint(at);
            screen.z = to->worldToScreenPoint(self.position()).z; // keep the object's own depth
            at = to->screenToWorldPoint(screen);
            at.z = self.position().z;
        }
        self.setPosition(at);
    }
    moveToTarget = true;
}

void FishFromAquariumToCat::update() {
    engine::GameObject* target = targetTransform.get();
    if (!moveToTarget || !target) return;
    engine::Transform& self = gameObject()->transform();
    const float dt = engine::Time::deltaTime();
    self.setPosition(moveTowards(self.position(), target->transform().position(), speed * dt));
    const float scale = self.localScale().x;
    const float next = scale > kEndScale ? std::max(kEndScale, scale - kScaleSpeed * dt) : std::min(kEndScale, scale + kScaleSpeed * dt);
    self.setLocalScale({next, next, next});
    const float distance = engine::Vec3::distance(self.position(), target->transform().position());
    if (distance < kNear) didCallAnim = true;
    if (distance < kArrived) {
        moveToTarget = false;
        gameObject()->setActive(false);
    }
}

} // namespace game

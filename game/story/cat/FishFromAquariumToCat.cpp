/*
 * Carries an object to a target a step per frame and tells the cat to catch it just before it
 * lands. onEnable places the object at its start and decides once whether the flight runs in
 * canvas or world units; update follows that choice. Arrival deactivates the object, so activating
 * it again begins a new flight.
 */
#include "game/story/cat/FishFromAquariumToCat.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/story/cat/CatController.h"

#include <algorithm>

namespace game {

namespace {

// Lands exactly on `to` when it is no further than one step, so the flight cannot overshoot: from
// 0 to 10 in steps of 4 it goes 4, 8, 10.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec3 d = to - from;
    const float length = d.length();
    return length <= step || length <= 0 ? to : from + d * (step / length);
}

engine::Vec3 flat(engine::Vec2 v) { return {v.x, v.y, 0}; }

engine::Vec2 centreOf(const engine::RectTransform& rect) { return rect.canvasRect().center(); }

} // namespace

// An object on a canvas flies in the canvas's units: its rect's centre moves
// towards the target's, at the speed and within the distances given in world
// units, taken into canvas units by how far apart the start and the target
// are in each.
bool FishFromAquariumToCat::flyOnCanvas() {
    auto* self = gameObject()->getComponent<engine::RectTransform>();
    engine::GameObject* start = initialPosition.get();
    engine::GameObject* target = targetTransform.get();
    auto* from = start ? start->getComponent<engine::RectTransform>() : nullptr;
    auto* to = target ? target->getComponent<engine::RectTransform>() : nullptr;
    if (!self || !from || !to) return false;
    const float canvasApart = engine::Vec3::distance(flat(centreOf(*from)), flat(centreOf(*to)));
    const float worldApart = engine::Vec3::distance(from->worldPivot(), to->worldPivot());
    // With 500 canvas units and 5 world units between start and target the ratio is 100, so a
    // speed of 10 becomes 1000 canvas units a second. The fallback of 1 keeps the ratio above
    // zero, since update divides by it.
    canvasPerWorld_ = canvasApart > 0 && worldApart > 0 ? canvasApart / worldApart : 1.0f;
    return true;
}

void FishFromAquariumToCat::onEnable() {
    didCallAnim = false;
    engine::Transform& self = gameObject()->transform();
    self.setLocalScale({1, 1, 1});
    onCanvas_ = flyOnCanvas();
    if (onCanvas_) {
        auto* rect = gameObject()->getComponent<engine::RectTransform>();
        // Adding the gap between the two centres moves the rect onto the start without having to
        // work out its anchors or pivot.
        rect->anchoredPosition += centreOf(*initialPosition->getComponent<engine::RectTransform>()) - centreOf(*rect);
    } else if (engine::GameObject* start = initialPosition.get()) {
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
    float distance = 0;
    if (auto* rect = gameObject()->getComponent<engine::RectTransform>(); onCanvas_ && rect) {
        const engine::Vec3 here = flat(centreOf(*rect));
        const engine::Vec3 there = flat(centreOf(*target->getComponent<engine::RectTransform>()));
        const engine::Vec3 next = moveTowards(here, there, speed * canvasPerWorld_ * dt);
        rect->anchoredPosition += engine::Vec2{next.x - here.x, next.y - here.y};
        // Turned back into world units so that kNear and kArrived mean the same in both kinds of
        // flight.
        distance = engine::Vec3::distance(next, there) / canvasPerWorld_;
    } else {
        self.setPosition(moveTowards(self.position(), target->transform().position(), speed * dt));
        distance = engine::Vec3::distance(self.position(), target->transform().position());
    }
    const float scale = self.localScale().x;
    // The scale approaches kEndScale from either side and is clamped there: from 1 at 3 a second
    // it reaches 0.4 after 0.2 s.
    const float next = scale > kEndScale ? std::max(kEndScale, scale - kScaleSpeed * dt) : std::min(kEndScale, scale + kScaleSpeed * dt);
    self.setLocalScale({next, next, next});
    // Tested before arrival, so a long step that lands straight on the target still calls the
    // catch before the object is hidden. The flag keeps it to one call per flight.
    if (distance < kNear && !didCallAnim) {
        didCallAnim = true;
        if (CatController* cat = CatController::instance.get()) isFish ? cat->FishCatch1() : cat->MouseCatch();
    }
    if (distance < kArrived) {
        moveToTarget = false;
        gameObject()->setActive(false);
    }
}

} // namespace game

/*
 * Checks twice a second which scene is active and sends the object to that scene's target.
 * CheckPosition picks the place, and moveTo either jumps there or hands it to Move through
 * target_, which the routine reads again each frame. move_ marks a running routine and keeps
 * moveTo from starting a second one.
 */
#include "game/ui/presentation/CustomTranslateObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/level/scenes/MultipleScenesController.h"

namespace game {

void CustomTranslateObject::start() { invokeRepeating("CheckPosition", 0, 0.5f); }

void CustomTranslateObject::CheckPosition() {
    MultipleScenesController* scenes = MultipleScenesController::instance.get();
    if (!scenes) return;
    using SceneID = MultipleScenesController::SceneID;
    if (scenes->activeSceneID == SceneID::Scene_1 && targetPosition1) {
        // Read at each check, so a target that itself moves is followed.
        vectargetPosition1 = targetPosition1->transform().position();
        moveTo(vectargetPosition1);
    } else if (scenes->activeSceneID == SceneID::Scene_2 && targetPosition2) {
        vectargetPosition2 = targetPosition2->transform().position();
        moveTo(vectargetPosition2);
    }
}

void CustomTranslateObject::moveTo(engine::Vec3 target) {
    engine::GameObject* object = targetObject.get();
    if (!object) return;
    if (moveInstantly) {
        object->transform().setPosition(target);
        return;
    }
    target_ = target;
    if (!move_) move_ = startRoutine(Move(), "Move");
}

engine::Routine CustomTranslateObject::Move() {
    for (;;) {
        const engine::Vec3 target = target_;
        engine::GameObject* object = targetObject.get();
        if (!object) {
            // Cleared before leaving, or moveTo could take the ended move for a running one.
            move_ = {};
            co_return;
        }
        const engine::Vec3 p = object->transform().position();
        const engine::Vec3 d = target - p;
        const float distance = d.length();
        if (distance <= 0.01f) {
            move_ = {};
            co_return;
        }
        const float step = moveSpeed * engine::Time::deltaTime();
        // Speed 5 over a 0.02 s frame is a step of 0.1: with 1 left it covers a tenth, with 0.08
        // left it lands exactly on the target.
        object->transform().setPosition(step >= distance ? target : p + d * (step / distance));
        co_await engine::NextFrame{};
    }
}

} // namespace game

/*
 * Translates the hint hand's current target into a short instruction a driver can carry out.
 * Describe prefers test ids and falls back to a screen point, and with no target it reports an
 * open mini-game or the lack of a hint. The other two queries read the same target, one for its
 * event kind and one for UI lying over it. Controllers are looked up on each call, and a missing
 * one leads to a fallback answer instead of an error.
 */
#include "game/testing/operations/HintOperations.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Format.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/ids/CorvaneTestId.h"

namespace game::testing {

// Empty both for a null object and for one without a CorvaneTestId, so callers need to test only
// the text.
std::string HintOperations::idOf(const engine::GameObject* object) {
    if (!object) return {};
    const CorvaneTestId* id = object->getComponent<CorvaneTestId>();
    return id ? id->TestId() : std::string();
}

std::string HintOperations::Describe() {
    HintHandController* hand = HintHandController::instance.get();
    if (!hand) return {};
    const std::optional<HintHandController::Target>& t = hand->CurrentTarget();
    if (!t) {
        // An open mini-game is reported ahead of "none". The empty test must come before front,
        // which is undefined on an empty list.
        if (hand->LastEvent() == ConditionEvent::CompleteMiniGame && !hand->LastNames().empty() &&
            MiniGameOpen(hand->LastNames().front()))
            return "minigame " + hand->LastNames().front();
        // "none" needs a HintManager that says it has no hint; without a manager the answer is
        // empty.
        const HintManager* hints = HintManager::instance.get();
        return hints && !hints->HasHint() ? "none" : std::string();
    }
    const engine::GameObject* object = t->object.get();
    const std::string id = idOf(object);
    const bool twoNames = NeedsTwoNames(t->event) && !t->dropName.empty();
    // A drag needs ids at both ends. If only the drop end lacks one, the answer becomes a tap on
    // the first object; if the first lacks one, it becomes tapAt.
    if (twoNames) {
        const std::string drop = idOf(t->dropObject.get());
        if (!id.empty() && !drop.empty()) return "drag " + id + " " + drop;
    }
    if (!id.empty()) return "tap " + id;
    engine::Vec2 screen;
    // When the object is gone, the position stored in the target is projected through the main
    // camera instead.
    if (object) {
        screen = ScreenPosition::touchPoint(*object);
    } else if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vec3 p = camera->worldToScreenPoint(t->position);
        screen = {p.x, p.y};
    } else {
        return {};
    }
    return engine::format("tapAt {0:F1} {1:F1}", screen.x, screen.y);
}

bool HintOperations::MiniGameOpen(const std::string& name) {
    const MinigameController* minigames = MinigameController::instance.get();
    const MinigameObject* current = minigames ? minigames->currentMinigame.get() : nullptr;
    // The name must match the current mini-game and that game must be unfinished. A missing
    // HintManager does not block the answer, while an existing one must also report the game as
    // skippable.
    return current && current->GetInteractableName() == name && !minigames->WasFinished(current) &&
           (!HintManager::instance.get() || HintManager::instance->MiniGameSkippable());
}

MethodResult HintOperations::GetHintTarget() { return MethodResult::value(Describe()); }

MethodResult HintOperations::GetHintTargetEvent() {
    const HintHandController* hand = HintHandController::instance.get();
    const std::optional<HintHandController::Target>* target = hand ? &hand->CurrentTarget() : nullptr;
    return MethodResult::value(target && *target ? engine::enumName((*target)->event) : std::string());
}

MethodResult HintOperations::GetHintTargetCover() {
    HintHandController* hand = HintHandController::instance.get();
    const std::optional<HintHandController::Target>* target = hand ? &hand->CurrentTarget() : nullptr;
    const engine::GameObject* object = target && *target ? (*target)->object.get() : nullptr;
    engine::EventSystem* events = engine::EventSystem::current();
    // Cover is worked out only for room objects: a target with a RectTransform is itself UI and
    // gets an empty answer, even during a camera move.
    if (!object || !events || object->getComponent<engine::RectTransform>()) return MethodResult::value("");
    // This comes before the raycast because a moving camera shifts the object's screen point, so a
    // hit found now could be wrong once it stops.
    if (const CameraMoveController* camera = CameraMoveController::instance.get(); camera && camera->isCameraMoving())
        return MethodResult::value(kCameraMoving);
    // The first hit whose object still exists decides the answer, by its test id or, lacking one,
    // its object name.
    for (const engine::UiRaycastResult& hit : events->raycastAll(ScreenPosition::touchPoint(*object)))
        if (const engine::GameObject* ui = hit.gameObject.get()) return MethodResult::value(idOf(ui).empty() ? ui->name() : idOf(ui));
    return MethodResult::value("");
}

} // namespace game::testing

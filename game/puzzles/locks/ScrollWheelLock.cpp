#include "game/puzzles/locks/ScrollWheelLock.h"

#include "engine/log/Log.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/reactions/ReactionController.h"

#include <set>

namespace game {

void ScrollWheelLock::awake() {
    for (const engine::Handle<ScrollWheel>& wheel : wheels)
        if (ScrollWheel* w = wheel.get()) w->checkFinishEvent.add(this, &ScrollWheelLock::CheckFinish);
    if (std::string why = Unsolvable(); !why.empty())
        engine::Log::error(actualMiniGameID, (gameObject() ? gameObject()->name() : std::string{}) +
                                                 ": cannot be solved, only skipped: " + why);
}

void ScrollWheelLock::update() {
    if (!solvedWhileClosed_) return;
    MinigameController* hub = MinigameController::instance.get();
    if (hub && hub->IsControllerOfCurrent(this)) Finish();
}

std::string ScrollWheelLock::Unsolvable() const {
    if (wheels.empty()) return "it has no wheels";
    std::set<int> seen;
    for (size_t k = 0; k < wheels.size(); ++k) {
        const ScrollWheel* w = wheels[k].get();
        if (!w) return "wheel " + std::to_string(k) + " is missing";
        if (w->finishIndex < 0 || w->finishIndex >= w->faceCount())
            return "wheel " + std::to_string(k) + " has finish face " + std::to_string(w->finishIndex) + " of " +
                   std::to_string(w->faceCount());
        if (distinctFaces && !seen.insert(w->finishIndex).second)
            return "wheel " + std::to_string(k) + " repeats finish face " + std::to_string(w->finishIndex) +
                   " where the faces must differ";
    }
    return {};
}

void ScrollWheelLock::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (finished_) return;
    engine::GameObject* target = hit.gameObject();
    ScrollWheel* wheel = target ? target->getComponent<ScrollWheel>() : nullptr;
    touched_ = wheel;
    button_ = wheel || !target ? nullptr : target->getComponent<WheelStepButton>();
    if (wheel) wheel->Pressed(screenPos);
    else if (WheelStepButton* button = button_.get()) button->Press(screenPos);
    else return;
    if (blockBackButton) PressKeypad();
    raise(pressReaction);
}

void ScrollWheelLock::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (finished_) return;
    if (ScrollWheel* wheel = touched_.get()) wheel->Holding(screenPos);
}

void ScrollWheelLock::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (finished_) return;
    ScrollWheel* wheel = touched_.get();
    WheelStepButton* button = button_.get();
    if (wheel) wheel->Released(isClick, screenPos);
    else if (button) button->Release(screenPos);
    if ((wheel || button) && blockBackButton) ReleaseKeypad(0.2f);
    touched_ = nullptr;
    button_ = nullptr;
    if (wheel || button || !releaseReactionOnWheels) raise(releaseReaction);
}

void ScrollWheelLock::raise(const std::string& reaction) {
    if (reaction.empty()) return;
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(reaction, CompletionType::Normal);
}

void ScrollWheelLock::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void ScrollWheelLock::CheckFinish() {
    if (finished_ || !Unsolvable().empty()) return;
    std::set<int> shown;
    for (const engine::Handle<ScrollWheel>& wheel : wheels) {
        if (wheel->currentIndex != wheel->finishIndex) return;
        shown.insert(wheel->currentIndex);
    }
    if (distinctFaces && shown.size() != wheels.size()) return;
    MinigameController* hub = MinigameController::instance.get();
    if (hub && !hub->IsControllerOfCurrent(this)) {
        solvedWhileClosed_ = true; // the hub would drop this finish
        return;
    }
    Finish();
}

void ScrollWheelLock::Finish() {
    if (finished_) return;
    finished_ = true;
    solvedWhileClosed_ = false;
    for (const engine::Handle<ScrollWheel>& wheel : wheels)
        if (ScrollWheel* w = wheel.get()) w->AllFinished();
    for (const engine::Handle<engine::GameObject>& shown : finishObjects)
        if (engine::GameObject* o = shown.get()) o->setActive(true);
    engine::Log::info(actualMiniGameID, "Finished!");
    if (MinigameController* hub = MinigameController::instance.get()) hub->Finish();
    else engine::Log::error(actualMiniGameID, "solved without a mini-game hub; the room is not told");
}

} // namespace game

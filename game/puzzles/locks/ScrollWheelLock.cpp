/*
 * Sends a gesture to the wheel or step button that the press found, and finishes the mini-game
 * when the wheels show their finish faces. The press stores its target in touched_ or button_; the
 * hold and the release act on that stored target, whatever lies under the pointer by then. A
 * finished wheel move arrives as an event in CheckFinish, which goes on to Finish and finish_.
 * ShowFinish is handed to finish_ both with the request and with the poll in update(), so update()
 * has to keep running for a held finish.
 */
#include "game/puzzles/locks/ScrollWheelLock.h"

#include "engine/log/Log.h"
#include "game/level/reactions/ReactionController.h"

#include <set>

namespace game {

void ScrollWheelLock::awake() {
    // Wheels are subscribed here alone, so one added to the list after waking would not start a
    // check when it moves.
    for (const engine::Handle<ScrollWheel>& wheel : wheels)
        if (ScrollWheel* w = wheel.get()) w->checkFinishEvent.add(this, &ScrollWheelLock::CheckFinish);
    if (std::string why = Unsolvable(); !why.empty())
        engine::Log::error(actualMiniGameID, (gameObject() ? gameObject()->name() : std::string{}) +
                                                 ": cannot be solved, only skipped: " + why);
}

void ScrollWheelLock::update() {
    finish_.poll(*this, [this] { ShowFinish(); });
}

std::string ScrollWheelLock::Unsolvable() const {
    if (wheels.empty()) return "it has no wheels";
    std::set<int> seen;
    for (size_t k = 0; k < wheels.size(); ++k) {
        const ScrollWheel* w = wheels[k].get();
        if (!w) return "wheel " + std::to_string(k) + " is missing";
        // A wheel without faces is caught here too, since a finish face of 0 is already outside a
        // count of 0.
        if (w->finishIndex < 0 || w->finishIndex >= w->faceCount())
            return "wheel " + std::to_string(k) + " has finish face " + std::to_string(w->finishIndex) + " of " +
                   std::to_string(w->faceCount());
        // insert() gives false for a face already in the set: finish faces 2, 5, 2 make wheel 2
        // the one reported.
        if (distinctFaces && !seen.insert(w->finishIndex).second)
            return "wheel " + std::to_string(k) + " repeats finish face " + std::to_string(w->finishIndex) +
                   " where the faces must differ";
    }
    return {};
}

void ScrollWheelLock::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* target = hit.gameObject();
    ScrollWheel* wheel = target ? target->getComponent<ScrollWheel>() : nullptr;
    touched_ = wheel;
    // A wheel on the hit object wins over a button, so at most one of touched_ and button_ is set.
    button_ = wheel || !target ? nullptr : target->getComponent<WheelStepButton>();
    if (wheel) wheel->Pressed(screenPos);
    else if (WheelStepButton* button = button_.get()) button->Press(screenPos);
    else return;
    if (blockBackButton) PressKeypad();
    raise(pressReaction);
}

void ScrollWheelLock::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved()) return;
    if (ScrollWheel* wheel = touched_.get()) wheel->Holding(screenPos);
}

void ScrollWheelLock::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    // Both targets are kept in locals because the members are cleared before the last test below,
    // which still has to know whether the gesture began on one.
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
    // Beyond its verdict, Unsolvable() proves that no wheel is missing, and the loop below relies
    // on this when it uses the handles without a test.
    if (solved() || !Unsolvable().empty()) return;
    std::set<int> shown;
    for (const engine::Handle<ScrollWheel>& wheel : wheels) {
        if (wheel->currentIndex != wheel->finishIndex) return;
        shown.insert(wheel->currentIndex);
    }
    if (distinctFaces && shown.size() != wheels.size()) return;
    Finish();
}

void ScrollWheelLock::Finish() {
    if (finished()) return; // a held finish is asked again: a skip tells it at once
    finish_.request(*this, [this] { ShowFinish(); });
}

void ScrollWheelLock::ShowFinish() {
    // A skip also gets here with wheels missing, so these handles are tested, unlike those in
    // CheckFinish.
    for (const engine::Handle<ScrollWheel>& wheel : wheels)
        if (ScrollWheel* w = wheel.get()) w->AllFinished();
    for (const engine::Handle<engine::GameObject>& shown : finishObjects)
        if (engine::GameObject* o = shown.get()) o->setActive(true);
}

} // namespace game

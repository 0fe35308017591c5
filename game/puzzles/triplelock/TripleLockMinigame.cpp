/*
 * Turns dial angles into digits of currentCombination. Pressed picks a dial or a group, Holding
 * turns the dial, and Released writes the digit and starts the snap. snap_ records the dial and
 * its target angle and, while active, blocks further input. Both a completed snap and one cut
 * short end in EndSnap, which runs the solve test.
 */
#include "game/puzzles/triplelock/TripleLockMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/util/Rounding.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <set>

namespace game {

void TripleLockMinigame::start() {
    for (size_t k = 0; k < currentCombination.size(); ++k)
        SetNumberDisplay(static_cast<int>(k), currentCombination[k]);
    SetMainOrder(mainOrder);
}

// For example, 50 degrees is 1.39 steps and gives 1, while 350 is 9.72 steps and gives 10, a full
// turn.
int TripleLockMinigame::SnapPosition(float degrees) {
    return static_cast<int>(engine::roundHalfEven(degrees / kStepDegrees));
}

void TripleLockMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || snapping()) return;
    engine::GameObject* o = hit.gameObject();
    TripleLockDial* dial = o ? o->getComponent<TripleLockDial>() : nullptr;
    TripleLockButton* button = o ? o->getComponent<TripleLockButton>() : nullptr;
    // Both are set on every accepted press, even to null, so that a press beside the dials cannot
    // leave an earlier dial to be turned or snapped.
    tempPiece_ = dial;
    tempButton_ = button;
    if (dial) turn_.begin(*dial->gameObject(), screenPos);
    if (button) SetMainOrder(button->ID);
}

void TripleLockMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved() || snapping()) return;
    if (TripleLockDial* dial = tempPiece_.get()) turn_.follow(*dial->gameObject(), screenPos);
}

void TripleLockMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved() || snapping()) return;
    if (TripleLockDial* dial = tempPiece_.get()) {
        const int k = SnapPosition(puzzle::zAngle(*dial->gameObject()));
        // Position 10 is the same as position 0, hence the remainder. The target below keeps the
        // full k, so a dial let go at 350 degrees snaps to 360 and writes digit 0.
        SetNumber(*dial, k % 10);
        snap_ = Snap{true, dial, static_cast<float>(k) * kStepDegrees};
        routine_ = startRoutine(SnapToAngle());
    }
    tempPiece_ = nullptr;
}

void TripleLockMinigame::SetMainOrder(int group) {
    // A negative group is ruled out first, since the casts would turn it into a huge index. Six
    // digits allow groups 0 and 1: group 2 would start at digit 6. An empty finalOrderLines sets
    // no limit of its own.
    if (group < 0 || (!finalOrderLines.empty() && static_cast<size_t>(group) >= finalOrderLines.size()) ||
        static_cast<size_t>(group) * 3 >= currentCombination.size()) {
        engine::Log::warning(actualMiniGameID, "there is no group " + std::to_string(group));
        return;
    }
    mainOrder = group;
    for (size_t k = 0; k < finalOrderLines.size(); ++k)
        if (engine::GameObject* line = finalOrderLines[k].get()) line->setActive(static_cast<int>(k) == group);
}

void TripleLockMinigame::SetNumber(const TripleLockDial& dial, int position) {
    // Dial 2 in group 1 writes digit 2 + 3 = 5.
    const int index = dial.rotatePieceID + 3 * mainOrder;
    if (dial.rotatePieceID < 0 || dial.rotatePieceID > 2 || static_cast<size_t>(index) >= currentCombination.size()) {
        engine::Log::warning(actualMiniGameID, dial.gameObject()->name() + " writes no digit of the combination");
        return;
    }
    // Digits run against the positions, so position 3 writes 7. Position 0 is a case of its own
    // because 10 - 0 is not a digit.
    const int digit = position == 0 ? 0 : 10 - position;
    currentCombination[static_cast<size_t>(index)] = digit;
    SetNumberDisplay(index, digit);
}

void TripleLockMinigame::SetNumberDisplay(int index, int digit) {
    if (index < 0 || static_cast<size_t>(index) >= displayNumbers.size()) return;
    engine::GameObject* display = displayNumbers[static_cast<size_t>(index)].get();
    if (!display) return;
    // A digit with no child of that index hides all the children.
    for (size_t d = 0; d < display->childCount(); ++d) display->child(d)->setActive(static_cast<int>(d) == digit);
}

engine::Routine TripleLockMinigame::SnapToAngle() {
    BlockAnimation("SnapToAngle");
    if (TripleLockDial* dial = snap_.dial.get()) {
        const engine::Vec3 from = dial->transform().eulerAngles();
        const engine::Vec3 to{0, 0, snap_.target};
        // A lerpDuration of zero or less skips the loop, and with it the division; the target is
        // then set directly below.
        for (float elapsed = 0; elapsed < lerpDuration;) {
            elapsed += engine::Time::deltaTime();
            // The dial may have gone during the wait for the frame, so its handle is tested again
            // on each pass.
            if (!snap_.dial) break;
            snap_.dial->transform().setEulerAngles(puzzle::angleLerp(from, to, elapsed / lerpDuration));
            co_await engine::NextFrame{};
        }
    }
    if (TripleLockDial* dial = snap_.dial.get()) dial->transform().setEulerAngles({0, 0, snap_.target});
    UnblockAnimation("SnapToAngle");
    // snap_ stays active through this wait, so input is still ignored until EndSnap clears it.
    co_await engine::EndOfFrame{};
    EndSnap();
}

void TripleLockMinigame::EndSnap() {
    if (!snap_.active) return;
    if (TripleLockDial* dial = snap_.dial.get()) dial->transform().setEulerAngles({0, 0, snap_.target});
    UnblockAnimation("SnapToAngle");
    // The target has been used by now, and clearing snap_ before the test makes snapping() false
    // by the time the finish runs.
    snap_ = Snap{};
    CheckFinish();
}

void TripleLockMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A dial still held is forgotten, so a later release neither writes a digit nor starts a snap
    // for it.
    tempPiece_ = nullptr;
    if (!snap_.active) return;
    // The routine must stop before EndSnap clears snap_, which it reads on every step.
    stopRoutine(routine_);
    EndSnap();
}

void TripleLockMinigame::CheckFinish() {
    // Two empty combinations would compare equal, so an empty one is kept from finishing.
    if (!currentCombination.empty() && currentCombination == finalCombination) Finish();
}

void TripleLockMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string TripleLockMinigame::Unsolvable() const {
    const size_t n = finalCombination.size();
    // The lengths are settled first because the loops below use one index for both combinations
    // and the displays.
    if (n == 0 || n != currentCombination.size() || n % 3 != 0)
        return "its combinations (" + std::to_string(currentCombination.size()) + " and " + std::to_string(n) +
               " digits) are not of one length in groups of three";
    if (displayNumbers.size() != n) return std::to_string(displayNumbers.size()) + " displays for " + std::to_string(n) + " digits";
    for (size_t k = 0; k < n; ++k) {
        if (finalCombination[k] < 0 || finalCombination[k] > 9) return "wanted digit " + std::to_string(k) + " is no digit";
        const engine::GameObject* display = displayNumbers[k].get();
        if (!display || display->childCount() < 10) return "display " + std::to_string(k) + " cannot show ten digits";
    }
    // The group in mainOrder needs no button, since it is chosen from the start.
    std::set<int> dials, groups{mainOrder};
    for (const TripleLockDial* d : gameObject()->getComponentsInChildren<TripleLockDial>(true)) dials.insert(d->rotatePieceID);
    for (const TripleLockButton* b : gameObject()->getComponentsInChildren<TripleLockButton>(true)) groups.insert(b->ID);
    for (size_t k = 0; k < n; ++k) {
        // A digit that is already right needs neither dial nor button. Otherwise digit 7, for
        // example, needs dial 1 and group 2.
        if (currentCombination[k] == finalCombination[k]) continue;
        const int group = static_cast<int>(k / 3), dial = static_cast<int>(k % 3);
        if (!dials.count(dial)) return "no dial writes digit " + std::to_string(k);
        if (!groups.count(group)) return "no button chooses group " + std::to_string(group);
    }
    return {};
}

} // namespace game

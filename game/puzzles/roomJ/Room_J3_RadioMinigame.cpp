/*
 * Plays a station pattern with a moving pivot, over and over, while the player repeats it with a
 * slider. `StartMemoryCoroutine` starts the playback; each release of the slider snaps to the
 * nearest station and compares it with the next one expected. `currentPatternIndex_` and
 * `currentGuessIndex_` hold the progress: a hit advances the guess, a full pattern advances the
 * pattern, and a miss restarts the guesses of the same pattern. Pivot and slider share one move
 * routine, whose block is counted in `moves_`.
 */
#include "game/puzzles/roomJ/Room_J3_RadioMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/roomJ/Room_J3_RadioSwitch.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kPressBlock = "press";
constexpr const char* kMoveBlock = "returnPiece";

// Empty handles are passed over, so a lamp list may have gaps.
void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}
} // namespace

void Room_J3_RadioMinigame::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    OnceFinishedController::awake();
}

std::string Room_J3_RadioMinigame::Unsolvable() const {
    // Only the slider, the stations and the pattern numbers are checked here; the lamp and pivot
    // lists are checked against their length where they are read.
    if (!dragObj.get()) return "it has no slider";
    if (allPoints.empty()) return "it has no stations";
    for (size_t k = 0; k < memortPattern.size(); ++k)
        for (int station : memortPattern[k].memoryPatternArray)
            if (station < 0 || static_cast<size_t>(station) >= allPoints.size())
                return "pattern " + std::to_string(k) + " names station " + std::to_string(station) + " of " +
                       std::to_string(allPoints.size());
    return {};
}

// Null also means that the patterns are used up: with three patterns, index 3 gives null, and the
// release takes that as the finish.
const RadioPattern* Room_J3_RadioMinigame::CurrentPattern() const {
    if (currentPatternIndex_ < 0 || static_cast<size_t>(currentPatternIndex_) >= memortPattern.size()) return nullptr;
    return &memortPattern[static_cast<size_t>(currentPatternIndex_)];
}

void Room_J3_RadioMinigame::ShowLamp(int station) {
    if (station >= 0 && static_cast<size_t>(station) < correctState.size()) show(correctState[static_cast<size_t>(station)], true);
}

void Room_J3_RadioMinigame::OnControllerEnabled() {
    MiniGameInputController::OnControllerEnabled();
    if (startOnEnable && !solved()) StartMemoryCoroutine();
}

void Room_J3_RadioMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // The routines stop with the close-up; their blocks go with them.
    holding_ = false;
    // A move stopped midway never reaches its own decrement; a count left above zero would keep
    // later moves from lifting the block.
    moves_ = 0;
    UnblockAnimation(kPressBlock);
    UnblockAnimation(kMoveBlock);
}

void Room_J3_RadioMinigame::StartMemoryCoroutine() {
    // Remembered so that `ResumeSequence` restarts only a radio that has been started before.
    radioStarted_ = true;
    // The old playback must end first, or two routines would pull the pivot to different stations.
    stopRoutine(memoryCor_);
    memoryCor_ = startRoutine(playAnim());
    // The slider's resting place is credited once, at the first start; later patterns begin with
    // no guess given.
    if (!checkedStartPosition_) {
        CheckStartingPosition();
        checkedStartPosition_ = true;
    }
}

void Room_J3_RadioMinigame::ResumeSequence() {
    if (radioStarted_ && !solved()) StartMemoryCoroutine();
}

// A slider already on the first station counts as the first guess. With the pattern 2, 0, 3 and
// the slider nearest to 2, lamp 2 lights and station 0 is expected next. A station without a lamp
// gets no such credit.
void Room_J3_RadioMinigame::CheckStartingPosition() {
    const RadioPattern* pattern = CurrentPattern();
    const engine::GameObject* slider = dragObj.get();
    if (!pattern || pattern->memoryPatternArray.empty() || !slider) return;
    const int station = NearestStation(slider->transform().position());
    const int first = pattern->memoryPatternArray.front();
    if (station == first && station >= 0 && static_cast<size_t>(station) < correctState.size() &&
        correctState[static_cast<size_t>(station)].get()) {
        ShowLamp(station);
        currentGuessIndex_ = 1;
    }
}

// The lists hold points local to this object, so they follow it when it is moved or scaled.
engine::Vec3 Room_J3_RadioMinigame::worldPoint(engine::Vec3 p) const { return transform().transformPoint(p); }

// Compares squared distances in x and y, which gives the same order without a root. On a tie the
// lower index wins; without stations the result is -1.
int Room_J3_RadioMinigame::NearestStation(engine::Vec3 at) const {
    int best = -1;
    float bestDistance = 0;
    for (size_t k = 0; k < allPoints.size(); ++k) {
        const engine::Vec3 p = worldPoint(allPoints[k]);
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(k);
            bestDistance = d;
        }
    }
    return best;
}

engine::Routine Room_J3_RadioMinigame::playAnim() {
    if (const RadioPattern* pattern = CurrentPattern()) {
        // A copy, because the routine sleeps between steps and must not depend on the pattern list
        // staying put.
        const std::vector<int> stations = pattern->memoryPatternArray;
        for (int station : stations) {
            // The move is started, not awaited: the step time alone sets the rhythm, and a station
            // without a point still takes its step.
            if (station >= 0 && static_cast<size_t>(station) < finalAllPoints.size())
                startRoutine(returnPiece(missingButtonPivot, worldPoint(finalAllPoints[static_cast<size_t>(station)])));
            co_await engine::WaitSeconds{kStepSeconds};
        }
    }
    // After the pattern the pivot goes to its rest point, which marks the gap before the next
    // round.
    if (finalAllPoints.size() > kRestPoint) startRoutine(returnPiece(missingButtonPivot, worldPoint(finalAllPoints[kRestPoint])));
    co_await engine::WaitSeconds{kRestSeconds};
    // A fresh start of the playback; this routine ends as the new one begins.
    memoryCor_ = startRoutine(playAnim());
}

engine::Routine Room_J3_RadioMinigame::returnPiece(engine::Handle<engine::GameObject> object, engine::Vec3 end) {
    // Leaves before the block and the count are touched, so a missing object holds neither.
    if (!object) co_return;
    BlockAnimation(kMoveBlock);
    // With pivot and slider both moving the count is 2; the first to end makes it 1 and the block
    // stays, the second makes it 0 and lifts it.
    ++moves_;
    const engine::Vec3 from = object->transform().position();
    // Its own z is kept: at z 0 the slider could fall behind the room's objects.
    const engine::Vec3 to{end.x, end.y, from.z};
    const auto curve = static_cast<engine::Ease>(easeType);
    for (float elapsed = 0; elapsed <= kMoveSeconds; elapsed += engine::Time::deltaTime()) {
        if (!object) break;
        object->transform().setPosition(from + (to - from) * engine::Easing::evaluateClamped(curve, elapsed / kMoveSeconds));
        co_await engine::NextFrame{};
    }
    // The loop's last frame usually falls short of the full time, so the end point is set
    // outright.
    if (object) object->transform().setPosition(to);
    // Moves overlap (needle and slider): the block is lifted by the last to end.
    if (--moves_ <= 0) {
        moves_ = 0;
        UnblockAnimation(kMoveBlock);
    }
}

void Room_J3_RadioMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    dragStartPosition_ = screenPos;
    engine::GameObject* o = hit.gameObject();
    // The part that is touched and the part that moves are separate: the hit object needs the
    // switch component, while `dragObj` is what gets dragged.
    holding_ = o && o->getComponent<Room_J3_RadioSwitch>() && dragObj.get();
    if (!holding_) return;
    tempStartPosition_ = dragObj->transform().position();
    puzzle::fire(pressReaction);
    BlockAnimation(kPressBlock);
}

void Room_J3_RadioMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    engine::GameObject* slider = dragObj.get();
    if (solved() || !holding_ || !slider) return;
    // The shift is measured from the press, so the slider does not jump to the finger.
    const float moved = puzzle::screenToWorld(screenPos).x - puzzle::screenToWorld(dragStartPosition_).x;
    const float c = transform().position().x;
    const bool fourThree = ZoomZoneController::instance.get() && ZoomZoneController::instance->isFourThree();
    // Limits around this object's x, reaching much further right than left; the 4:3 pair is 0.75
    // times the other. With the centre at 0 and a wide screen, a slider taken at 1 and dragged by
    // 6 stops at 5.895 instead of 7.
    const float low = fourThree ? 0.51f : 0.68f, high = fourThree ? 4.42125f : 5.895f;
    slider->transform().setPosition(
        {std::clamp(tempStartPosition_.x + moved, c - low, c + high), tempStartPosition_.y, tempStartPosition_.z});
}

void Room_J3_RadioMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (holding_ && dragObj.get()) {
        // There is no reach limit: wherever the slider is let go, the nearest station is the
        // answer.
        const int station = NearestStation(dragObj->transform().position());
        const engine::Vec3 target = station < 0 ? tempStartPosition_ : worldPoint(allPoints[static_cast<size_t>(station)]);
        const RadioPattern* pattern = CurrentPattern();
        // The index is tested before it is used, so an empty pattern counts as a miss. In the
        // pattern 2, 0, 3 with index 1, only station 0 is right.
        const bool right = pattern && static_cast<size_t>(currentGuessIndex_) < pattern->memoryPatternArray.size() &&
                           std::max(station, 0) == pattern->memoryPatternArray[static_cast<size_t>(currentGuessIndex_)];
        if (right) {
            ShowLamp(std::max(station, 0));
            // Incremented before the comparison: the third hit of a three-station pattern makes 3,
            // equal to the size, and the pattern is complete.
            if (static_cast<size_t>(++currentGuessIndex_) == pattern->memoryPatternArray.size()) {
                ++currentPatternIndex_;
                currentGuessIndex_ = 0;
                if (CurrentPattern()) {
                    StartMemoryCoroutine();
                } else {
                    // The playback starts itself anew each round, so it has to be stopped by hand
                    // before the finish.
                    stopRoutine(memoryCor_);
                    Finish();
                }
            }
        } else {
            // The missed station is not tried as a new first guess; the player begins the same
            // pattern again.
            currentGuessIndex_ = 0;
            ResetStates();
        }
        if (gameObject()->activeInHierarchy()) startRoutine(returnPiece(dragObj, target));
        else dragObj->transform().setPosition({target.x, target.y, tempStartPosition_.z}); // the finish shut the close-up
        puzzle::fire(releaseReaction);
    }
    // Outside the branch above, so a press that took no slider is closed in the same way.
    holding_ = false;
    UnblockAnimation(kPressBlock);
}

void Room_J3_RadioMinigame::ResetStates() {
    // A second miss during the error display starts its time afresh; otherwise the older routine
    // would hide the sign too early.
    stopRoutine(statesCor_);
    statesCor_ = startRoutine(ResetStatesCor());
}

engine::Routine Room_J3_RadioMinigame::ResetStatesCor() {
    // Lamps go out before the wait, so a hit made during the error display can light its lamp and
    // keep it.
    for (const engine::Handle<engine::GameObject>& lamp : correctState) show(lamp, false);
    show(wrongState, true);
    co_await engine::WaitSeconds{kErrorSeconds};
    show(wrongState, false);
}

// A skip finishes directly and leaves the pattern and guess counters where they were.
void Room_J3_RadioMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game

/*
 * Runs the pigpen dial from touch to solved word. Pressed picks the dial or the reset button,
 * Holding turns the dial, and Released writes a letter through SetLetter and then starts the snap.
 * SetLetter moves along the slots and hands over to CheckFinish after the last one, which finishes
 * or schedules Restart. The flags restarting and snap_.active make refusing() turn input away
 * until Restart or EndSnap clears them.
 */
#include "game/puzzles/mirrors/Room_R2_PigPenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/util/Rounding.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {

// Serves both as the method name given to invoke and as the key of the animation block, so it must
// equal the registered method name.
constexpr char kRestartCall[] = "Restart";
constexpr char kSnapPart[] = "SnapToAngle";

void show(engine::GameObject* slot, size_t child, bool on) {
    if (engine::GameObject* c = slot ? slot->child(child) : nullptr) c->setActive(on);
}

} // namespace

int Room_R2_PigPenController::SnapStep(float degrees) {
    // Ties go to the even step: 67.5 / 45 = 1.5 gives 2, and 112.5 / 45 = 2.5 gives 2 as well. An
    // angle of 350 gives 7.78 and so step 8.
    return static_cast<int>(engine::roundHalfEven(degrees / kStepDegrees));
}

void Room_R2_PigPenController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (refusing()) return;
    engine::GameObject* o = hit.gameObject();
    Room_R2_PigPenRotatePiece* piece = o ? o->getComponent<Room_R2_PigPenRotatePiece>() : nullptr;
    // Stored before the null test, so an accepted press beside the dial also drops the piece
    // remembered from an earlier one.
    tempPiece_ = piece;
    if (!piece) return;
    if (piece->limitAngles) {
        Restart();
        tempPiece_ = nullptr;
        return;
    }
    turn_.begin(*piece->gameObject(), screenPos);
}

void Room_R2_PigPenController::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (refusing()) return;
    if (Room_R2_PigPenRotatePiece* dial = tempPiece_.get()) turn_.follow(*dial->gameObject(), screenPos);
}

void Room_R2_PigPenController::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (refusing()) return;
    Room_R2_PigPenRotatePiece* dial = tempPiece_.get();
    if (!dial) return;
    const int step = SnapStep(puzzle::zAngle(*dial->gameObject()));
    // Step 8 wraps to letter 0, but the snap target below uses the unwrapped step, 8 * 45 = 360,
    // so the dial completes the turn it was on.
    SetLetter(((step % kLetters) + kLetters) % kLetters);
    // Set after SetLetter, so if finishing disables the controller, OnControllerDisabled finds no
    // active snap and leaves the dial to the branch below.
    snap_ = Snap{true, dial, static_cast<float>(step) * kStepDegrees};
    // the last letter may have finished the puzzle and hidden it: the dial then stands on its step at once
    if (!gameObject()->activeInHierarchy()) {
        EndSnap();
        return;
    }
    routine_ = startRoutine(SnapToAngle());
}

void Room_R2_PigPenController::SetLetter(int letter) {
    // currentIndex is a registered field and also equals the slot count once the word is full, so
    // it is checked before it is used to index.
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= PigPenSlots.size()) {
        engine::Log::warning(actualMiniGameID, "there is no slot " + std::to_string(currentIndex) + " to write");
        return;
    }
    engine::GameObject* slot = PigPenSlots[static_cast<size_t>(currentIndex)].get();
    show(slot, 0, false);
    show(slot, static_cast<size_t>(letter) + 1, true);
    currentLetter.push_back(letter);
    ++currentIndex;
    if (static_cast<size_t>(currentIndex) < PigPenSlots.size())
        show(PigPenSlots[static_cast<size_t>(currentIndex)].get(), 0, true);
    else
        CheckFinish();
}

void Room_R2_PigPenController::CheckFinish() {
    if (currentLetter == correctLetter) {
        Finish();
        return;
    }
    // Refuses presses during the delay. The flag and the block stay until Restart lifts both.
    restarting = true;
    BlockAnimation(kRestartCall);
    invoke(kRestartCall, kRestartDelay);
}

void Room_R2_PigPenController::Restart() {
    restarting = false;
    UnblockAnimation(kRestartCall);
    for (const auto& h : PigPenSlots)
        if (engine::GameObject* slot = h.get())
            for (size_t c = 0; c < slot->childCount(); ++c) slot->child(c)->setActive(false);
    currentIndex = 0;
    currentLetter.clear();
    if (!PigPenSlots.empty()) show(PigPenSlots.front().get(), 0, true);
    tempPiece_ = nullptr;
}

engine::Routine Room_R2_PigPenController::SnapToAngle() {
    BlockAnimation(kSnapPart);
    // The dial is looked up again after each wait, since it may be destroyed between frames. A
    // lerpDuration of 0 skips the loop and leaves the whole move to EndSnap.
    if (Room_R2_PigPenRotatePiece* dial = snap_.dial.get()) {
        const engine::Vec3 from = dial->transform().eulerAngles();
        const engine::Vec3 to{0, 0, snap_.target};
        for (float elapsed = 0; elapsed < lerpDuration;) {
            elapsed += engine::Time::deltaTime();
            if (!snap_.dial) break;
            snap_.dial->transform().setEulerAngles(puzzle::angleLerp(from, to, elapsed / lerpDuration));
            co_await engine::NextFrame{};
        }
    }
    EndSnap();
}

void Room_R2_PigPenController::EndSnap() {
    // Lets only the first call for a snap act. Setting the angle here also corrects the last
    // frame, whose elapsed time need not match lerpDuration exactly.
    if (!snap_.active) return;
    if (Room_R2_PigPenRotatePiece* dial = snap_.dial.get()) dial->transform().setEulerAngles({0, 0, snap_.target});
    UnblockAnimation(kSnapPart);
    snap_ = Snap{};
}

void Room_R2_PigPenController::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!snap_.active) return;
    // The routine is stopped first, so it cannot turn the dial again after EndSnap has put it on
    // its target.
    stopRoutine(routine_);
    EndSnap();
}

void Room_R2_PigPenController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string Room_R2_PigPenController::Unsolvable() const {
    // The checks run from the word to the slots to the dial, and the first problem found is
    // returned. An empty string means the puzzle can be solved.
    if (correctLetter.empty() || PigPenSlots.size() != correctLetter.size())
        return std::to_string(PigPenSlots.size()) + " slots for a word of " + std::to_string(correctLetter.size()) +
               " letters";
    for (size_t k = 0; k < correctLetter.size(); ++k)
        if (correctLetter[k] < 0 || correctLetter[k] >= kLetters)
            return "letter " + std::to_string(k) + " of the word is not one of the dial's eight";
    for (size_t k = 0; k < PigPenSlots.size(); ++k) {
        const engine::GameObject* slot = PigPenSlots[k].get();
        if (!slot || slot->childCount() < static_cast<size_t>(kLetters) + 1)
            return "slot " + std::to_string(k) + " cannot show a cursor and eight symbols";
    }
    for (const Room_R2_PigPenRotatePiece* p : gameObject()->getComponentsInChildren<Room_R2_PigPenRotatePiece>(true))
        if (!p->limitAngles) return {};
    return "there is no dial to turn";
}

} // namespace game

/*
 * Lets weights be dragged onto two pans, tilts the beam by the difference of the loads and
 * finishes when a full scale balances. Pressed frees the weight's place and remembers it, Released
 * settles where the weight goes, and CheckGameFinished then sums the loads and starts the tilt.
 * The finish is judged at the end of that tilt, in LerpCrossweight. The loads come from the pan
 * noted in each weight, while fullness comes from the places of the pans, so both must change
 * together.
 */
#include "game/puzzles/scale/BalanceScale.h"

#include "engine/core/Time.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

void BalanceScale::start() {
    started_ = true;
    SetBeam(0);
}

// Notes the angle being shown, also in the middle of a tilt; currentAngle_ follows when a tilt
// ends and is where the next one starts.
void BalanceScale::SetBeam(float degrees) {
    beamAngle_ = degrees;
    if (engine::GameObject* beam = vagaPoluga.get()) beam->transform().setLocalEulerAngles({0, 0, degrees});
}

void BalanceScale::OnControllerEnabled() {
    OnceFinishedController::OnControllerEnabled();
    // The scene may enable the controller before start has run; the beam is then left for start to
    // set.
    if (started_ && !solved()) CheckGameFinished();
}

void BalanceScale::OnControllerDisabled() {
    OnceFinishedController::OnControllerDisabled();
    // Glides and tilts are routines of the shut close-up: they end here.
    for (const auto& w : allBlocks)
        if (ScaleWeight* weight = w.get()) weight->EndGlide();
    stopAllRoutines();
    // A tilt cut short leaves currentAngle_ at its old start. Taking over the shown angle lets the
    // next tilt begin where the beam stopped, without a jump.
    currentAngle_ = beamAngle_;
    tempBlockItem_ = nullptr;
    isAnimationActive = false;
}

void BalanceScale::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* o = hit.gameObject();
    ScaleWeight* weight = o ? o->getComponent<ScaleWeight>() : nullptr;
    if (!weight || solved()) return;
    // Must come before the position is read: a weight caught in mid-glide first lands, so the drag
    // starts from its resting place and no routine moves it against the finger.
    weight->EndGlide();
    tempBlockItem_ = weight;
    blockStartingPosition_ = o->transform().position();
    startingMousePosition_ = screenPos;
    liftedFrom_ = nullptr;
    for (ScalePan* pan : {desniTas.get(), leviTas.get()}) {
        if (!pan || liftedFrom_.get()) continue;
        // 1 means the left place, 0 the right one and -1 that this pan does not hold the weight. A
        // weight lifted from home leaves liftedFrom_ null.
        if (const int side = pan->ResetTasOnPressed(*weight); side >= 0) {
            liftedFrom_ = pan;
            liftedLeft_ = side == 1;
        }
    }
    puzzle::fire("pieceRelease_1");
}

void BalanceScale::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    ScaleWeight* weight = tempBlockItem_.get();
    if (!weight) return;
    weight->SetRenderOrder(kHeldOrder);
    // Measured from the press, not from the last frame, so the weight keeps its offset to the
    // finger.
    const engine::Vec3 moved = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(startingMousePosition_);
    weight->gameObject()->transform().setPosition(blockStartingPosition_ + moved);
}

bool BalanceScale::InRange(const ScalePan& pan, engine::Vec3 at) const {
    const engine::GameObject* centre = pan.tasCentar.get();
    if (!centre) return false;
    const engine::Vec3 c = centre->transform().position();
    // A weight exactly TasDropRange away is out of range.
    return engine::Vec2::distance({at.x, at.y}, {c.x, c.y}) < TasDropRange;
}

// Returns false when both places are taken; the weight is then untouched and the caller sends it
// home.
bool BalanceScale::DropOn(ScalePan& pan, ScaleWeight& weight) {
    if (pan.FreeLeft()) pan.DropElementOnTas_L(weight);
    else if (pan.FreeRight()) pan.DropElementOnTas_R(weight);
    else return false;
    return true;
}

void BalanceScale::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (ScaleWeight* weight = tempBlockItem_.get()) {
        const engine::Vec3 at = weight->gameObject()->transform().position();
        const engine::Collider2D* border = borderCol.get();
        ScalePan* right = desniTas.get();
        ScalePan* left = leviTas.get();
        // The play area is tested first, then the right pan, then the left. Where the two ranges
        // overlap the right pan wins, and if it is full the weight goes home without trying the
        // left.
        if (border && !border->overlapPoint({at.x, at.y})) {
            isAnimationActive = true;
            ScalePan* pan = liftedFrom_.get();
            weight->GlideTo(blockStartingPosition_, pan ? (liftedLeft_ ? pan->leftPos : pan->rightPos).get() : nullptr);
            // The press freed this place but left the weight's currentTas and parent alone, so
            // filling the place again is enough to restore the load.
            if (pan) pan->Retake(*weight, liftedLeft_);
        } else if (right && InRange(*right, at)) {
            if (!DropOn(*right, *weight)) weight->ReturnToOrignPos();
        } else if (left && InRange(*left, at)) {
            if (!DropOn(*left, *weight)) weight->ReturnToOrignPos();
        } else {
            weight->ReturnToOrignPos();
        }
    }
    // Drops a call still pending from an earlier release, which would otherwise let the back
    // button through too early.
    cancelInvoke("EnableExitFromZZ");
    invoke("EnableExitFromZZ", 0.35f);
    // Runs after the weight has been settled, because the sums read its currentTas.
    CheckGameFinished();
    tempBlockItem_ = nullptr;
    liftedFrom_ = nullptr;
}

void BalanceScale::CheckGameFinished() {
    leftWeight_ = rightWeight_ = 0;
    for (const auto& w : allBlocks) {
        const ScaleWeight* weight = w.get();
        if (!weight) continue;
        if (weight->currentTas == ScalePanSide::Levi) leftWeight_ += weight->weight;
        if (weight->currentTas == ScalePanSide::Desni) rightWeight_ += weight->weight;
    }
    // Loads of 30 on the left and 10 on the right give 0.05 x 20 = 1 degree; a heavier right pan
    // gives a negative angle.
    const float target = vagaSensitivity * static_cast<float>(leftWeight_ - rightWeight_);
    startRoutine(LerpCrossweight(currentAngle_, target, kTiltSeconds), "LerpCrossweight");
}

engine::Routine BalanceScale::LerpCrossweight(float from, float to, float seconds) {
    for (float e = 0; e < seconds; e += engine::Time::deltaTime()) {
        co_await engine::EndOfFrame{};
        SetBeam(from + std::clamp(e / seconds, 0.0f, 1.0f) * (to - from));
    }
    // The loop stops short of the full fraction, so the exact end angle is set here.
    SetBeam(to);
    currentAngle_ = to;
    const ScalePan* left = leviTas.get();
    const ScalePan* right = desniTas.get();
    // Equal loads are not enough: an empty scale also balances, at 0 against 0.
    if (left && right && left->Full() && right->Full() && leftWeight_ == rightWeight_) Finish();
}

void BalanceScale::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    invoke("Close", 1.0f);
}

std::string BalanceScale::Unsolvable() const {
    const ScalePan* left = leviTas.get();
    const ScalePan* right = desniTas.get();
    if (!left || !right) return "it lacks a pan";
    if (left->tasType != ScalePanSide::Levi || right->tasType != ScalePanSide::Desni)
        return "its pans are not one left (1) and one right (2)";
    for (const ScalePan* pan : {left, right})
        if (!pan->leftPos.get() || !pan->rightPos.get() || !pan->tasCentar.get())
            return "a pan lacks a place point or its centre";
    if (!borderCol.get()) return "it has no play area";
    if (!vagaPoluga.get()) return "it has no beam";
    std::vector<int> masses;
    for (const auto& w : allBlocks) {
        if (!w.get()) return "a weight is missing";
        masses.push_back(w->weight);
    }
    // Four different weights are needed to fill the places. Masses 10, 20, 15 and 15 pass, since
    // 10 + 20 = 15 + 15.
    const size_t n = masses.size();
    if (n < 4) return "it has fewer than four weights";
    // Some two weights against two others must balance.
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = 0; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    if (c != a && c != b && d != a && d != b && masses[a] + masses[b] == masses[c] + masses[d])
                        return {};
    return "no two weights balance two others";
}

} // namespace game

/*
 * Passes presses, holds and releases on to the switch and the knob. A press remembers which of the
 * two was hit, holds turn the knob, and a release flips the switch, forgets both and checks for
 * the finish. The knob's position flags persist between drags, so the two wheels can be set one
 * after the other.
 */
#include "game/puzzles/roomI/Room_I2_TherapyDeviceMinigame.h"

#include "engine/core/GameObject.h"

namespace game {

void Room_I2_TherapyDeviceMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    prekidacGore_ = o ? o->getComponent<Room_I2_TherapySwitch>() : nullptr;
    prekidacDole_ = o ? o->getComponent<Room_I2_TherapyKnob>() : nullptr;
}

void Room_I2_TherapyDeviceMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved()) return;
    if (Room_I2_TherapyKnob* knob = prekidacDole_.get()) knob->Rotate(screenPos);
}

void Room_I2_TherapyDeviceMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    // The release need not be a click or end on the switch; the press alone decides.
    if (Room_I2_TherapySwitch* flip = prekidacGore_.get()) flip->ChangePosition();
    prekidacGore_ = nullptr;
    prekidacDole_ = nullptr;
    CheckFinish();
}

void Room_I2_TherapyDeviceMinigame::CheckFinish() {
    const Room_I2_TherapyKnob* knob = donjiPrekidac.get();
    // `donjiPrekidac` is judged here, while Rotate goes to whichever knob was pressed.
    if (knob && knob->simbolLevoNaPoziciji && knob->simbolDesnoNaPoziciji) Finish();
}

void Room_I2_TherapyDeviceMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string Room_I2_TherapyDeviceMinigame::Unsolvable() const {
    const Room_I2_TherapyKnob* knob = donjiPrekidac.get();
    if (!knob) return "it has no knob";
    if (!knob->PrekidacDolePivot.get() || !knob->KazaljkaUSrediniPivot.get()) return "the knob lacks its pivot or needle";
    if (!knob->SimboliLevo.get() || !knob->SimboliDesno.get()) return "a symbol wheel is missing";
    if (!knob->prekidacGore.get()) return "the knob has no switch to drive the right wheel";
    // Equal limits are refused too, since Map divides by their difference.
    if (knob->maxKazaljkaAngle <= knob->minKazaljkaAngle)
        return "the needle's range " + std::to_string(knob->minKazaljkaAngle) + ".." +
               std::to_string(knob->maxKazaljkaAngle) + " is empty";
    return {};
}

} // namespace game

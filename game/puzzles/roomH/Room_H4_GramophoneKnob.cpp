/*
 * Turns the knob to follow the finger and, at a release, makes its angle into an entry and judges
 * the latest three. CheckPosition must run before CheckFinish, as it adds the entry and raises the
 * `counter` that CheckFinish reads.
 */
#include "game/puzzles/roomH/Room_H4_GramophoneKnob.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>

namespace game {

namespace {

void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}

} // namespace

float Room_H4_GramophoneKnob::Angle() const { return puzzle::zAngle(*gameObject()); }

void Room_H4_GramophoneKnob::Rotate(engine::Vec2 screenPos) {
    const engine::Vec3 w = puzzle::screenToWorld(screenPos);
    const engine::Vec3 c = transform().position();
    // A finger straight above the centre gives 90 degrees; with `offset` 90 the knob is set to 0.
    const float a = std::atan2(w.y - c.y, w.x - c.x) * puzzle::kDegreesPerRadian - static_cast<float>(offset);
    transform().setRotation(engine::Quat::euler(0, 0, a));
}

void Room_H4_GramophoneKnob::Enter(const char* colour, float snap, engine::GameObject* lamp) {
    transform().setEulerAngles({0, 0, snap});
    currentRotation = {0, 0, snap};
    current_.emplace_back(colour);
    if (lamp) lamp->setActive(true);
    ++counter;
}

void Room_H4_GramophoneKnob::CheckPosition() {
    // Each snap takes the angle out of the later windows: one colour a release.
    const float a = Angle();
    // Yellow's window crosses zero, so it takes two ranges: 350 and 10 both snap to 0.
    if (IsInRange(a, 345, 360) || IsInRange(a, 0, 15)) Enter(kYellow, 0, zelena1.get());
    else if (IsInRange(a, 40, 70)) Enter(kRed, 55, zelena3.get());
    else if (IsInRange(a, 295, 325)) Enter(kBlue, 310, zelena2.get());
}

void Room_H4_GramophoneKnob::CheckFinish() {
    // The list starts with three empty entries, so the first mark pushes one out; Enter adds at
    // most one a release, so one erase is enough.
    if (current_.size() > wanted_.size()) current_.erase(current_.begin());
    for (const std::string& entry : current_) engine::Log::info("Gramophone", "Current list = " + entry);
    if (!finished_ && current_ == wanted_) {
        finished_ = true;
        checkFinishEvent.raise();
    }
    if (counter == 3 && !finished_) {
        counter = 0;
        show(zelena1, false);
        show(zelena2, false);
        show(zelena3, false);
        current_.clear();
    }
}

} // namespace game

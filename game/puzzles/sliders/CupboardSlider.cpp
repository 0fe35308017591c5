/*
 * Judges whether a slider's marker lies close enough to its final mark, a missing one of the two
 * counting as off position.
 */
#include "game/puzzles/sliders/CupboardSlider.h"

#include "engine/core/Transform.h"

namespace game {

void CupboardSlider::CheckOnPosition() {
    const engine::GameObject* marker = FinishPos.get();
    const engine::GameObject* mark = slider_FinalPos.get();
    if (!marker || !mark) {
        isOnPosition = false;
        return;
    }
    const engine::Vec3 d = marker->transform().position() - mark->transform().position();
    // Squares spare the root; the limit itself is outside: an offset of (3, 4, 0) with tolerance 5
    // gives 25 < 25, so false.
    isOnPosition = d.x * d.x + d.y * d.y + d.z * d.z < tolerance * tolerance;
}

} // namespace game

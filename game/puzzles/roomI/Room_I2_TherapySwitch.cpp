/*
 * Flips one private flag and derives both pictures, `levo` and `desno` from it, so after a flip
 * they agree.
 */
#include "game/puzzles/roomI/Room_I2_TherapySwitch.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void Room_I2_TherapySwitch::ChangePosition() {
    changePos_ = !changePos_;
    if (engine::GameObject* left = kazaljkaLevo.get()) left->setActive(!changePos_);
    if (engine::GameObject* right = kazaljkaDesno.get()) right->setActive(changePos_);
    levo = !changePos_;
    desno = changePos_;
    puzzle::fire("pieceRelease");
}

} // namespace game

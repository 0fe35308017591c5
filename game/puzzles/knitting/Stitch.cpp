/*
 * Switches on a stitch's look in one yarn and leaves its other looks alone.
 */
#include "game/puzzles/knitting/Stitch.h"

namespace game {

void Stitch::SetActiveColor(int yarn) {
    if (yarn < 0 || static_cast<size_t>(yarn) >= boje.size()) return;
    if (engine::GameObject* look = boje[static_cast<size_t>(yarn)].get()) look->setActive(true);
}

} // namespace game

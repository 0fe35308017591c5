/*
 * Switches each digit picture by comparing its index with the number; empty handles are skipped.
 */
#include "game/puzzles/arrowbox/LetterCounter.h"

namespace game {

void LetterCounter::ActivateNumber(int number) {
    for (size_t k = 0; k < brojeviSprites.size(); ++k)
        if (engine::GameObject* o = brojeviSprites[k].get()) o->setActive(static_cast<int>(k) == number);
}

} // namespace game

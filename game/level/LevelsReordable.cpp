/*
 * Finds levels by position or by pointer, not by name; a level added twice is reported at its
 * first position.
 */
#include "game/level/LevelsReordable.h"

namespace game {

LevelsReordable::Level LevelsReordable::Get(int index) const {
    if (index < 0 || index >= Length()) return nullptr;
    return levels_[static_cast<size_t>(index)];
}

int LevelsReordable::IndexOf(const SingleLevel* level) const {
    for (size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].get() == level) return static_cast<int>(i);
    return -1;
}

} // namespace game

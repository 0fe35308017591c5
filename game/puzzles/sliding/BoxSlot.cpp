/*
 * Looks up by identity whether a tile may slide from the given slot into this one.
 */
#include "game/puzzles/sliding/BoxSlot.h"

#include <algorithm>

namespace game {

bool BoxSlot::canGoTo(const BoxSlot* slot) const {
    // Null is refused first, as it would otherwise match an empty handle in the list.
    return slot && std::any_of(whereCanGo.begin(), whereCanGo.end(),
                               [slot](const engine::Handle<BoxSlot>& h) { return h.get() == slot; });
}

} // namespace game

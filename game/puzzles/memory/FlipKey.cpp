/*
 * Finds a key's symbol by using `ID` as child index; a negative `ID` or missing parent gives null,
 * which `SetSymbolActive` ignores.
 */
#include "game/puzzles/memory/FlipKey.h"

namespace game {

engine::GameObject* FlipKey::symbol() const {
    const engine::GameObject* parent = symbolParent.get();
    return parent && ID >= 0 ? parent->child(static_cast<size_t>(ID)) : nullptr;
}

void FlipKey::SetSymbolActive(bool shown) {
    if (engine::GameObject* s = symbol()) s->setActive(shown);
}

} // namespace game

/*
 * Judges a piece by the slot index it holds and shows its selection through sprite and animator,
 * skipping whichever component it lacks.
 */
#include "game/puzzles/swap/TapSwapPiece.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace game {

bool TapSwapPiece::isOnPos() const { return std::find(solutions.begin(), solutions.end(), currentID) != solutions.end(); }

void TapSwapPiece::SetColorTo(engine::Color tint) {
    engine::SpriteRenderer* own = gameObject()->getComponent<engine::SpriteRenderer>();
    if (!own) return;
    // The own colour is read once, before the first tint, so tints never build up: red 0.8 under
    // tint 0.5 gives 0.4, and white then brings back 0.8.
    if (!ownColorRead_) {
        ownColor_ = own->color;
        ownColorRead_ = true;
    }
    own->color = {ownColor_.r * tint.r, ownColor_.g * tint.g, ownColor_.b * tint.b, ownColor_.a * tint.a};
}

engine::Color TapSwapPiece::color() const {
    const engine::SpriteRenderer* own = gameObject()->getComponent<engine::SpriteRenderer>();
    return own ? own->color : engine::Color{};
}

void TapSwapPiece::SetSelectedState(bool on) {
    engine::Animator* animator = gameObject()->getComponent<engine::Animator>();
    if (animator && animator->hasController()) animator->setBool("state", on);
}

} // namespace game

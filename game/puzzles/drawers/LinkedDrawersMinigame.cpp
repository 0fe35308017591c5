/*
 * Turns a tap into a flip of the drawer and its link, then tests whether any is still open; Finish
 * leads to OnFinish, which shuts off the colliders. Unsolvable plays out the taps on bit masks,
 * leaving the drawers untouched.
 */
#include "game/puzzles/drawers/LinkedDrawersMinigame.h"

#include "engine/physics/Collider2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cstdint>

namespace game {

void LinkedDrawersMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    LinkedDrawer* drawer = o ? o->getComponent<LinkedDrawer>() : nullptr;
    if (!drawer) return;
    drawer->ToggleDrawer();
    puzzle::fire("DrawerClickMG");
    CheckFinish();
}

void LinkedDrawersMinigame::CheckFinish() {
    if (puzzle::every(allDrawers, [](const LinkedDrawer& d) { return !d.opened; })) Finish();
}

void LinkedDrawersMinigame::OnFinish() {
    for (const auto& h : allDrawers)
        if (LinkedDrawer* d = h.get())
            if (auto* c = d->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void LinkedDrawersMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string LinkedDrawersMinigame::Unsolvable() const {
    if (allDrawers.empty()) return "it has no drawers";
    const size_t n = allDrawers.size();
    for (size_t k = 0; k < n; ++k)
        if (!allDrawers[k].get()) return "drawer " + std::to_string(k) + " is missing";
    if (n > 16) return {}; // too many to try every set of taps
    // Each set of taps of its own drawers, as bits of the drawers it leaves flipped.
    auto indexOf = [&](const LinkedDrawer* d) {
        for (size_t k = 0; k < n; ++k)
            if (allDrawers[k].get() == d) return static_cast<int>(k);
        return -1;
    };
    uint32_t open = 0;
    std::vector<uint32_t> flips(n);
    for (size_t k = 0; k < n; ++k) {
        const LinkedDrawer& d = *allDrawers[k];
        if (d.opened) open |= 1u << k;
        flips[k] = 1u << k;
        // XOR mirrors ToggleDrawer: a drawer linked to itself flips twice, so its bit cancels to
        // 0. A link to a drawer outside the list gives -1 and is left out.
        if (const int other = indexOf(d.otherDrawer.get()); other >= 0) flips[k] ^= 1u << other;
    }
    // Two taps on one drawer cancel and order does not matter, so trying each drawer tapped or not
    // covers everything. With two drawers linked to each other and only the first open, the state
    // is 1 or 2, never 0. The empty set accepts drawers that start closed.
    for (uint32_t taps = 0; taps < (1u << n); ++taps) {
        uint32_t state = open;
        for (size_t k = 0; k < n; ++k)
            if (taps & (1u << k)) state ^= flips[k];
        if (state == 0) return {};
    }
    return "no taps of its drawers close them all";
}

} // namespace game

/*
 * Switches one field between its looks by showing and hiding children by index, and sets the
 * collider along with them. Of these states, blue alone turns the collider on, so the picture
 * shown and the ability to be pressed change together.
 */
#include "game/puzzles/pathgrid/PathGridField.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

namespace {
constexpr size_t kGreen = 0, kBlue = 1, kRed = 2;
}

void PathGridField::show(size_t child, bool shown) {
    if (engine::GameObject* picture = gameObject()->child(child)) picture->setActive(shown);
}

void PathGridField::take(bool on) {
    if (auto* c = gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(on);
}

void PathGridField::DisableOthers() {
    show(kGreen, false);
    show(kBlue, false);
    show(kRed, false);
    take(false);
}

// Leaves the red picture as it is; a field that shows red needs DisableOthers() first, as
// ResetAllParts() does.
void PathGridField::EnableBluePart() {
    show(kGreen, false);
    show(kBlue, true);
    take(true);
}

void PathGridField::EnableGreenPart() {
    show(kGreen, true);
    show(kBlue, false);
    take(false);
}

void PathGridField::EnableRedPart() {
    show(kGreen, false);
    show(kBlue, false);
    show(kRed, true);
    take(false);
}

// Touches just the picture; the collider keeps its state.
void PathGridField::DisableBluePart() { show(kBlue, false); }

void PathGridField::DisableRedPart() { show(kRed, false); }

bool PathGridField::wellFormed() const {
    return gameObject()->childCount() >= 3 && gameObject()->getComponent<engine::Collider2D>();
}

} // namespace game

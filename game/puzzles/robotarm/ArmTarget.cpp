/*
 * Tells whether this object is near its target and shows the matching response. The target is
 * tested before the decoys, so it wins where both are in reach.
 */
#include "game/puzzles/robotarm/ArmTarget.h"

#include "engine/core/Transform.h"

namespace game {

namespace {
// An unset object counts as not near, and a distance equal to the threshold is already too far.
bool near(const engine::GameObject& a, const engine::GameObject* b) {
    return b && (a.transform().position() - b->transform().position()).length() < ArmTarget::proximityThreshold;
}
} // namespace

bool ArmTarget::Reaches() const { return near(*gameObject(), target.get()); }

void ArmTarget::Show(bool positive, bool negative) {
    if (engine::GameObject* p = positiveResponse.get()) p->setActive(positive);
    if (engine::GameObject* n = negativeResponse.get()) n->setActive(negative);
}

bool ArmTarget::IsOnPosition() {
    if (Reaches()) {
        Show(true, false);
        return true;
    }
    for (const auto& decoy : fakeTargets)
        if (near(*gameObject(), decoy.get())) {
            Show(false, true);
            return false;
        }
    // Near neither the target nor a decoy, both responses are hidden, which clears the one left by
    // an earlier check.
    Show(false, false);
    return false;
}

} // namespace game

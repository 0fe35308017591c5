/*
 * Passes one fixed animation name to the spine actions its handle yields, if any.
 */
#include "game/ui/presentation/FixSpineHandAnim.h"

#include "game/ui/presentation/CustomSpineActions.h"

namespace game {

void FixSpineHandAnim::PlayHandAnim() {
    if (CustomSpineActions* s = spine.get()) s->PlayAnimation(kTapAnimation);
}

} // namespace game

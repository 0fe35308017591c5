/*
 * Reports a press only on a release that is a click.
 */
#include "game/room/mechanics/CounterClickObject.h"

namespace game {

void CounterClickObject::OnRelese(engine::Vec2, bool isClick) {
    if (isClick) TryIncriseCounter();
}

} // namespace game

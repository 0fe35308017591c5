#pragma once
// A plain clickable on a tappable part of a drop area. Its click is the
// clickable's, so a tap that is a good drop onto a drop spot on the same
// object is not a click.

#include "game/room/ClickableObject.h"

namespace game {

class DropSpotClickableObject : public ClickableObject {};

} // namespace game

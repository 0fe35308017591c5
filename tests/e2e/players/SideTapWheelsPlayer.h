#pragma once
// The scroll-wheel locks whose wheels step the way of the side they are
// tapped on: each wheel is stepped the shorter way round to its finish face,
// by its step button on that side where it has one, else by tapping the
// neighbouring face that sits on that side.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

void playSideTapWheels(Client& client, const Json& lock);

} // namespace e2e

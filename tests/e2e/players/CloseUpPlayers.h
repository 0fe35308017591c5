#pragma once
// The registry of close-up players, one table: looked up by explicit name, or
// by the controller type a close-up's package object carries, which gives the
// player named after that type.
#include "e2e/players/CloseUpPlayer.h"

#include <span>
#include <string_view>

namespace e2e {

// Every player, the type's own players before the variants.
std::span<const CloseUpPlayer> closeUpPlayers();

// The player named `name`, or none.
const CloseUpPlayer* playerNamed(std::string_view name);

// The first player named after a type that `object` carries, or none.
const CloseUpPlayer* playerFor(const Json& object);

} // namespace e2e

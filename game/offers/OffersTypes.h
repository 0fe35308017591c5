#pragma once

namespace game {

// Registers the remote-configured offers' components and records.
void registerOffersTypes();

} // namespace game

#pragma once
// Registers the live-ops template components and records with the fields
// data may set and the methods buttons may call.

namespace game {

void registerTemplatesTypes();

} // namespace game

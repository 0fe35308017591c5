#pragma once
// Registers the colour-line board's components with the type registry.

namespace game {

void registerColourLinesTypes();

} // namespace game

#pragma once
// Registers the knitting, its balls and its stitches.

namespace game {

void registerKnittingTypes();

} // namespace game

#pragma once
// Registers the clue device design's types.

namespace game {
void registerClueTypes();
}

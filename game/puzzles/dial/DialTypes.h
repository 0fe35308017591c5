#pragma once
// Registers the target-angle dial design's types.

namespace game {
void registerDialTypes();
}

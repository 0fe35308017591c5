#pragma once
// Registers the timing game design's types.

namespace game {
void registerTimingTypes();
}

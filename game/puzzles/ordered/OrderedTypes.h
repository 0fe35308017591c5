#pragma once
// Registers the ordered-presses design's types.

namespace game {
void registerOrderedTypes();
}

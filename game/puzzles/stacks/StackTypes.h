#pragma once
// Registers the stacked blocks' types.

namespace game {
void registerStackTypes();
}

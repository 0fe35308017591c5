#pragma once
// Registers the path sliders' types.

namespace game {
void registerPathTypes();
}

#pragma once
// Registers the balance scale's types.

namespace game {
void registerScaleTypes();
}

#pragma once
// Registers the linked drawers' and the dice's types.

namespace game {
void registerDrawerTypes();
}

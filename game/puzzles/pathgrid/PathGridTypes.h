#pragma once
// Registers the path memory grid's types.

namespace game {
void registerPathGridTypes();
}

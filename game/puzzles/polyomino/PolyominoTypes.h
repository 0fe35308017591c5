#pragma once
// Registers the polyomino board's types.

namespace game {
void registerPolyominoTypes();
}

#pragma once
// Registers the drag puzzles' component types (drag-to-slot, nearest-point
// board, sliding board) with the type registry.

namespace game {

void registerDragPuzzleTypes();

} // namespace game

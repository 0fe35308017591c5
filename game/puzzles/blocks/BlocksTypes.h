#pragma once
// Registers the sliding blocks and their board.

namespace game {

void registerBlocksTypes();

} // namespace game

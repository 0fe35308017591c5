#pragma once
// Registers the leaderboard's rows, spacers, bubbles, dialog and level-done
// panel with the fields data may set and the methods buttons may call.

namespace game {

void registerLeaderboardTypes();

} // namespace game

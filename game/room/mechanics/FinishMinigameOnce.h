#pragma once
// The end of a room puzzle: the first call sets `finished` and finishes the
// current mini-game through the hub (logged under `tag` when there is none);
// later calls do nothing.

#include <string_view>

namespace game {

void FinishMinigameOnce(bool& finished, std::string_view tag);

} // namespace game

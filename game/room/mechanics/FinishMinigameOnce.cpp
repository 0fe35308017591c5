#include "game/room/mechanics/FinishMinigameOnce.h"

#include "engine/log/Log.h"
#include "game/level/minigame/MinigameController.h"

namespace game {

void FinishMinigameOnce(bool& finished, std::string_view tag) {
    if (finished) return;
    finished = true;
    if (MinigameController* hub = MinigameController::instance.get()) hub->Finish();
    else engine::Log::error(tag, "finished without a mini-game hub; the room is not told");
}

} // namespace game

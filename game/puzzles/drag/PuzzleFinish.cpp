/*
 * Reports a puzzle's solve to the hub once, or keeps it pending until the owner is the current
 * mini-game. Skips take the same path, and `poll` retries a pending solve.
 */
#include "game/puzzles/drag/PuzzleFinish.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/level/minigame/MinigameController.h"

namespace game {

void PuzzleFinish::request(MiniGameInputController& owner) {
    if (done_) return;
    MinigameController* hub = MinigameController::instance.get();
    if (hub && !hub->IsControllerOfCurrent(&owner)) {
        pending_ = true;
        return;
    }
    // Set before calling the hub, so a request made during `Finish` returns at once. Without a hub
    // it is also set, and the error is logged once.
    done_ = true;
    pending_ = false;
    engine::Log::info(owner.ActualMiniGameID(), "Finished!");
    if (hub) hub->Finish();
    else engine::Log::error(owner.ActualMiniGameID(), "solved without a mini-game hub; the room is not told");
}

void PuzzleFinish::poll(MiniGameInputController& owner) {
    if (!pending_) return;
    MinigameController* hub = MinigameController::instance.get();
    if (hub && hub->IsControllerOfCurrent(&owner)) request(owner);
}

void PuzzleFinish::skip(MiniGameInputController& owner, engine::GameObject* playable, engine::GameObject* solved) {
    if (done_) return;
    // The pictures change at once, even if the finish itself has to wait; after a finish, a skip
    // leaves them alone.
    if (playable) playable->setActive(false);
    if (solved) solved->setActive(true);
    request(owner);
}

void PuzzleFinish::reportUnsolvable(const MiniGameInputController& owner, const std::string& why) {
    if (why.empty()) return;
    engine::Log::error(owner.ActualMiniGameID(), owner.gameObject()->name() + ": cannot be solved, only skipped: " + why);
}

} // namespace game

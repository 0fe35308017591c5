#include "game/room/mechanics/FinishMinigameOnce.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/level/minigame/MinigameController.h"


namespace game {

namespace {

std::string tagOf(const MiniGameInputController& owner) {
    if (!owner.ActualMiniGameID().empty()) return owner.ActualMiniGameID();
    return owner.gameObject() ? owner.gameObject()->name() : std::string("mini-game");
}

// Whether the hub may be told now: the owner's own mini-game is the open one
// (or, for an owner below none, some mini-game is open).
bool open(const MinigameController& hub, const MiniGameInputController& owner) {
    return owner.OwningMinigame() ? hub.IsControllerOfCurrent(&owner) : hub.IsMiniGameOpened();
}

} // namespace

void FinishMinigameOnce::request(MiniGameInputController& owner, const std::function<void()>& before) {
    if (done_) return;
    MinigameController* hub = MinigameController::instance.get();
    if (!hub) {
        if (!held_) engine::Log::error(tagOf(owner), "solved without a mini-game hub; the room is not told");
        held_ = true;
        return;
    }
    if (!open(*hub, owner)) {
        held_ = true; // the hub would drop it now
        return;
    }
    done_ = true;
    held_ = false;
    if (before) before();
    engine::Log::info(tagOf(owner), line_);
    hub->Finish();
}

void FinishMinigameOnce::poll(MiniGameInputController& owner, const std::function<void()>& before) {
    if (!held_) return;
    const MinigameController* hub = MinigameController::instance.get();
    if (hub && open(*hub, owner)) request(owner, before);
}

} // namespace game

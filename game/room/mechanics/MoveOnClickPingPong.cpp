/*
 * Moves the object between pos1 and pos2 and remembers which end it is at. Taps and the two public
 * methods all go through StartMove; only taps are refused while startedMove_ is set, so the
 * methods can replace a move in progress.
 */
#include "game/room/mechanics/MoveOnClickPingPong.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/room/mechanics/LinearLocalMove.h"
#include "game/room/mechanics/RaiseReaction.h"


namespace game {

namespace {
constexpr const char* kTag = "MoveOnClick_PingPong";
} // namespace

void MoveOnClickPingPong::awake() {
    coll_ = gameObject()->getComponent<engine::Collider2D>();
    if (!coll_) engine::Log::warning(kTag, gameObject()->name() + " has no 2D collider");
    objectOnStartPos_ = true;
}

void MoveOnClickPingPong::start() {
    if (speed >= kMinSeconds) return;
    engine::Log::warning(kTag, gameObject()->name() + ": speed " + std::to_string(speed) + " s raised to " +
                                   std::to_string(kMinSeconds) + " s");
    speed = kMinSeconds;
}

void MoveOnClickPingPong::InteractableClicked(engine::Vec3 mousePos) {
    ClickableObject::InteractableClicked(mousePos);
    if (startedMove_) return;
    RaiseReaction("piecePress", CompletionType::Normal, kTag);
    StartMove(objectOnStartPos_);
}

void MoveOnClickPingPong::MoveToEndPos() { StartMove(true); }
void MoveOnClickPingPong::MoveToStartPos() { StartMove(false); }

void MoveOnClickPingPong::StartMove(bool toEnd) {
    // A stopped move never reaches its last lines, so the new one takes over turning the collider
    // back on and clearing startedMove_.
    stopAllRoutines();
    startedMove_ = true;
    // Each move begins at the opposite end, not at the present position, so an object caught
    // halfway jumps there first.
    startRoutine(toEnd ? Move(pos1, pos2, true) : Move(pos2, pos1, false));
}

engine::Routine MoveOnClickPingPong::Move(engine::Vec3 from, engine::Vec3 to, bool toEnd) {
    if (engine::Collider2D* c = coll_.get()) c->setEnabled(false);
    co_await LinearLocalMove(gameObject(), from, to, speed);
    // Changed only on arrival, so during a move AtStart() still gives the end last reached.
    objectOnStartPos_ = !toEnd;
    if (engine::Collider2D* c = coll_.get()) c->setEnabled(true);
    startedMove_ = false;
}

} // namespace game

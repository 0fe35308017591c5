/*
 * Gives the press hooks empty defaults, so a derived kind overrides only those it needs, and
 * passes a press to the controller with its own game object as the target to match.
 */
#include "game/room/mechanics/CounterObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/room/mechanics/CounterController.h"

namespace game {

void CounterObject::OnPressed(engine::Vec2) {}
void CounterObject::OnHolding(engine::Vec2) {}
void CounterObject::OnRelese(engine::Vec2, bool) {}
void CounterObject::Reset() {}
void CounterObject::Finish() {}

bool CounterObject::TryIncriseCounter() {
    CounterController* controller = counterController.get();
    if (!controller) {
        engine::Log::warning("CounterObject", gameObject()->name() + " has no counter; the press is lost");
        return false;
    }
    return controller->IncriseCounter(gameObject());
}

} // namespace game

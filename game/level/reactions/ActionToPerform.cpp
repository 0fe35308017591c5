/*
 * PerformAction picks the work by kind, and PerformSend looks its target up by name at each call.
 */
#include "game/level/reactions/ActionToPerform.h"

#include "engine/core/PersistentCall.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace game {

void ActionToPerform::SendMessageToPerform::PerformSend() const {
    engine::World* world = engine::World::current();
    // No current world, an empty name or no match gives a null target, and the message is dropped
    // without a log.
    if (engine::GameObject* target = world && !objectToSendTo.empty() ? world->findByName(objectToSendTo) : nullptr)
        engine::sendDataMessage(*target, messageToSend);
}

void ActionToPerform::PerformAction() const {
    switch (type) {
    case ActionToPerformTypes::SendMessage: messageToPerform.PerformSend(); return;
    // Listed kinds return here, so just a number outside the enum, such as 9, reaches the error
    // below.
    case ActionToPerformTypes::Toggle:
    case ActionToPerformTypes::Animation:
    case ActionToPerformTypes::Event:
    case ActionToPerformTypes::Sound:
    case ActionToPerformTypes::BlockClick:
    case ActionToPerformTypes::CustomAction:
    case ActionToPerformTypes::CustomAnimation: return;
    }
    engine::Log::error("ActionToPerform", "action kind " + std::to_string(static_cast<int>(type)) + " does not exist");
}

} // namespace game

#pragma once
// A scene-wide relay: InvokeMultiEvent hands an object name to every
// listener of multiEvent.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

class MultiEventController : public engine::Behaviour {
public:
    using MyMultiEvent = engine::Event<std::string>;
    static inline engine::Handle<MultiEventController>& instance = roomStatics.multiEventController;

    MyMultiEvent multiEvent;

    MultiEventController() { instance = this; }
    void awake() override { instance = this; }
    void onDestroy() override;
    void InvokeMultiEvent(std::string objectName) { multiEvent.raise(objectName); }
};

} // namespace game

#pragma once
// A scene-wide relay: InvokeMultiEvent hands an object name to every
// listener of multiEvent, those code adds and the calls authored in data.

#include "game/room/RoomStatics.h"
#include "game/room/mechanics/MyMultiEvent.h"

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class MultiEventController : public engine::Behaviour {
public:
    static inline engine::Handle<MultiEventController>& instance = roomStatics.multiEventController;

    MyMultiEvent multiEvent;

    MultiEventController() { instance = this; }
    void awake() override { instance = this; }
    void onDestroy() override;
    void InvokeMultiEvent(std::string objectName) { multiEvent.raise(objectName); }
};

} // namespace game

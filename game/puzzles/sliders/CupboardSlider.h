#pragma once
// One slider of the cupboard: it moves only along its local y; `FinishPos`
// is the marker that moves with it and `slider_FinalPos` the mark it must
// meet. `isOnPosition` is the result of its last test, made when the player
// lets it go: true when the marker stands within `tolerance` of the mark.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class CupboardSlider : public engine::Behaviour {
public:
    int ID = 0;
    engine::Handle<engine::GameObject> slider_FinalPos;
    engine::Handle<engine::GameObject> FinishPos;
    bool isOnPosition = false;
    float tolerance = 0.2f;

    void CheckOnPosition();
};

} // namespace game

#pragma once
// Room O1's wife: her animation continues ("WifeSpineContinue") at every
// SetWife once the soup was done while she was not shown yet, in whichever
// order the two scene events come; soup done after she is shown fires
// nothing.

#include "engine/core/Behaviour.h"

namespace game {

class Room_O1_WifeAnimationGate : public engine::Behaviour {
public:
    bool wifeEnabled = false;
    bool whenAppearWifeDoSpine = false;

    void SetSoupCompleted();
    void SetWife();
};

} // namespace game

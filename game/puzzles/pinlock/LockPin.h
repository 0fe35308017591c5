#pragma once
// One pin of the pin lock: `index` is its number in the code; it is up when
// its local y is above 1.8, and is raised to local y 1.9 or lowered to 1.16.

#include "engine/core/Behaviour.h"

namespace game {

class LockPin : public engine::Behaviour {
public:
    static constexpr float kUpAbove = 1.8f, kRaisedY = 1.9f, kLoweredY = 1.16f;

    int index = 0;
    bool up = false;

    int LockerIndex() const { return index; }
    bool IsUp();
    void MoveUp(bool jump);
};

} // namespace game

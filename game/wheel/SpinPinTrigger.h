#pragma once
// The wheel's pointer: clicks (sound Wheel_Arrow_Click) each time a peg of
// the rim passes it. The rim carries `pegs` pegs at equal spacing from the
// wheel's zero angle; a peg passes when the spinning wheel's angle crosses
// into the next peg's span.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class SpinTheWheelDialog;

class SpinPinTrigger : public engine::Behaviour {
public:
    engine::Handle<SpinTheWheelDialog> wheel;
    int pegs = 8;
    int clicks = 0; // pegs passed since start

    void update() override;
    void PinTriggered();
    // The span of the rim under the pointer at `angle` degrees, 0..pegs-1.
    int PegSpanAt(float angle) const;

private:
    int lastSpan_ = -1;
};

} // namespace game

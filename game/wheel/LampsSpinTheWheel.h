#pragma once
// The wheel's rim lamps: the children of its object, each with child images
// of which one shows at a time (image 0 off, image 2 lit). 0.5 s after it
// starts, and every 0.7 s from then on, the rim switches between the
// even-numbered lamps lit (the odd ones off) and all lamps off, beginning
// with the lit pattern.

#include "engine/core/Behaviour.h"

namespace game {

class LampsSpinTheWheel : public engine::Behaviour {
public:
    static constexpr int kLamps = 31;
    static constexpr float kFirstBlink = 0.5f;
    static constexpr float kBlinkPeriod = 0.7f;

    bool lit = false; // the pattern shown last

    void start() override;
    void Blink();
    // Even lamps lit (image 2) and odd ones off, or every lamp off (image 0).
    void ShowPattern(bool evenLit);
};

} // namespace game

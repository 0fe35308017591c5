#pragma once
// A countdown label of the running pack: while enabled it writes, every
// second and once at once, the time left of the first running pack among
// standard, starter and temporary to the text on its own object; with no
// pack running it hides its parent object.

#include "engine/core/Behaviour.h"

namespace game {

class SpecialOfferTimer : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
    void TimerTick();
};

} // namespace game

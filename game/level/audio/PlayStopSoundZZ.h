#pragma once
// A close-up's own sound: each time the component is enabled it plays its
// sound `delay` seconds later (a delayed call by name), and each time it is
// disabled it stops the sound and drops a start still waiting, so a hidden
// close-up never starts its sound afterwards.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class PlayStopSoundZZ : public engine::Behaviour {
public:
    std::string soundIDZZ = "ButtonLocked"; // a SoundItem name
    bool loopSound = false;
    float soundVolume = 1;
    float delay = 0;

    void onEnable() override;
    void onDisable() override;
    void PlaySound();
};

} // namespace game

#pragma once
// Where sound is heard from: 3D sources fall off with their distance to
// the enabled listener's world position (the last one enabled wins). Also
// the global pause and volume of all audio in the current frame loop.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

    static void setPause(bool paused);
    static bool pause();
    static void setVolume(float volume); // 0..1
    static float volume();
};

} // namespace engine

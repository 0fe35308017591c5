#pragma once
// Sounds that animation clips ask for by id from their events: each
// operation takes the first entry of animSounds with that id and, after the
// entry's delay (scaled time, a routine of this component, so it ends when
// the object is deactivated), plays, stops or fades its sound through the
// sound manager. An id with no entry logs "anim sound not found".

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class AnimationSounds : public engine::Behaviour {
public:
    struct AnimSound {
        std::string animSoundID;
        std::string soundItem = "ButtonArrow"; // a SoundItem name
        float soundVolume = 1;
        float delay = 0;
        float fadeLength = 0;
        bool loopSound = false;
    };

    std::vector<AnimSound> animSounds;

    void PlaySound(std::string id);
    void StopSound(std::string id);
    void FadeInSound(std::string id);
    void FadeOutSound(std::string id);

private:
    enum class Action { Play, Stop, FadeIn, FadeOut };
    void Start(const std::string& id, Action action);
    static engine::Routine After(AnimSound sound, Action action);
};

} // namespace game

#pragma once
// The sound settings of one reaction response, as the sound manager plays
// and stops them: which sound, loop and volume, where to start, whether to
// stop every other sound first, and the optional fade-in, delayed fade-out
// or delayed stop.

#include <string>

namespace game {

struct ReactionSound {
    std::string soundItem;         // a SoundItem name
    float soundVolume = 1;
    bool loopSound = false;
    float startSoundFromFrame = 0; // start position, seconds
    bool stopOtherSounds = false;
    bool fadeInSound = false;
    float fadeInSoundLength = 0;
    bool fadeOutSound = false;
    float fadeOutSoundLength = 0;
    float fadeOutSoundAfter = 0;
    float disableSoundAfter = 0;   // stop after this many seconds when above 0
};

} // namespace game

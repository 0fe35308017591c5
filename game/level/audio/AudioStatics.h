#pragma once
// The room audio's process-wide values: the sound and music switches, the
// mixer chooser's instance and the names of the sounds the sound manager
// started. Main thread only; resetGameState puts each back to the value
// written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <string>
#include <vector>

namespace game {

class MixerController;

struct AudioStatics {
    bool soundOn = true;
    bool musicOn = true;
    engine::Handle<MixerController> mixerController;
    std::vector<std::string> playedSounds; // SoundManager::PlayedSounds

    bool operator==(const AudioStatics&) const = default;
};

inline StateOwner<AudioStatics> audioStatics{"audio"};

} // namespace game

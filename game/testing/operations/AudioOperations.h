#pragma once
// What the game's sound manager played, for a driver that checks a reaction
// was heard: GetPlayedSounds names the sounds started since the last
// ClearPlayedSounds (the newest last kPlayedSoundsKept of them, oldest
// first), separated by commas.

#include "game/testing/methods/MethodResult.h"

namespace game::testing {

class AudioOperations {
public:
    static MethodResult GetPlayedSounds();
    static MethodResult ClearPlayedSounds();
};

} // namespace game::testing

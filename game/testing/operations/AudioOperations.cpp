/*
 * Gives the driver the sound manager's list of played sounds as one comma-separated text, and
 * clears that list on request.
 */
#include "game/testing/operations/AudioOperations.h"

#include "game/level/audio/SoundManager.h"

#include <string>

namespace game::testing {

MethodResult AudioOperations::GetPlayedSounds() {
    std::string names;
    // With no sounds the data is empty, yet present.
    for (const std::string& name : SoundManager::PlayedSounds()) names += (names.empty() ? "" : ",") + name;
    return MethodResult::value(names);
}

MethodResult AudioOperations::ClearPlayedSounds() {
    SoundManager::ClearPlayedSounds();
    return MethodResult::none();
}

} // namespace game::testing

/*
 * Checks the vibration switch at each call, then hands the device a pattern's name.
 */
#include "game/ui/VibrationController.h"

#include "platform/Services.h"

#include <string>

namespace game {

void VibrationController::Play(std::string_view pattern) {
    if (vibrationOn) platform::services().device->playHaptic(std::string(pattern));
}

} // namespace game

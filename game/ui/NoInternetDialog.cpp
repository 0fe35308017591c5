/*
 * The button handler goes through the platform's device service and does nothing when no device is
 * installed; a thrown std::exception ends up in the log.
 */
#include "game/ui/NoInternetDialog.h"

#include "engine/log/Log.h"
#include "platform/Services.h"

#include <exception>

namespace game {

void NoInternetDialog::ConnectButton() {
    try {
        if (auto device = platform::services().device) device->openSettings(platform::SettingsScreen::AppDetails);
    } catch (const std::exception& e) {
        engine::Log::error("NoInternetDialog", std::string("app settings not opened: ") + e.what());
    }
}

} // namespace game

/*
 * Puts the running version code into the shared startup state and, on a first run, into the
 * settings store as well. CURRENT_VERSION holds that code only once awake() has run, while the
 * start-version queries read the store on each call.
 */
#include "game/startup/VersionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "platform/Services.h"

#include <charconv>

namespace game {

void VersionController::awake() {
    CURRENT_VERSION = GetCurrentVersion();
    engine::SettingsStore& store = settingsStore();
    // Written only when the key is absent: an update from 12 to 15 leaves 12 stored and does not
    // set FIRST_ENTER.
    if (!store.hasKey(kStartVersionKey)) {
        FIRST_ENTER = true;
        store.setString(kStartVersionKey, CURRENT_VERSION);
    }
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

std::string VersionController::GetCurrentVersion() { return std::to_string(platform::services().device->appVersion().code); }

std::string VersionController::GetCurrentVersionName() { return platform::services().device->appVersion().name; }

int VersionController::GetStartVersion() {
    const std::string text = settingsStore().getString(kStartVersionKey, "");
    int version = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
    // from_chars stops at the first non-digit, so the end check is what rejects "12a" instead of
    // returning 12.
    if (ec != std::errc() || end != text.data() + text.size()) {
        if (!text.empty()) engine::Log::error("VersionController", "start version is not a number: " + text);
        return 0;
    }
    return version;
}

bool VersionController::IsLatestVersion() { return CURRENT_VERSION == settingsStore().getString(kStartVersionKey, ""); }

} // namespace game

/*
 * Writes the platform's version name and code into the label once at start; a code of zero or less
 * shows kUnread instead.
 */
#include "game/startup/ShowAppVersion.h"

#include "engine/ui/UiText.h"
#include "platform/Services.h"

namespace game {

void ShowAppVersion::start() {
    engine::UiText* text = versionTextUI.get();
    if (!text) return;
    const platform::AppVersion version = platform::services().device->appVersion();
    const std::string code = version.code > 0 ? std::to_string(version.code) : kUnread;
    text->text = version.name + " (" + code + ")";
}

} // namespace game

#pragma once
// The unprompted offer to download the remaining rooms (dialog 88), shown
// by the loading panel once per install and by the main menu at most once
// a day. Its download runs in the background; offline it opens the
// download wall in download-all mode instead. Closing it after the loading
// panel opened it lets the panel finish hiding.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UiText;
}

namespace game {

class AskDownloadDialog : public engine::Behaviour {
public:
    static inline bool& fromMainMenu = startupStatics.askFromMainMenu;

    engine::Handle<engine::UiText> levelCountText; // "#" for the count of rooms on the device
    std::string levelCountTemplate;

    void onEnable() override;
    void onDisable() override;
    void RefreshLevelCount();
    void OnDownloadClick();
};

} // namespace game

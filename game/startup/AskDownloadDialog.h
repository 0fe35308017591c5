#pragma once
// The unprompted offer to download the remaining rooms (dialog 88), shown
// by the loading panel once per install and by the main menu at most once
// a day (the level packs' ask rules; the menu asks when shown, or at the
// first pack-state answer when the states are not known yet). Its download runs in the background; offline it opens the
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
    static inline bool& mainMenuAskPending = startupStatics.mainMenuAskPending;

    // The loading panel about to hide: true when it showed the dialog instead.
    static bool AskInLevel();
    static void MainMenuEnabled();
    static void MainMenuDisabled() { mainMenuAskPending = false; }
    // The pack states answered: the main menu's waiting ask runs.
    static void StatesChecked();

    engine::Handle<engine::UiText> levelCountText; // "#" for the count of rooms on the device
    std::string levelCountTemplate;

    void onEnable() override;
    void onDisable() override;
    void RefreshLevelCount();
    void OnDownloadClick();
};

} // namespace game

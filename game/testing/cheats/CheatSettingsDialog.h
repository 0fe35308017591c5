#pragma once
// The testers' cheat dialog: switches kept in memory that force download-wall
// panels and level-load failures (the last two also set LevelManager's test
// switches), the analytics switch, currencies, unlocking every level, and
// two stored keys that only change the captions. Without cheat access
// (CheatAccess) it hides its object when it wakes and every handler is
// refused (logged; the bool ones return false). When enabled it shows the
// captions on its labels, sets its toggles from the switches without firing
// them and only then listens to them; when disabled it stops listening.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "game/startup/DownloadWallTestSwitches.h"

#include <functional>
#include <string>
#include <vector>


namespace game::testing {

// The download-wall switches are those of DownloadWallTestSwitches.
class CheatSettingsDialog : public DownloadWallTestSwitches {
public:
    bool testErrorHitTheWall = false;
    bool testErrorLevelFailToLoad = false;
    bool enabledFirebaseAnalytics = false;
    std::string adsButtonCaption;
    std::string cacheButtonCaption;
    engine::Handle<engine::UiText> testButtonAdsTxt;
    engine::Handle<engine::UiText> testButtonAdsCacheTxt;
    engine::Handle<engine::Toggle> toggleTestDownload, toggleTestNotEnoughSpace, toggleTestUpdateAvailable,
        toggleTestPlayStoreNotFound, toggleTestAccessDenied, toggleTestApiNotAvailable, toggleTestPackUnavailable,
        toggleTestGameNotAvailable, toggleTestHitTheWall, toggleTestLevelFailedToLoad, toggleFirebaseAnalytics;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Sets one download-wall switch by its field name; false for another name.
    bool ToggleSwitch(const std::string& flag, bool on);
    bool ToggleTestErrorHitTheWall(bool on);
    bool ToggleTestErrorLevelFailToLoad(bool on);
    bool ToggleFirebaseAnalytics(bool on);
    void AddSkipsAndHints();
    void UnlockAllLevels();
    // Opens a test level (the level list's "testLevels") by name; false when
    // refused or when there is no such level.
    bool OpenTestLevel(const std::string& levelName);
    // The button's form of OpenTestLevel.
    void OpenTestLevelClick(std::string levelName) { (void)OpenTestLevel(levelName); }
    void ChangeAdsTypeClick();
    void ChangeCacheClick();

private:
    struct Listened {
        engine::Handle<engine::Toggle> toggle;
        engine::EventConnection connection;
    };
    bool allowed(const char* what) const;
    void flipKey(const char* key);
    void listen(engine::Handle<engine::Toggle>& toggle, bool value, std::function<void(bool)> handler);
    std::vector<Listened> listened_;
};

} // namespace game::testing

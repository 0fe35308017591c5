#pragma once
// The testers' cheat dialog: switches kept in memory that force download-wall
// panels and level-load failures (the last two also set LevelManager's test
// switches), the analytics switch, currencies, unlocking every level, and
// two stored keys that only change the captions. Without cheat access
// (CheatAccess) it hides its object when it wakes and every handler is
// refused (returns false).

#include "game/startup/DownloadWallTestSwitches.h"

#include <string>

namespace game::testing {

// The download-wall switches are those of DownloadWallTestSwitches.
class CheatSettingsDialog : public DownloadWallTestSwitches {
public:
    bool testErrorHitTheWall = false;
    bool testErrorLevelFailToLoad = false;
    bool enabledFirebaseAnalytics = false;
    std::string adsButtonCaption;
    std::string cacheButtonCaption;

    void awake() override;
    void onEnable() override;

    // Sets one download-wall switch by its field name; false for another name.
    bool ToggleSwitch(const std::string& flag, bool on);
    bool ToggleTestErrorHitTheWall(bool on);
    bool ToggleTestErrorLevelFailToLoad(bool on);
    bool ToggleFirebaseAnalytics(bool on);
    bool AddSkipsAndHints();
    bool UnlockAllLevels();
    // Opens a test level (the level list's "testLevels") by name; false when
    // refused or when there is no such level.
    bool OpenTestLevel(const std::string& levelName);
    bool ChangeAdsTypeClick();
    bool ChangeCacheClick();

private:
    bool allowed(const char* what) const;
    bool flipKey(const char* key);
};

} // namespace game::testing

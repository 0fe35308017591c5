#pragma once
// Switches that force a panel of the download wall (LevelFailedToLoadNewDialog)
// whatever the packs report: the testers' cheat dialog derives from this and
// flips them, and the wall reads them through its `cheatSettingsDialog`.
// All off by default.

#include "engine/core/Behaviour.h"

namespace game {

class DownloadWallTestSwitches : public engine::Behaviour {
public:
    bool testDownload = false;
    bool testNotEnoughSpace = false;
    bool testUpdateAvailable = false;
    bool testPlayStoreNotFound = false;
    bool testAccessDenied = false;
    bool testApiNotAvailable = false;
    bool testPackUnavailable = false;
    bool testGameNotAvailable = false;
};

} // namespace game

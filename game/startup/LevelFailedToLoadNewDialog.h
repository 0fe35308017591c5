#pragma once
// The download wall (dialog 75): shown when the player wants a room whose
// pack is not on the device, or an update first. Each time it is shown it
// asks for the states of the packs it needs (the next missing pack, or all
// in download-all mode) and shows one panel: the offer with the size, the
// running-download indicator (re-checked every 3 s until the pack is
// there, then it closes), its own download's progress, or one error panel
// with its way out. Opened with the needed rooms already on the device it
// says the room could not be loaded (the other-problem panel). Its own download restarts by itself when its progress
// stands still for more than 20 s; a download in which a pack failed falls
// back to the error panels. The back button closes it unless a progress
// panel shows. The panels' buttons call the operations below.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/content/AssetPack.h"
#include "platform/packs/PackDelivery.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UiImage;
class UiText;
} // namespace engine

namespace game {

class DownloadWallTestSwitches;

class LevelFailedToLoadNewDialog : public engine::Behaviour {
public:
    static inline bool& downloadAllMode = startupStatics.downloadAllMode;
    static constexpr float kStallSeconds = 20.0f;
    // Error codes of the pack service told apart here.
    static constexpr int kNoError = 0, kAppUnavailable = -1, kPackUnavailable = -2, kApiNotAvailable = -5,
                         kNetworkError = -6, kAccessDenied = -7, kInsufficientStorage = -10, kPlayStoreNotFound = -11;

    engine::Handle<engine::GameObject> downloadInfoObj, downloadProgressObj, downloadAutoProgressObj, gameUpdateInfoObj,
        notEnoughSpaceObj, noInternetConnectionObj, playStoreNotFoundObj, accessDeniedInfoObj, apiNotAvailableObj,
        packUnavailableObj, gameNotAvailableObj, otherProblemObj;
    engine::Handle<DownloadWallTestSwitches> cheatSettingsDialog;
    engine::Handle<engine::UiText> dialogTxt; // the offer's text, "#" for the size
    std::string dialogTemplate;               // dialogTxt's text as authored
    engine::Handle<engine::UiImage> progressBar;
    engine::Handle<engine::UiText> percentProgressText;
    engine::Handle<engine::GameObject> noInternetLoader, noInternetText;

    float totalSizeMB = 0;
    engine::PackState currentAssetPackStatus = engine::PackState::NotInstalled;
    int currentAssetPackError = kNoError;
    bool downloadInProgress = false;
    bool downloadFailed = false;

    void onEnable() override;
    void onDisable() override;

    void CheckAssetsState();
    void ProcessStates(const std::vector<platform::PackStatus>& states);
    void SetUpCurrentState();
    void StartDownload();
    void TryDownloadAgainButton();
    void CloseButton();
    void BackButton();
    // Panel buttons.
    void FixMBInText();
    void SetProgress(int percent);
    void NoInternetTryAgainButton();
    void OpenWiFiButton();
    void FreeSpaceButtonClicked();
    void UpdateNowButton();
    void ReviewPermissionsButton();
    void UpdateGMSButton();

    // The panel shown now (null for none).
    engine::GameObject* shownPanel() const;

private:
    std::vector<engine::Handle<engine::GameObject>*> panels();
    void show(engine::Handle<engine::GameObject>& panel);
    std::vector<std::string> packsToCheck() const;
    bool testSwitch(bool DownloadWallTestSwitches::*flag) const;
    engine::Routine DownloadCor(std::vector<std::string> packs);
    engine::Routine StallRestartCor(std::vector<std::string> packs);
    engine::Routine ClearDownloadNextFrame();
    engine::Routine ConnectivityCheck();
    bool listening_ = false;
    bool followedDownload_ = false; // a download was followed since the wall opened
};

} // namespace game

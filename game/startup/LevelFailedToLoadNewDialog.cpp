/*
 * Drives the wall as a loop: CheckAssetsState asks for pack states, ProcessStates stores them in
 * fields, and SetUpCurrentState turns those fields into a panel or closes the wall. Opening the
 * wall, the delayed re-check, a failed download and a found connection all enter at
 * CheckAssetsState, so the choice of panel stays in one place. DownloadCor reports a failure by
 * setting downloadFailed before it enters that loop, and SetUpCurrentState reads the flag once and
 * clears it. Delayed restarts call StartDownload by name and are cancelled in onDisable.
 * downloadInProgress tells the retry button whether a running download must be stopped first.
 */
#include "game/startup/LevelFailedToLoadNewDialog.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/startup/PlaceholderText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelStatics.h"
#include "game/room/input/InputManager.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/DownloadProgress.h"
#include "game/startup/GameDetails.h"
#include "game/startup/PackDownloadOperation.h"
#include "game/startup/DownloadWallTestSwitches.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace game {

namespace {

constexpr const char* kTag = "LevelFailedToLoadNewDialog";

AssetManagementPlayDeliveryController* packController() { return AssetManagementPlayDeliveryController::instance.get(); }

void openStorePage() {
    platform::services().links->openStorePage(GameDetails{}.packageName, platform::CallOrigin::UserAction);
}

bool connected() { return MiscellaneousHelper::Connected(); }

// The tolerance grows with the values: 0.5 and 0.5000003 differ by 3e-7, under 1e-6 * 0.5 = 5e-7,
// and count as equal. The tiny floor matters at zero, where the relative part is 0 and the strict
// less-than would call 0 and 0 different.
bool sameProgress(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * larger, std::numeric_limits<float>::min() * 8);
}

} // namespace

std::vector<engine::Handle<engine::GameObject>*> LevelFailedToLoadNewDialog::panels() {
    return {&downloadInfoObj,     &downloadProgressObj, &downloadAutoProgressObj, &gameUpdateInfoObj,
            &notEnoughSpaceObj,   &noInternetConnectionObj, &playStoreNotFoundObj, &accessDeniedInfoObj,
            &apiNotAvailableObj,  &packUnavailableObj,  &gameNotAvailableObj,     &otherProblemObj};
}

engine::GameObject* LevelFailedToLoadNewDialog::shownPanel() const {
    auto* self = const_cast<LevelFailedToLoadNewDialog*>(this);
    for (engine::Handle<engine::GameObject>* p : self->panels())
        if (engine::GameObject* go = p->get(); go && go->activeSelf()) return go;
    return nullptr;
}

// Panels are matched by the handle's address, so the argument must be one of the members listed in
// panels(); passing a copy of a handle would hide them all.
void LevelFailedToLoadNewDialog::show(engine::Handle<engine::GameObject>& panel) {
    for (engine::Handle<engine::GameObject>* p : panels())
        if (engine::GameObject* go = p->get()) go->setActive(p == &panel);
}

void LevelFailedToLoadNewDialog::onEnable() {
    if (InputManager* input = InputManager::instance.get(); input && !listening_) {
        input->systemBackButton.add(this, &LevelFailedToLoadNewDialog::BackButton);
        listening_ = true;
    }
    // Taken once, before FixMBInText first writes a size over the placeholder; on a later opening
    // the text may already hold a number and could not serve as the template.
    if (dialogTemplate.empty())
        if (engine::UiText* t = dialogTxt.get()) dialogTemplate = t->text;
    // Cleared per opening, so packs found complete at once lead to the other-problem panel rather
    // than to a silent close.
    followedDownload_ = false;
    CheckAssetsState();
}

void LevelFailedToLoadNewDialog::onDisable() {
    // The flag lives in startupStatics, not in this object, so without this reset the next opening
    // would still be in download-all mode.
    downloadAllMode = false;
    cancelInvoke();
    if (listening_)
        if (InputManager* input = InputManager::instance.get()) input->systemBackButton.removeAll(this);
    listening_ = false;
}

void LevelFailedToLoadNewDialog::BackButton() {
    const engine::GameObject* shown = shownPanel();
    if (shown && (shown == downloadProgressObj.get() || shown == downloadAutoProgressObj.get())) return;
    CloseButton();
}

void LevelFailedToLoadNewDialog::CloseButton() { UIManager::Close(DialogIDs::LevelFailedToLoadNewDialog); }

std::vector<std::string> LevelFailedToLoadNewDialog::packsToCheck() const {
    AssetManagementPlayDeliveryController* packs = packController();
    if (!packs) return {};
    return downloadAllMode ? packs->externalGroupLabels : packs->GetListOfPacksToDownload();
}

bool LevelFailedToLoadNewDialog::testSwitch(bool DownloadWallTestSwitches::*flag) const {
    const DownloadWallTestSwitches* cheats = cheatSettingsDialog.get();
    return cheats && cheats->*flag;
}

void LevelFailedToLoadNewDialog::CheckAssetsState() {
    // The answer may arrive after the wall was closed or destroyed, so the callback holds a handle
    // instead of a bare this and drops the answer unless the object is alive and active.
    engine::Handle<LevelFailedToLoadNewDialog> self(this);
    platform::services().packs->requestStates(packsToCheck(), [self](const std::vector<platform::PackStatus>& states) {
        if (self && self->gameObject()->activeInHierarchy()) self->ProcessStates(states);
    });
}

void LevelFailedToLoadNewDialog::ProcessStates(const std::vector<platform::PackStatus>& states) {
    // An empty answer leaves size, status and error as they were, and a panel is still chosen from
    // those values.
    if (states.empty()) {
        engine::Log::error(kTag, "LevelFailedToLoadNewDialog, CheckLevelDownloadState, no pack states in the answer");
    } else {
        totalSizeMB = PackDownloadOperation::MegabytesLeft(states);
        for (const platform::PackStatus& s : states) {
            currentAssetPackStatus = s.state;
            currentAssetPackError = s.errorCode;
            if (s.errorCode == kNoError && s.state == engine::PackState::Completed)
                if (AssetManagementPlayDeliveryController* packs = packController())
                    packs->UpdateLevelDownloadState(s.name, SingleLevel::DownloadState::Downloaded);
            engine::Log::info(kTag, "LevelFailedToLoadNewDialog, name: " + s.name + ", downloadState: " +
                                        std::string(engine::packStateName(s.state)) + " error: " + std::to_string(s.errorCode));
        }
    }
    SetUpCurrentState();
}

void LevelFailedToLoadNewDialog::SetUpCurrentState() {
    for (engine::Handle<engine::GameObject>* p : panels())
        if (engine::GameObject* go = p->get()) go->setActive(false);
    engine::Log::info(kTag, "LevelFailedToLoadNewDialog, SetUpCurrentState, currentAssetPackStatus: " +
                                std::string(engine::packStateName(currentAssetPackStatus)) +
                                ", currentAssetPackError: " + std::to_string(currentAssetPackError));
    LevelManager* manager = LevelManager::instance.get();
    // Either test flag sends even an error-free state to the error panels, unless testDownload is
    // on, which overrides real errors too.
    const bool forced = manager && (manager->testLevelFailedToLoad || manager->testLevelHitTheWall);
    const bool testDownload = testSwitch(&DownloadWallTestSwitches::testDownload);
    const bool quiet = (currentAssetPackError == kNoError && !downloadFailed && !forced) || testDownload;
    // Used up by this one pass: a failed download forces an error panel once, and the next check
    // judges the pack states afresh.
    downloadFailed = false;
    AssetManagementPlayDeliveryController* packs = packController();
    if (quiet) {
        const bool inProgress =
            currentAssetPackStatus == engine::PackState::Pending || currentAssetPackStatus == engine::PackState::Downloading;
        if (Constants::needToUpdate) show(gameUpdateInfoObj);
        else if (inProgress) {
            // Remembering the running download lets a later Completed state close the wall instead
            // of reporting another problem. The delayed call leads back here through
            // CheckAssetsState and ProcessStates.
            followedDownload_ = true;
            show(downloadAutoProgressObj);
            invoke("CheckAssetsState", 3.0f);
        } else if (currentAssetPackStatus != engine::PackState::Completed || testDownload ||
                   (downloadAllMode && packs && packs->GetNumberOfRemainingLevelsToDownload() > 0)) {
            // Reached in download-all mode even when the stored state is Completed, as long as the
            // controller still counts levels to download.
            show(downloadInfoObj);
            FixMBInText();
        } else if (!followedDownload_) {
            // Opened with the rooms on the device: the room failed for another reason.
            show(otherProblemObj);
        } else {
            CloseButton();
        }
        return;
    }
    // From here the first match wins, so the order is the priority: needToUpdate, then space, then
    // the network, then the remaining codes. With 150.5 MB left and 150 MB free the space panel
    // shows even when the device is offline. Without a controller the free space counts as 0.
    const int freeMB = packs ? packs->GetAvailableSpace() : 0;
    const int e = currentAssetPackError;
    if (Constants::needToUpdate) show(gameUpdateInfoObj);
    else if (totalSizeMB > static_cast<float>(freeMB) || testSwitch(&DownloadWallTestSwitches::testNotEnoughSpace) ||
             e == kInsufficientStorage)
        show(notEnoughSpaceObj);
    else if (!connected() || e == kNetworkError) show(noInternetConnectionObj);
    else if (Constants::gameUpdateAvailable || testSwitch(&DownloadWallTestSwitches::testUpdateAvailable))
        show(gameUpdateInfoObj);
    else if (e == kPlayStoreNotFound || testSwitch(&DownloadWallTestSwitches::testPlayStoreNotFound))
        show(playStoreNotFoundObj);
    else if (e == kAccessDenied || testSwitch(&DownloadWallTestSwitches::testAccessDenied)) show(accessDeniedInfoObj);
    else if (e == kApiNotAvailable || testSwitch(&DownloadWallTestSwitches::testApiNotAvailable)) show(apiNotAvailableObj);
    else if (e == kPackUnavailable || testSwitch(&DownloadWallTestSwitches::testPackUnavailable)) show(packUnavailableObj);
    else if (e == kAppUnavailable || testSwitch(&DownloadWallTestSwitches::testGameNotAvailable)) show(gameNotAvailableObj);
    else show(otherProblemObj);
}

void LevelFailedToLoadNewDialog::FixMBInText() {
    PlaceholderText::Fill(dialogTxt.get(), dialogTemplate, PlaceholderText::Megabytes(totalSizeMB));
}

void LevelFailedToLoadNewDialog::SetProgress(int percent) {
    DownloadProgress::Show(percent, progressBar.get(), percentProgressText.get());
}

void LevelFailedToLoadNewDialog::StartDownload() {
    followedDownload_ = true;
    std::vector<std::string> packs = packsToCheck();
    AssetManagementPlayDeliveryController* controller = packController();
    LevelOrder* order = LevelOrder::instance.get();
    show(downloadProgressObj);
    SetProgress(0);
    engine::Log::info(kTag, std::string("PAD_DIAG WallDownload StartDownload downloadAllMode=") + (downloadAllMode ? "True" : "False") +
                                " packs=[" + PackDownloadOperation::Joined(packs) + "] levels=" +
                                std::to_string(controller ? controller->GetLevelCountForPacks(packs) : 0) +
                                " activeLevel=" + std::to_string(order ? order->GetActiveLevelIndex() + 1 : -1));
    // The routine name keeps a single download routine alive: a second start replaces the first
    // instead of both driving the same progress bar.
    stopRoutine("WallDownload");
    startRoutine(DownloadCor(std::move(packs)), "WallDownload");
}

// Keeps downloadInProgress set until the frame after a failure, so a press on the retry button in
// the failing frame takes the cancel-and-delay path rather than starting at once.
engine::Routine LevelFailedToLoadNewDialog::ClearDownloadNextFrame() {
    co_await engine::NextFrame{};
    downloadInProgress = false;
}

engine::Routine LevelFailedToLoadNewDialog::DownloadCor(std::vector<std::string> packs) {
    downloadInProgress = true;
    std::shared_ptr<PackDownloadOperation> op = PackDownloadOperation::start(packs);
    if (!op) {
        // Set before the check, since the handling of its answer reads this flag; without it,
        // error-free pack states would bring back the offer instead of an error panel.
        downloadFailed = true;
        CheckAssetsState();
        engine::Log::error(kTag, "LevelFailedToLoadNewDialog, the asset pack download did not start");
        startRoutine(ClearDownloadNextFrame());
        co_return;
    }
    // last starts at 0, so a download that stays at 0 counts as stalled from its first frame. A
    // change of progress in either direction sets the stalled time back to zero.
    float last = 0, stalled = 0;
    while (!op->isDone()) {
        const float progress = op->progress();
        SetProgress(static_cast<int>(progress * 100));
        if (sameProgress(progress, last)) {
            stalled += engine::Time::deltaTime();
            if (stalled > kStallSeconds) {
                engine::Log::warning(kTag, "LevelFailedToLoadNewDialog, no progress for 20 s; the download starts again");
                // The restart gets its own routine, so this one can end at once.
                // downloadInProgress stays true until StallRestartCor clears it, and the retry
                // button meanwhile takes its cancelling path.
                startRoutine(StallRestartCor(packs), "StallRestart");
                co_return;
            }
        } else {
            stalled = 0;
            last = progress;
        }
        co_await engine::NextFrame{};
    }
    AssetManagementPlayDeliveryController* controller = packController();
    // Packs that did arrive are recorded before the check for failures, so a partly failed
    // download still counts what it got.
    for (const std::string& name : op->downloaded())
        if (controller) controller->UpdateLevelDownloadState(name, SingleLevel::DownloadState::Downloaded);
    if (!op->complete()) {
        engine::Log::error(kTag, "LevelFailedToLoadNewDialog, packs did not download: [" + PackDownloadOperation::Joined(op->failed()) + "]");
        downloadFailed = true;
        currentAssetPackError = op->errorCode();
        CheckAssetsState();
        startRoutine(ClearDownloadNextFrame());
        co_return;
    }
    SetProgress(100);
    CloseButton();
    // The wall is hidden now and its routines with it.
    downloadInProgress = false;
}

engine::Routine LevelFailedToLoadNewDialog::StallRestartCor(std::vector<std::string> packs) {
    platform::services().packs->cancel(packs);
    // Gives the cancelled request two frames and half a second before the restart is queued; with
    // the 1 s delay below, the new download begins about 1.5 s after the cancel.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{0.5f};
    downloadInProgress = false;
    cancelInvoke("StartDownload");
    invoke("StartDownload", 1.0f);
}

void LevelFailedToLoadNewDialog::TryDownloadAgainButton() {
    engine::Log::info(kTag, std::string("LevelFailedToLoadNewDialog, TryDownloadAgainButton, downloadInProgress: ") +
                                (downloadInProgress ? "True" : "False"));
    if (!downloadInProgress) {
        StartDownload();
        return;
    }
    // The old routine is stopped before the packs are cancelled; otherwise it could see its
    // operation end early and report a failure over the restart.
    stopRoutine("WallDownload");
    if (AssetManagementPlayDeliveryController* controller = packController())
        platform::services().packs->cancel(controller->externalGroupLabels);
    downloadInProgress = false;
    cancelInvoke("StartDownload");
    invoke("StartDownload", 1.0f);
}

void LevelFailedToLoadNewDialog::NoInternetTryAgainButton() {
    stopRoutine("ConnectivityCheck");
    startRoutine(ConnectivityCheck(), "ConnectivityCheck");
}

engine::Routine LevelFailedToLoadNewDialog::ConnectivityCheck() {
    if (engine::GameObject* l = noInternetLoader.get()) l->setActive(true);
    if (engine::GameObject* t = noInternetText.get()) t->setActive(false);
    // Ten tries a second apart, the first one at once. On success CheckAssetsState leads to the
    // next panel; after about 10 s offline the text replaces the loader again.
    for (int elapsed = 0; elapsed < 10; ++elapsed) {
        if (connected()) {
            engine::Log::info(kTag, "Internet connection detected.");
            CheckAssetsState();
            co_return;
        }
        co_await engine::WaitSeconds{1.0f};
    }
    if (engine::GameObject* l = noInternetLoader.get()) l->setActive(false);
    if (engine::GameObject* t = noInternetText.get()) t->setActive(true);
}

void LevelFailedToLoadNewDialog::OpenWiFiButton() {
    settingsStore().save();
    platform::services().device->openSettings(platform::SettingsScreen::Wifi);
    NoInternetTryAgainButton();
}

// Unlike the update and permission buttons, this one leaves the wall open for the player's return.
void LevelFailedToLoadNewDialog::FreeSpaceButtonClicked() {
    settingsStore().save();
    platform::services().device->openSettings(platform::SettingsScreen::Storage);
}

void LevelFailedToLoadNewDialog::UpdateNowButton() {
    openStorePage();
    CloseButton();
}

void LevelFailedToLoadNewDialog::ReviewPermissionsButton() {
    platform::services().device->openSettings(platform::SettingsScreen::AppDetails);
    CloseButton();
}

void LevelFailedToLoadNewDialog::UpdateGMSButton() {
    // No store services stand behind this desktop build: their page is the game's own.
    engine::Log::info(kTag, "GMS: no services on this platform; opening the store page");
    openStorePage();
    CloseButton();
}

} // namespace game

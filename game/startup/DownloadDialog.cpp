/*
 * Moves a download dialog through its parts: enabling shows the offer, a click starts the packs'
 * download and shows the progress, and a failure or completion call ends it. The packs' controller
 * is given this dialog to report back to. downloadInProgress goes up on the click and down on a
 * failure or close to the end.
 */
#include "game/startup/DownloadDialog.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UiText.h"
#include "engine/util/Format.h"
#include "game/startup/AddressablesServerController.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/DownloadProgress.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr const char* kTag = "DownloadDialog";
std::string serverFlag() { return AddressablesServerController::IsAnyServerAvailable() ? "True" : "False"; }
} // namespace

void DownloadDialog::onEnable() {
    numberOfCompleted = 0;
    EnablePart(0);
}

void DownloadDialog::DownloadButtonClicked() {
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->DownloadNextLevelsFromDialog(this, false);
    EnablePart(1);
    // On a retry the text still holds the last attempt's figure.
    if (engine::UiText* text = percentProgressText.get()) text->text = "0%";
    downloadInProgress = true;
}

void DownloadDialog::SetProgress(int percent) {
    // Uses the same limit as DownloadProgress::Shown: 98 shows "98%" and leaves the flag alone, 99
    // shows "100%" and clears it.
    if (percent > 98) downloadInProgress = false;
    const int shown = DownloadProgress::Shown(percent);
    showProgress(static_cast<float>(shown) / 100.0f, std::to_string(shown) + "%");
}

void DownloadDialog::DownloadFailed() {
    engine::Log::info(kTag, "DownloadDialog DownloadFailed IsAnyServerAvailable: " + serverFlag());
    EnablePart(2);
    downloadInProgress = false;
}

void DownloadDialog::DownloadFailedServerError() {
    engine::Log::info(kTag, "DownloadDialog DownloadFailedServerError IsAnyServerAvailable: " + serverFlag());
    EnablePart(3);
    downloadInProgress = false;
}

void DownloadDialog::DownloadComplete() {
    // Close goes by id, so myId must name this very dialog.
    UIManager::Close(myId);
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    engine::Log::info(kTag, "MainMenuDialog, DownloadDialog DownloadComplete");
}

void DownloadDialog::SetSizeOfDownload(float megabytes) {
    engine::Log::info(kTag, "SetSizeOfDownload: " + engine::formatValue(static_cast<double>(megabytes), ""));
}

} // namespace game

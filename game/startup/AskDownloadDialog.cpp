/*
 * Decides when the download offer opens and what its button does. In the main menu,
 * MainMenuEnabled asks at once if the pack states are known; otherwise it sets mainMenuAskPending
 * and StatesChecked asks later. Both ways of opening set fromMainMenu before Show, because
 * onDisable reads it to decide whether the loading panel must be hidden.
 */
#include "game/startup/AskDownloadDialog.h"

#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/LevelFailedToLoadNewDialog.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/startup/PlaceholderText.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void askInMainMenu(AssetManagementPlayDeliveryController& packs) {
    // A true answer also stores the time of this ask, so the dialog has to be shown right after
    // it.
    if (!packs.ShouldDisplayDownloadDialogInMainMenu()) return;
    AskDownloadDialog::fromMainMenu = true;
    UIManager::Show(DialogIDs::AskDownloadDialog);
}

} // namespace

bool AskDownloadDialog::AskInLevel() {
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    // Asked once at a time: the main menu's ask may already stand over the level.
    if (UIManager* ui = UIManager::instance.get(); ui && ui->IsThisDialogActive(DialogIDs::AskDownloadDialog)) return false;
    if (!packs || !packs->ShouldDisplayDownloadDialogInLevel()) return false;
    // Stored before showing: once the key exists, ShouldDisplayDownloadDialogInLevel answers
    // false.
    settingsStore().setString(AssetManagementPlayDeliveryController::kAskedOnLevelKey, "yes");
    fromMainMenu = false;
    UIManager::Show(DialogIDs::AskDownloadDialog);
    return true;
}

void AskDownloadDialog::MainMenuEnabled() {
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    if (!packs) return;
    mainMenuAskPending = !packs->downloadStateChecked;
    if (packs->downloadStateChecked) askInMainMenu(*packs);
}

void AskDownloadDialog::StatesChecked() {
    if (!mainMenuAskPending) return;
    // Cleared before asking, since each later pack-state answer calls this again.
    mainMenuAskPending = false;
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get()) askInMainMenu(*packs);
}

void AskDownloadDialog::onEnable() { RefreshLevelCount(); }

void AskDownloadDialog::onDisable() {
    if (!fromMainMenu)
        if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->HideLoading();
}

void AskDownloadDialog::RefreshLevelCount() {
    engine::UiText* t = levelCountText.get();
    if (!t) return;
    LevelOrder* order = LevelOrder::instance.get();
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    // With 40 default levels and 12 still to download, the text shows 28.
    const int onDevice = (order ? order->defaultLevels.Length() : 0) - (packs ? packs->GetNumberOfRemainingLevelsToDownload() : 0);
    PlaceholderText::Fill(t, levelCountTemplate, std::to_string(onDevice));
}

void AskDownloadDialog::OnDownloadClick() {
    if (MiscellaneousHelper::Connected()) {
        // The null dialog means no progress is reported to a dialog, and false requests every pack
        // instead of just the next one.
        if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
            packs->DownloadNextLevelsFromDialog(nullptr, false);
        UIManager::Close(DialogIDs::AskDownloadDialog);
        return;
    }
    // Set before Show so the mode is already in place when that dialog opens.
    LevelFailedToLoadNewDialog::downloadAllMode = true;
    UIManager::Close(DialogIDs::AskDownloadDialog);
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
}

} // namespace game

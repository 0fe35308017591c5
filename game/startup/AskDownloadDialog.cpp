#include "game/startup/AskDownloadDialog.h"

#include "engine/ui/UiText.h"
#include "game/level/LevelOrder.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/LevelFailedToLoadNewDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

void AskDownloadDialog::onEnable() {
    if (engine::UiText* t = levelCountText.get(); t && levelCountTemplate.empty()) levelCountTemplate = t->text;
    RefreshLevelCount();
}

void AskDownloadDialog::onDisable() {
    if (!fromMainMenu)
        if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->HideLoading();
}

void AskDownloadDialog::RefreshLevelCount() {
    engine::UiText* t = levelCountText.get();
    if (!t) return;
    LevelOrder* order = LevelOrder::instance.get();
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    const int onDevice = (order ? order->defaultLevels.Length() : 0) - (packs ? packs->GetNumberOfRemainingLevelsToDownload() : 0);
    std::string text = levelCountTemplate.empty() ? t->text : levelCountTemplate;
    if (size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(onDevice));
    t->text = text;
}

void AskDownloadDialog::OnDownloadClick() {
    if (platform::services().device->reachability() != platform::Reachability::None) {
        if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
            packs->DownloadNextLevelsFromDialog(nullptr, false);
        UIManager::Close(DialogIDs::AskDownloadDialog);
        return;
    }
    LevelFailedToLoadNewDialog::downloadAllMode = true;
    UIManager::Close(DialogIDs::AskDownloadDialog);
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
}

} // namespace game

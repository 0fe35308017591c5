#include "game/startup/DownloadOnMobileDataDialog.h"

#include "engine/ui/UiText.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/PlaceholderText.h"

namespace game {

void DownloadOnMobileDataDialog::onEnable() {
    DownloadDialog::onEnable();
    FixMBInText();
}

void DownloadOnMobileDataDialog::FixMBInText() {
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    const int megabytes = static_cast<int>(packs ? packs->totalSizeMB : 0);
    PlaceholderText::Fill(dialogTxt.get(), dialogTemplate, std::to_string(megabytes) + "MB");
}

} // namespace game

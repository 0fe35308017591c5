/*
 * Adds the download's size to the text of the plain download dialog whenever it is enabled.
 */
#include "game/startup/DownloadOnMobileDataDialog.h"

#include "engine/ui/UiText.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/PlaceholderText.h"

namespace game {

void DownloadOnMobileDataDialog::onEnable() {
    // The base call goes back to the offer; without it the dialog could reopen on its last part.
    DownloadDialog::onEnable();
    FixMBInText();
}

void DownloadOnMobileDataDialog::FixMBInText() {
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    PlaceholderText::Fill(dialogTxt.get(), dialogTemplate, PlaceholderText::Megabytes(packs ? packs->totalSizeMB : 0));
}

} // namespace game

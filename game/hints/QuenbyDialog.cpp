#include "game/hints/QuenbyDialog.h"

#include "game/economy/MyIAPManager.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/localization/LocalizeMe.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr std::string_view kPlaceholder = "###";
}

// The info text's localiser writes its line on every showing, after this
// dialog is enabled: the number goes in once it has.
void QuenbyDialog::awake() { listenToInfoText(true); }

void QuenbyDialog::onDestroy() { listenToInfoText(false); }

void QuenbyDialog::listenToInfoText(bool on) {
    LocalizeMe::follow(infoText.get(), this, &QuenbyDialog::RefreshInfoText, on, listeningToInfo_);
}

void QuenbyDialog::onEnable() {
    QuenbyHelpController* help = QuenbyHelpController::instance.get();
    if (engine::UiText* price = priceText.get(); price && help) {
        // The store's catalogue holds the price it read; the helper's own item only a default.
        const MyIAPManager* store = MyIAPManager::instance.get();
        const std::string read = store ? store->GetInappPrice(help->helpSettings.inAppPurchaseKey) : std::string();
        price->text = read.empty() ? help->helpSettings.priceText : read;
    }
    RefreshInfoText();
}

void QuenbyDialog::onDisable() {
    if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->EnableQuenby();
}

void QuenbyDialog::RefreshInfoText() {
    engine::UiText* info = infoText.get();
    if (!info) return;
    // A freshly localised line carries the placeholder; a filled one is filled again from its line.
    if (info->text.find(kPlaceholder) != std::string::npos || infoTemplate_.empty()) infoTemplate_ = info->text;
    const QuenbyHelpController* help = QuenbyHelpController::instance.get();
    const std::string duration = std::to_string(help ? help->GetDuration() : 20);
    std::string text = infoTemplate_;
    for (size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + duration.size()))
        text.replace(at, kPlaceholder.size(), duration);
    info->text = text;
}

void QuenbyDialog::HelpHimClicked() {
    if (QuenbyHelpController* help = QuenbyHelpController::instance.get()) help->BuyQuenbyHelp();
    UIManager::Close(DialogIDs::QuenbyPurchaseDialog);
}

} // namespace game

#include "game/hints/QuenbyDialog.h"

#include "game/economy/MyIAPManager.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr std::string_view kPlaceholder = "###";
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
    if (infoTemplate_.empty()) infoTemplate_ = info->text;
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

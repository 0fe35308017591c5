/*
 * Runs the purchase dialog's input and labels. Waking hooks the coins label's localiser and
 * starting hooks the two back events; destruction undoes both, each hook with its own flag. A
 * purchase leaves through the store manager after a pending mark is saved, while closing goes back
 * through the UI manager to the dialog named in LiveOpsConstants.
 */
#include "game/liveops/battlepass/BuyBattlePassDialog.h"

#include "game/liveops/battlepass/BattlePassKeys.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/economy/MyIAPManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/localization/LocalizeMe.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

#include <string>

namespace game {

namespace {
constexpr const char* kTag = "BuyBattlePassDialog";
} // namespace

// The label's localiser runs on every showing, after this dialog woke.
void BuyBattlePassDialog::awake() { listenToCoinsText(true); }

void BuyBattlePassDialog::listenToCoinsText(bool on) {
    LocalizeMe::follow(coinsText.get(), this, &BuyBattlePassDialog::CoinsLocalized, on, listeningToCoins_);
}

void BuyBattlePassDialog::start() {
    InputManager* input = InputManager::instance.get();
    // The flag stops a second registration; without an input manager it stays false, so onDestroy
    // has no back events to remove.
    if (!input || listening_) return;
    input->systemBackDownButton.add(this, &BuyBattlePassDialog::BackButtonDown);
    input->systemBackButton.add(this, &BuyBattlePassDialog::BackButton);
    listening_ = true;
}

void BuyBattlePassDialog::onDestroy() {
    listenToCoinsText(false);
    if (!listening_) return;
    if (InputManager* input = InputManager::instance.get()) {
        input->systemBackDownButton.removeAll(this);
        input->systemBackButton.removeAll(this);
    }
    listening_ = false;
}

void BuyBattlePassDialog::onEnable() {
    const MyIAPManager* store = MyIAPManager::instance.get();
    if (engine::UiText* price = priceText.get(); price && store) price->text = store->GetInappPrice(battlePassItem.inAppPurchaseKey);
}

void BuyBattlePassDialog::BuyButtonClicked() {
    MyIAPManager* store = MyIAPManager::instance.get();
    // Leaving before the mark is written keeps a purchase that was not started from being recorded
    // as pending.
    if (!store) {
        engine::Log::warning(kTag, "no store; the pass cannot be bought now");
        return;
    }
    engine::SettingsStore& settings = settingsStore();
    // The mark is written and saved before the store is called, so it is already there when the
    // purchase's outcome arrives.
    settings.setInt(BattlePassKeys::kPending, 1);
    settings.save();
    store->StartInAppPurchase(battlePassItem);
}

void BuyBattlePassDialog::CloseBuyBattlePass() {
    UIManager::Close(DialogIDs::BuyBattlePassDialog);
    UIManager::Show(LiveOpsConstants::purchaseBattlePassOpenedFrom);
}

void BuyBattlePassDialog::BackButtonDown() {
    const UIManager* ui = UIManager::instance.get();
    if (ui && ui->IsThisDialogActive(DialogIDs::BuyBattlePassDialog)) didStartEscape = true;
}

void BuyBattlePassDialog::BackButton() {
    if (!didStartEscape) return;
    didStartEscape = false;
    CloseBuyBattlePass();
}

void BuyBattlePassDialog::CoinsLocalized() {
    engine::UiText* t = coinsText.get();
    // With an amount of 500, "Coins" becomes "500 Coins"; a second call finds that same text and
    // returns instead of making "500 500 Coins", while a newly localised text differs and gets its
    // prefix.
    if (!t || (!coinsShown_.empty() && t->text == coinsShown_)) return;
    t->text = std::to_string(battlePassItem.amount) + " " + t->text;
    coinsShown_ = t->text;
}

} // namespace game

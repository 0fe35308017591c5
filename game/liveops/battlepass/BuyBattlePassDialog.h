#pragma once
// The dialog that sells the battle pass (BuyBattlePassDialog): one store
// product, its price from the store. Buying marks "battlePass_pending" and
// starts the store purchase; the grant closes this dialog. Closing (also by
// a back press that went down and up while it was open) reopens the dialog
// it was opened from. Each time the coins label is localised (on every
// showing and language change) it is prefixed with the pass's coins.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/economy/PurchasableItem.h"

#include <string>

namespace game {

class BuyBattlePassDialog : public engine::Behaviour {
public:
    PurchasableItem battlePassItem;
    bool didStartEscape = false;
    engine::Handle<engine::UiText> coinsText, priceText;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

    void BuyButtonClicked();
    void CloseBuyBattlePass();
    void BackButtonDown();
    void BackButton();
    void CoinsLocalized();

private:
    void listenToCoinsText(bool on);
    bool listening_ = false;
    bool listeningToCoins_ = false;
    std::string coinsShown_; // the label as last prefixed, so a repeated call adds nothing
};

} // namespace game

#pragma once
// The dialog that sells the battle pass (BuyBattlePassDialog): one store
// product, its price from the store. Buying marks "battlePass_pending" and
// starts the store purchase; the grant closes this dialog. Closing (also by
// a back press that went down and up while it was open) reopens the dialog
// it was opened from.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/economy/PurchasableItem.h"

namespace game {

class BuyBattlePassDialog : public engine::Behaviour {
public:
    PurchasableItem battlePassItem;
    bool didStartEscape = false;
    engine::Handle<engine::UiText> coinsText, priceText;

    void start() override;
    void onEnable() override;
    void onDestroy() override;

    void BuyButtonClicked();
    void CloseBuyBattlePass();
    void BackButtonDown();
    void BackButton();
    void CoinsLocalized();

private:
    bool listening_ = false;
};

} // namespace game

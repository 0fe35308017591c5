#pragma once
// The shop dialog: three tabs (coins, hints, skips) shown through their
// dialog ids, one of three coin card sets (coupon, discount or regular) by
// the running shop-wide offer with its time left, and the purchase spinner,
// which hides itself after 30 s and then lets a new purchase start (it
// shows only while the shop is open and hides when it closes), and the
// notice that shows while the store cannot sell (checked when the shop
// opens and after each price read). The
// back button closes the shop to where it was opened from, unless the
// loading panel's loader shows.

#include "game/shop/ShopStatics.h"
#include "game/shop/ShopUi.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <vector>

namespace game {

class ScrollControllShop;

class ShopDialogMain : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Handle<engine::GameObject>>;
    static constexpr float SPINNER_TIMEOUT_SECONDS = 30;

    static inline engine::Handle<ShopDialogMain>& instance = shopStatics.shopDialogMain;

    Objects holders; // tab pages: 0 coins, 1 hints, 2 skips
    std::vector<engine::Handle<engine::Animator>> tabAnimators;
    Objects rewardedCards;
    Objects regularShopCards, coupon_ShopCards, discount_ShopCards;
    engine::Handle<engine::GameObject> SpecialOfferTimer, SpecialOfferTimerDiscount, SpecialOfferTimerDiscountXmas;
    engine::Handle<engine::UiText> SpecialOfferEndsInText, SpecialOfferDiscountEndsInText, SpecialOfferDiscountXmasEndsInText;
    engine::Handle<engine::GameObject> ShopSpinner;
    engine::Handle<ScrollControllShop> coinsScroll; // page 0's scroll view
    engine::Handle<engine::GameObject> storeUnavailableNotice;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void ShowTab(int index);
    void SetShopCards();
    static void SetShopCardsState(const Objects& objects, bool on);
    void RefreshContent();
    int GetActiveTab() const { return activeTab_; }
    void TimerTick();
    void ShowShopSpinner(bool show);
    // Shows the notice while the store said it cannot sell.
    void CheckStoreAvailability();
    void CloseShop() { CloseUnlessLoading(); }
    // Asks the UI to close the shop, unless the loading panel's loader shows.
    static void CloseUnlessLoading();
    void CoinsButton();
    void HintsButton();
    void SkipsButton();

private:
    engine::Routine SpinnerTimeout();
    int activeTab_ = 0;
    engine::RoutineHandle spinnerTimeout_;
    shop_ui::BackButtonListener back_;
};

} // namespace game

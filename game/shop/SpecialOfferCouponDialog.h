#pragma once
// The dialogs that announce the coupon and the discount: each opening
// counts one showing; the time left is written every second (the discount
// also writes its "-N%" badge, and its sentence carries "###" where the
// badge goes). Buy opens the shop on its coins tab, returning to the HUD.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/ui/DialogIDs.h"

#include <string>

namespace game {

// The buy step shared by the coupon and the discount dialogs.
void openShopOnCoins(DialogIDs from);

class SpecialOfferCouponDialog : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> title;
    engine::Handle<engine::UiText> timeText, offerAvailableTime;

    void onEnable() override;
    void onDisable() override;
    void SetSpecialOffer();
    void BuyButton() { openShopOnCoins(DialogIDs::SpecialOfferCouponDialog); }
};

class SpecialOfferDiscountDialog : public engine::Behaviour {
public:
    DialogIDs dialogId = DialogIDs::SpecialOfferDiscountDialog; // or the holiday one
    engine::Handle<engine::UiText> offerText, timeText, flagText, offerAvailableTime;
    int offerTextId = 0; // the localised sentence with "###"; 0 takes the label's first text

    void onEnable() override;
    void onDisable() override;
    void SetSpecialOffer();
    void BuyButton() { openShopOnCoins(dialogId); }

    // Every "###" of the sentence replaced by the badge.
    static std::string withBadge(std::string sentence, const std::string& badge);

private:
    std::string sentence_;
};

} // namespace game

#pragma once
// One action button of the offer dialog, set up for one button type: a
// store purchase (shows the product's price, waiting for it when it is not
// known yet), a rewarded video, a free collection or plain closing. A
// purchase, video or collection stores the offer's id as the one being
// bought ("pending_new_sp_offer_id") and hands a copy of the item, marked
// with the offer, to the economy; the store's catalogue items are never
// marked. Listeners are dropped when hidden and destroyed.

#include "game/offers/NewSpecialOfferData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class NewSpecialOfferButton : public engine::Behaviour {
public:
    using ButtonType = NewSpecialOfferData::OfferButtonType;
    static constexpr const char* kPendingOfferKey = "pending_new_sp_offer_id";

    ButtonType buttonType = ButtonType::Billing;
    engine::Handle<engine::UiText> buttonLabelText;
    engine::Handle<engine::GameObject> loaderOnButton;
    std::string currentOfferID;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // None hides the button; otherwise it is set up and shown.
    void SetupButton(const NewSpecialOfferData* offer);
    void OnButtonClick();
    void PurchaseWithIAP(const NewSpecialOfferData& offer);
    void WatchRewardedVideo(const NewSpecialOfferData& offer);
    void CollectResources(const NewSpecialOfferData& offer);
    void CloseDialog();
    void RefreshAfterVideoLoaded();

private:
    engine::Routine WaitForPriceLoad(std::string productId);
    void listen(bool on);
    engine::RoutineHandle priceWait_;
    bool listening_ = false;
};

} // namespace game

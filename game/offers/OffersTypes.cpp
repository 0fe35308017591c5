/*
 * Makes the offer components known to the engine's type registry by name, and registers the offer
 * grants in the same call. Each component is added with Behaviour as its base, and its fields and
 * methods follow in one chain of calls, each pairing a string with a member pointer. The compiler
 * checks the pointer but not the string, so a misspelled or swapped name still builds. None of
 * these entries exist until registerOffersTypes has run.
 */
#include "game/offers/OffersTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/offers/NewSpecialOfferButton.h"
#include "game/offers/OfferGrants.h"
#include "game/offers/NewSpecialOfferCheatDialog.h"
#include "game/offers/NewSpecialOfferDialog.h"
#include "game/offers/NewSpecialOfferIconButton.h"
#include "game/offers/NewSpecialOfferRewardDialog.h"
#include "game/offers/NewSpecialOfferTrigger.h"

namespace game {

void registerOffersTypes() {
    // Runs here so that whoever registers these types needs no second call for the grants. It does
    // not take the registry, so it stands apart from the chains below.
    registerOfferGrants();
    using engine::Behaviour;
    // Held by reference: the chains must add to the one shared registry, not to a copy of it.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The string and the C++ member are tied only by this line. Renaming the member breaks the
    // build here until the pointer is changed, while the string can stay, so that users of the
    // registered name still find it.
    reg.addComponent<NewSpecialOfferTrigger, Behaviour>("NewSpecialOfferTrigger")
        .field("autoShowDialogOnTrigger", &NewSpecialOfferTrigger::autoShowDialogOnTrigger)
        .method("EnableOfferDisplay", &NewSpecialOfferTrigger::EnableOfferDisplay)
        .method("DisableOfferDisplay", &NewSpecialOfferTrigger::DisableOfferDisplay);
    // Only the members listed in a chain are registered. A new field or method of the class stays
    // unknown to the registry until it gets its own line here.
    reg.addComponent<NewSpecialOfferButton, Behaviour>("NewSpecialOfferButton")
        .field("buttonType", &NewSpecialOfferButton::buttonType)
        .field("buttonLabelText", &NewSpecialOfferButton::buttonLabelText)
        .field("loaderOnButton", &NewSpecialOfferButton::loaderOnButton)
        .method("OnButtonClick", &NewSpecialOfferButton::OnButtonClick);
    // Most of the dialog's parts come in pairs, a text and the object around it: timerText with
    // timerObject, discountText with discountHolder, coinsText with coinsObject. Both halves need
    // their own entry. The ad removal reward has an object but no text, as it has no amount to
    // show. When adding a reward, follow the coins, hints and skips entries and add both lines.
    reg.addComponent<NewSpecialOfferDialog, Behaviour>("NewSpecialOfferDialog")
        .field("headerText", &NewSpecialOfferDialog::headerText)
        .field("descriptionText", &NewSpecialOfferDialog::descriptionText)
        .field("timerText", &NewSpecialOfferDialog::timerText)
        .field("discountText", &NewSpecialOfferDialog::discountText)
        .field("oldPriceText", &NewSpecialOfferDialog::oldPriceText)
        .field("finePrintText", &NewSpecialOfferDialog::finePrintText)
        .field("backgroundImage", &NewSpecialOfferDialog::backgroundImage)
        .field("characterImage", &NewSpecialOfferDialog::characterImage)
        .field("backgroundBackup", &NewSpecialOfferDialog::backgroundBackup)
        .field("closeButton", &NewSpecialOfferDialog::closeButton)
        .field("childButtons", &NewSpecialOfferDialog::childButtons)
        .field("timerObject", &NewSpecialOfferDialog::timerObject)
        .field("resourcesHolder", &NewSpecialOfferDialog::resourcesHolder)
        .field("discountHolder", &NewSpecialOfferDialog::discountHolder)
        .field("oldPriceHolder", &NewSpecialOfferDialog::oldPriceHolder)
        .field("coinsText", &NewSpecialOfferDialog::coinsText)
        .field("hintsText", &NewSpecialOfferDialog::hintsText)
        .field("skipsText", &NewSpecialOfferDialog::skipsText)
        .field("coinsObject", &NewSpecialOfferDialog::coinsObject)
        .field("hintsObject", &NewSpecialOfferDialog::hintsObject)
        .field("skipsObject", &NewSpecialOfferDialog::skipsObject)
        .field("removeAdsObject", &NewSpecialOfferDialog::removeAdsObject)
        .method("OnCloseButtonClicked", &NewSpecialOfferDialog::OnCloseButtonClicked)
        .method("OnMainButtonClicked", &NewSpecialOfferDialog::OnMainButtonClicked);
    // The amount texts carry underscores in their registered names, unlike the other fields, and
    // the strings must keep that exact spelling. Ad removal again has no amount text beside its
    // reward entry.
    reg.addComponent<NewSpecialOfferRewardDialog, Behaviour>("NewSpecialOfferRewardDialog")
        .field("rewardCoins", &NewSpecialOfferRewardDialog::rewardCoins)
        .field("rewardHints", &NewSpecialOfferRewardDialog::rewardHints)
        .field("rewardSkips", &NewSpecialOfferRewardDialog::rewardSkips)
        .field("rewardRemoveAds", &NewSpecialOfferRewardDialog::rewardRemoveAds)
        .field("rewardAmount_coins_Text", &NewSpecialOfferRewardDialog::rewardAmount_coins_Text)
        .field("rewardAmount_hints_Text", &NewSpecialOfferRewardDialog::rewardAmount_hints_Text)
        .field("rewardAmount_skips_Text", &NewSpecialOfferRewardDialog::rewardAmount_skips_Text)
        .method("CollectButton", &NewSpecialOfferRewardDialog::CollectButton)
        .method("BackButton", &NewSpecialOfferRewardDialog::BackButton);
    // OnButtonClick is also registered for NewSpecialOfferButton. The two do not clash, since each
    // method is added to the chain of its own component and points to that class's member.
    reg.addComponent<NewSpecialOfferIconButton, Behaviour>("NewSpecialOfferIconButton")
        .field("slotIndex", &NewSpecialOfferIconButton::slotIndex)
        .field("visualContainer", &NewSpecialOfferIconButton::visualContainer)
        .field("iconImage", &NewSpecialOfferIconButton::iconImage)
        .field("notificationBadge", &NewSpecialOfferIconButton::notificationBadge)
        .field("timerText", &NewSpecialOfferIconButton::timerText)
        .field("timerObject", &NewSpecialOfferIconButton::timerObject)
        .field("button", &NewSpecialOfferIconButton::button)
        .method("OnButtonClick", &NewSpecialOfferIconButton::OnButtonClick);
    // The method names are kept letter for letter as the class spells them,
    // "TestDeletePrefsForOffesrs" included. Correcting such a name means changing the member, this
    // string and whatever refers to the string together. The semicolon after the last entry ends
    // the chain, so new entries go before it.
    reg.addComponent<NewSpecialOfferCheatDialog, Behaviour>("NewSpecialOfferCheatDialog")
        .field("cooldownDuration", &NewSpecialOfferCheatDialog::cooldownDuration)
        .method("SetPurchaseToZero", &NewSpecialOfferCheatDialog::SetPurchaseToZero)
        .method("TestSimulatePurchase_299", &NewSpecialOfferCheatDialog::TestSimulatePurchase_299)
        .method("TestSimulatePurchase_999", &NewSpecialOfferCheatDialog::TestSimulatePurchase_999)
        .method("TestSimulateInterstitialAdShown", &NewSpecialOfferCheatDialog::TestSimulateInterstitialAdShown)
        .method("TestSimulateLevelComplete", &NewSpecialOfferCheatDialog::TestSimulateLevelComplete)
        .method("TestSimulateRewardedAdWatched", &NewSpecialOfferCheatDialog::TestSimulateRewardedAdWatched)
        .method("TestSimulateLowBalance", &NewSpecialOfferCheatDialog::TestSimulateLowBalance)
        .method("TestSimulateSessionCount", &NewSpecialOfferCheatDialog::TestSimulateSessionCount)
        .method("TestSimulateAdsRemoved", &NewSpecialOfferCheatDialog::TestSimulateAdsRemoved)
        .method("TestSendUserProperty_DayX", &NewSpecialOfferCheatDialog::TestSendUserProperty_DayX)
        .method("TestDeletePrefsForOffesrs", &NewSpecialOfferCheatDialog::TestDeletePrefsForOffesrs)
        .method("TestShowActiveOffersInfo", &NewSpecialOfferCheatDialog::TestShowActiveOffersInfo)
        .method("ForceActivateStarterPack", &NewSpecialOfferCheatDialog::ForceActivateStarterPack)
        .method("ForceActivateStandardPack", &NewSpecialOfferCheatDialog::ForceActivateStandardPack)
        .method("ForceActivateTempPack", &NewSpecialOfferCheatDialog::ForceActivateTempPack);
}

} // namespace game

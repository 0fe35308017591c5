/*
 * Runs the two offer dialogs and the step from them into the shop. Enabling a dialog reports one
 * showing to the controller, writes its texts at once and repeats that each second, by method
 * name, until it is disabled. Without a controller the texts stay as they are.
 */
#include "game/shop/SpecialOfferCouponDialog.h"

#include "game/localization/LanguageManager.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/ui/UIManager.h"
#include "game/shop/ShopUi.h"

namespace game {

namespace {
using shop_ui::setShown;
using shop_ui::setText;
void countShown(SpecialOfferType type) {
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->PackDialogShown(type);
}
} // namespace

void openShopOnCoins(DialogIDs from) {
    if (UIManager* ui = UIManager::instance.get()) ui->ShopIsOpening(ButtonAction::ShopOpenedFrom::GamePlay);
    UIManager::Close(from);
    UIManager::Show(DialogIDs::MainShopDialog);
    UIManager::Show(DialogIDs::CoinsShopDialog);
}

void SpecialOfferCouponDialog::onEnable() {
    // Switched off and on again so that whatever on the title reacts to being enabled runs afresh
    // at each opening.
    if (engine::GameObject* t = title.get()) {
        t->setActive(false);
        t->setActive(true);
    }
    countShown(SpecialOfferType::Coupon);
    // Cancelling first leaves a single timer even if the dialog is enabled twice in a row.
    cancelInvoke("SetSpecialOffer");
    SetSpecialOffer();
    invokeRepeating("SetSpecialOffer", 1, 1);
}

void SpecialOfferCouponDialog::onDisable() { cancelInvoke("SetSpecialOffer"); }

void SpecialOfferCouponDialog::SetSpecialOffer() {
    if (const SpecialOfferController* offers = SpecialOfferController::instance.get())
        setText(timeText, offers->GetDurationOfSpecialOffer(SpecialOfferType::Coupon));
}

std::string SpecialOfferDiscountDialog::withBadge(std::string sentence, const std::string& badge) {
    static constexpr std::string_view kPlaceholder = "###";
    // The search resumes behind the inserted badge, so inserted text is not scanned again and the
    // loop ends. "Save ### now" with "-25%" becomes "Save -25% now"; an empty badge just removes
    // the mark.
    for (std::size_t at = sentence.find(kPlaceholder); at != std::string::npos; at = sentence.find(kPlaceholder, at + badge.size()))
        sentence.replace(at, kPlaceholder.size(), badge);
    return sentence;
}

void SpecialOfferDiscountDialog::onEnable() {
    countShown(SpecialOfferType::Discount);
    cancelInvoke("SetSpecialOffer");
    SetSpecialOffer();
    invokeRepeating("SetSpecialOffer", 1, 1);
}

void SpecialOfferDiscountDialog::onDisable() { cancelInvoke("SetSpecialOffer"); }

void SpecialOfferDiscountDialog::SetSpecialOffer() {
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return;
    const std::string left = offers->GetDurationOfSpecialOffer(SpecialOfferType::Discount);
    setText(timeText, left);
    setText(offerAvailableTime, left);
    const std::string badge = offers->specialOfferDiscount.Badge();
    setText(flagText, badge);
    // The sentence is taken afresh, so a language change shows at once.
    const LanguageManager* language = LanguageManager::instance.get();
    // The sentence is kept with its placeholder, because the label itself is overwritten below and
    // could not take a changed badge later. Without a text id the label is therefore read only
    // while nothing is stored yet.
    if (offerTextId != 0 && language) sentence_ = language->GetLocalizedTextByNumberInXML(offerTextId);
    else if (sentence_.empty())
        if (const engine::UiText* t = offerText.get()) sentence_ = t->text;
    setText(offerText, withBadge(sentence_, badge));
}

} // namespace game

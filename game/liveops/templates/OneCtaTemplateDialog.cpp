/*
 * Copies one message into the dialog's widgets, pairing each handle with its key. A badge is
 * handled in two steps, its text first and then its object, so that visibility follows the
 * message.
 */
#include "game/liveops/templates/OneCtaTemplateDialog.h"

namespace game {

void OneCtaTemplateDialog::FillContent(const InAppMessageSO::TemplateData& message) {
    SetText(headerText, message, headerTextKey, headerTextColorKey);
    SetText(upperText, message, upperTextKey, upperTextColorKey);
    SetText(resoruceHeaderText, message, resourceHeaderTextKey, resourceHeaderTextColorKey);
    SetText(resoruceBadgeText, message, resourceBadgeTextKey, resourceBadgeTextColorKey);
    if (engine::GameObject* badge = resourceBadge.get()) {
        // The whole badge object is switched, not just its text, so no empty badge stays on
        // screen. Setting it both ways matters when the dialog is filled again with another
        // message.
        badge->setActive(message.Text(resourceBadgeTextKey) != nullptr);
        SetColor(badge->getComponent<engine::UiImage>(), message, resourceBadgeColorKey);
    }
    SetText(discountBadgeText, message, discountBadgeTextKey, discountbadgeTextColorKey);
    if (engine::GameObject* badge = discountBadge.get()) {
        badge->setActive(message.Text(discountBadgeTextKey) != nullptr);
        SetColor(badge->getComponent<engine::UiImage>(), message, discountbadgeColorKey);
    }
    SetText(oldPriceText, message, softBilingPriceTextKey, "");
    SetText(finePrintText, message, finePringTextKey, "");
    // The rewards shown are looked up by the main button's key, while the button cells get the
    // whole message.
    FillRewards(rewardsList, message, mainButtonKey);
    FillButtons(buttonsList, message);
    ShowForButton(xButtonObj, message, xButtonKey);
    StartTimer(timerObj, timerText, message);
    ShowImage(backgorundImage, message, bgImageKey);
    ShowImage(characterImage, message, characterImageKey);
}

} // namespace game

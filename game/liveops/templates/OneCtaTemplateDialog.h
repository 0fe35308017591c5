/*
 * Pairs widget handles with the names under which a message stores their content. The class gives
 * neither any value itself; both are public and have to be set before FillContent runs. A text,
 * its colour and its badge each have a key of their own, so adding a widget means adding a handle,
 * its keys and a line in FillContent.
 */
#pragma once
// The one-box in-app message template (MainCTADialog_Kinoa): header, upper
// text, resource header and badge, rewards, old price, buttons, discount
// badge, fine print and countdown, filled from the message by the key names.

#include "game/liveops/templates/TemplateDialogBase.h"

#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace game {

class OneCtaTemplateDialog : public TemplateDialogBase {
public:
    using ctaButtomStates = game::ctaButtomStates;

    engine::Handle<engine::UiText> headerText;
    engine::Handle<engine::GameObject> multiPlierHolder;
    engine::Handle<engine::GameObject> timerObj;
    engine::Handle<engine::UiText> timerText;
    engine::Handle<engine::UiText> upperText;
    engine::Handle<engine::UiText> resoruceHeaderText;
    engine::Handle<engine::UiText> resoruceBadgeText;
    // Shown only when the message has a text under resourceBadgeTextKey; its image is coloured by
    // resourceBadgeColorKey.
    engine::Handle<engine::GameObject> resourceBadge;
    // Filled from the button named by mainButtonKey.
    std::vector<engine::Handle<OneCtaSingleRewardField>> rewardsList;
    engine::Handle<engine::GameObject> rewardsHolder;
    engine::Handle<engine::UiText> oldPriceText;
    engine::Handle<engine::GameObject> moneyIcon;
    std::vector<engine::Handle<OneCtaSingleButtonField>> buttonsList;
    engine::Handle<engine::UiText> discountBadgeText;
    // Shown only when the message has a text under discountBadgeTextKey.
    engine::Handle<engine::GameObject> discountBadge;
    engine::Handle<engine::UiText> finePrintText;
    engine::Handle<engine::RawImage> characterImage;
    engine::Handle<engine::RawImage> backgorundImage;
    engine::Handle<engine::GameObject> bckgDimBackUp;
    engine::Handle<engine::GameObject> xButtonObj;
    engine::Handle<engine::RectTransform> timerHolderLayoutGroup;
    engine::Handle<engine::GameObject> rewardsGroup;

    // The keys are looked up in the message, not shown to the player.
    std::string templateKey;
    std::string buttonKey;
    std::string bgImageKey;
    std::string xButtonKey;
    std::string headerTextKey;
    std::string headerTextColorKey;
    std::string upperTextKey;
    std::string upperTextColorKey;
    std::string resourceHeaderTextKey;
    std::string resourceHeaderTextColorKey;
    std::string resourceBadgeTextKey;
    std::string resourceBadgeColorKey;
    std::string resourceBadgeTextColorKey;
    std::string mainButtonKey;
    // Names the text that goes into oldPriceText.
    std::string softBilingPriceTextKey;
    std::string discountBadgeTextKey;
    std::string discountbadgeColorKey;
    std::string discountbadgeTextColorKey;
    std::string finePringTextKey;
    std::string characterImageKey;

    // Has to name this template's own dialog, as the base class knows it only through this
    // override.
    DialogIDs dialogId() const override { return DialogIDs::MainCTADialog_Kinoa; }

protected:
    // Writes every widget from the message, so it can be run again.
    void FillContent(const InAppMessageSO::TemplateData& message) override;
};

} // namespace game

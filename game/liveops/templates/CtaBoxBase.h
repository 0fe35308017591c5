#pragma once
// What the four call-to-action boxes share: their elements, the names of the
// template entries that fill them, and their layout for a box size name with
// and without a header. SetUpBoxRect sizes, places and scales the box by the
// first entry of the chosen list whose boxType is the size name (an unknown
// name leaves the box as it is) and always moves the rows, the old price,
// the button and the badges to the chosen variant's positions.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/liveops/templates/BoxSettingsData.h"
#include "game/liveops/templates/InAppMessageSO.h"
#include "game/liveops/templates/OneCtaSingleButtonField.h"
#include "game/liveops/templates/OneCtaSingleRewardField.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class TemplateDialogBase;

class CtaBoxBase : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> resoruceHeaderText;
    engine::Handle<engine::UiText> resoruceBadgeText;
    engine::Handle<engine::GameObject> resourceBadge;
    std::vector<engine::Handle<OneCtaSingleRewardField>> rewardsListFirstRow;
    std::vector<engine::Handle<OneCtaSingleRewardField>> rewardsListSecondRow;
    engine::Handle<engine::UiText> oldPriceText;
    engine::Handle<engine::GameObject> moneyIcon;
    std::vector<engine::Handle<OneCtaSingleButtonField>> buttonsList;
    engine::Handle<engine::UiText> discountBadgeText;
    engine::Handle<engine::GameObject> discountBadge;
    std::shared_ptr<InAppMessageSO> inAppMessageSO;
    engine::Handle<engine::GameObject> rewardsGroup;
    engine::Handle<engine::RawImage> boxBackgorundImage;
    engine::Handle<engine::RawImage> boxBackgorundImage_2;

    std::string templateKey;
    std::string boxbgImageKey;
    std::string boxSizeKey;
    std::string resourceHeaderTextKey;
    std::string resourceHeaderTextColorKey;
    std::string resourceBadgeTextKey;
    std::string resourceBadgeColorKey;
    std::string resourceBadgeTextColorKey;
    std::string mainButtonKey;
    std::string softBilingPriceTextKey;
    std::string discountBadgeTextKey;
    std::string discountbadgeColorKey;
    std::string discountbadgeTextColorKey;

    std::vector<BoxSettingsData> boxSettingsDataWithHeader;
    engine::Vec2 resBadgePos_WithHeader, firstRowPos_WithHeader, secondRowPos_WithHeader, oldPricePos_WithHeader,
        ctaButtonPos_WithHeader, badgePos_WithHeader;
    std::vector<BoxSettingsData> boxSettingsDataWithoutHeader;
    engine::Vec2 resBadgePos_WithoutHeader, firstRowPos_WithoutHeader, secondRowPos_WithoutHeader,
        oldPricePos_WithoutHeader, ctaButtonPos_WithoutHeader, badgePos_WithoutHeader;

    engine::Handle<engine::RectTransform> boxRectObj;
    engine::Handle<engine::RectTransform> boxRectYObj;
    engine::Handle<engine::RectTransform> firsRowRect;
    engine::Handle<engine::RectTransform> secondRowRect;
    engine::Handle<engine::RectTransform> oldPriceRect;
    engine::Handle<engine::RectTransform> ctaButtonRect;

    void SetUpBoxRect(const std::string& boxSize, bool hasHeader);
    void RefreshCanvas();
    bool IsTxtForLangNormal() const;
    void ClickOnMainCtaButton() {}

    // Fills the box from a message: texts, colours, rewards and buttons by
    // the key names, then the layout by the message's box size entry.
    void Fill(const InAppMessageSO::TemplateData& message, bool hasHeader);

protected:
    virtual const TemplateDialogBase* owner() const = 0;
};

} // namespace game

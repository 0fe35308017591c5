/*
 * Starts a card by tying its button to CardClicked and filling it through SetCard, and gives
 * derived cards shared steps for the title and for hiding.
 */
#include "game/shop/ShopCardBase.h"

#include "game/ads/AdsManager.h"
#include "game/localization/LanguageManager.h"

#include "engine/ui/Button.h"

namespace game {

void ShopCardBase::start() {
    if (engine::Button* button = gameObject()->getComponent<engine::Button>()) button->onClick.add(this, &ShopCardBase::CardClicked);
    SetCard();
}

bool ShopCardBase::beginSetCard() {
    if (cardTitle != 0)
        if (const LanguageManager* language = LanguageManager::instance.get())
            setText(cardNameText, language->GetLocalizedTextByNumberInXML(cardTitle));
    // Checked after the title is written, so a hidden card without an item may still have new
    // label text.
    if (!item()) {
        hide();
        return false;
    }
    return true;
}

void ShopCardBase::hide() { gameObject()->setActive(false); }

bool ShopCardBase::hideWithoutVideo(const std::string& placement) {
    AdsManager* ads = AdsManager::instance.get();
    // Without an ads manager the card hides as well, but no video is requested.
    if (ads && ads->IsRewardedVideoReady(placement)) return false;
    hide();
    if (ads) ads->RequestVideo(placement);
    return true;
}

} // namespace game

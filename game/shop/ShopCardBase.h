#pragma once
// What every shop card shares: the item it sells, its title and amount and
// price labels, and the look of a video card. The sorter orders cards by
// their item's id; a card without an item hides itself.

#include "game/economy/PurchasableItem.h"
#include "game/shop/ShopUi.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class ShopCardBase : public engine::Behaviour {
public:
    PurchasableItem purchasableItem;
    bool hasItem = true; // false: the card sells nothing and hides
    int cardTitle = 0;   // a text id; 0 keeps the label's text
    engine::Handle<engine::UiText> cardNameText;
    engine::Handle<engine::UiText> rewardText;
    engine::Handle<engine::UiText> priceText;
    engine::Handle<engine::GameObject> videoParts;

    const PurchasableItem* item() const { return hasItem ? &purchasableItem : nullptr; }
    void start() override;
    virtual void SetCard() = 0;
    virtual void CardClicked() = 0;

protected:
    // Writes the title; false when there is no item (the card is hidden).
    bool beginSetCard();
    void hide();
    // Hides the card and asks for a video when none is ready at placement.
    bool hideWithoutVideo(const std::string& placement);
    static void setText(const engine::Handle<engine::UiText>& label, const std::string& text) { shop_ui::setText(label, text); }
    static void setShown(const engine::Handle<engine::GameObject>& object, bool shown) { shop_ui::setShown(object, shown); }
};

} // namespace game

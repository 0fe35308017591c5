#pragma once
// One card of the shop: its item, the labels that show the item's amount
// and price (the store's price text for a store item, the coin price for a
// coin item), and Buy, bound to the card's button, which hands the item to
// the economy's purchase road. For a store item the catalogue's item of
// the same product id is bought, so the store's order matches it.

#include "game/economy/PurchasableItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class ShopCard : public engine::Behaviour {
public:
    PurchasableItem item;
    engine::Handle<engine::UiText> amountLabel;
    engine::Handle<engine::UiText> priceLabel;

    void onEnable() override { Refresh(); }
    void update() override { Refresh(); }
    void Refresh();
    void Buy();

private:
    std::string shownPrice_;
};

} // namespace game

#pragma once
// The coins page's older sorter: each time it is enabled the cards its
// built-in order lists lead, in that order, over every child. The order's
// JSON form is {"Order": [...]}.

#include "game/shop/ShopStatics.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace game {

class CoinsShopItemsSort : public engine::Behaviour {
public:
    static inline std::vector<std::string>& trueItemsOrder = shopStatics.coinsItemsOrder;

    void onEnable() override;
    static std::string GetCurrentOrderJson();
    // A bad document is logged and keeps the order.
    static void SetOrderJson(const std::string& json);
};

} // namespace game

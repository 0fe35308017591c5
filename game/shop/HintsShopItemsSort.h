#pragma once
// The hints page's older sorter: one frame after it is enabled the shown
// cards its built-in order lists lead, in that order. The order's JSON form
// is {"Order": [...]}.

#include "game/shop/ShopStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class HintsShopItemsSort : public engine::Behaviour {
public:
    static inline std::vector<std::string>& trueItemsOrder = shopStatics.hintsItemsOrder;

    void onEnable() override;
    static std::string GetCurrentOrderJson();
    // A bad document is logged and keeps the order.
    static void SetOrderJson(const std::string& json);

private:
    engine::Routine SortNextFrame();
};

} // namespace game

#pragma once
// The book menu's shop page: one highlighted tab, plain tab and page per
// tab, and an ornament that is masked on the coins tab while ads still
// show. Leaving the page shows the video cards again.

#include "game/shop/ShopStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class ShopMenuBook : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Handle<engine::GameObject>>;

    static inline engine::Handle<ShopMenuBook>& instance = shopStatics.shopMenuBook;

    Objects activeTabs, inactiveTabs, realTabs;
    engine::Handle<engine::GameObject> regularOrnament, maskedOrnament;
    Objects rewardedCards;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void RefreshTabs();
    void ActivateTab(int tab);

private:
    void ornaments(int tab);
};

} // namespace game

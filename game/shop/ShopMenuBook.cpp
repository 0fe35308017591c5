/*
 * Keeps the highlighted tab, the plain tabs, the page and the ornament in step. Enabling only
 * reads which tab is already active to choose the ornament; ActivateTab makes the actual switch.
 */
#include "game/shop/ShopMenuBook.h"

#include "game/ads/AdsManager.h"
#include "game/economy/EconomyManager.h"
#include "game/shop/ShopDialogMain.h"
#include "game/shop/ShopUi.h"

namespace game {

namespace {
using shop_ui::setShown;
// With at = 1 and shown = false, three objects end as on, off, on.
void showAt(const ShopMenuBook::Objects& objects, int at, bool shown) {
    for (std::size_t i = 0; i < objects.size(); ++i) setShown(objects[i], (static_cast<int>(i) == at) == shown);
}
} // namespace

void ShopMenuBook::awake() { instance = this; }

void ShopMenuBook::onEnable() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
    RefreshTabs();
}

void ShopMenuBook::onDisable() { ShopDialogMain::SetShopCardsState(rewardedCards, true); }

void ShopMenuBook::RefreshTabs() {
    int tab = 0;
    // The last active entry wins, and tab 0 stands when none is active.
    for (std::size_t i = 0; i < activeTabs.size(); ++i)
        if (const engine::GameObject* o = activeTabs[i].get(); o && o->activeInHierarchy()) tab = static_cast<int>(i);
    ornaments(tab);
}

void ShopMenuBook::ActivateTab(int tab) {
    ShopDialogMain::SetShopCardsState(rewardedCards, true);
    ornaments(tab);
    showAt(activeTabs, tab, true);
    showAt(inactiveTabs, tab, false);
    showAt(realTabs, tab, true);
}

void ShopMenuBook::ornaments(int tab) {
    // Exactly one ornament is chosen; a missing economy manager counts as ads not removed.
    const EconomyManager* economy = EconomyManager::instance.get();
    const bool adsRemoved = economy && economy->inventory.adsAreRemoved;
    setShown(regularOrnament, tab != 0 || adsRemoved);
    setShown(maskedOrnament, tab == 0 && !adsRemoved);
}

} // namespace game

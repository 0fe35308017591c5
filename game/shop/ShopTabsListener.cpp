#include "game/shop/ShopTabsListener.h"

#include "engine/core/GameObject.h"
#include "game/shop/ShopDialogMain.h"
#include "game/ui/UIManager.h"

namespace game {

void ShopTabsListener::start() {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->showDialog.add(this, &ShopTabsListener::DialogShown);
        listening_ = true;
    }
}

void ShopTabsListener::onDestroy() {
    if (UIManager* ui = UIManager::instance.get(); ui && listening_) ui->showDialog.removeAll(this);
}

void ShopTabsListener::DialogShown(DialogIDs id) {
    ShopDialogMain* shop = shopDialogMain.get();
    if (!shop) return;
    if (id == DialogIDs::CoinsShopDialog) shop->ShowTab(0);
    else if (id == DialogIDs::HintsShopDialog) shop->ShowTab(1);
    else if (id == DialogIDs::SkipsShopDialog) shop->ShowTab(2);
}

void CoinsTabEnabled::onEnable() {
    const ShopDialogMain* shop = shopDialogMain.get();
    if (engine::Animator* animator = gameObject()->getComponent<engine::Animator>(); animator && shop)
        animator->setBool("Enabled", myIndex == shop->GetActiveTab());
}

} // namespace game

/*
 * Connects shown dialog ids to the shop's pages. It listens from start to destruction; a tab id
 * first makes sure that the main shop is open, then selects the page.
 */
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
    int tab = -1;
    if (id == DialogIDs::CoinsShopDialog) tab = 0;
    else if (id == DialogIDs::HintsShopDialog) tab = 1;
    else if (id == DialogIDs::SkipsShopDialog) tab = 2;
    // Also ends the nested call that openShop causes by raising MainShopDialog, which is not a tab
    // id.
    if (tab < 0) return;
    openShop(id);
    if (ShopDialogMain* shop = shopDialogMain.get()) shop->ShowTab(tab);
}

// Every opener shows the shop before its tab; a tab alone opens it too.
void ShopTabsListener::openShop(DialogIDs tab) {
    UIManager* ui = UIManager::instance.get();
    if (!ui || ui->IsThisDialogActive(DialogIDs::MainShopDialog)) return;
    // The last opened dialog other than the tab itself is kept: with a list of X, Y and the tab,
    // that is Y. MainMenu stands when there is no other.
    DialogIDs before = DialogIDs::MainMenu;
    for (DialogIDs open : ui->openedDialogs)
        if (open != tab) before = open;
    ui->shopOpenedFrom = ButtonAction::ShopOpenedFrom::LastOpenedDialog;
    ui->tempLastDialog = before;
    ui->showDialog.raise(DialogIDs::MainShopDialog);
}

void CoinsTabEnabled::onEnable() {
    // Without a shop handle the animator keeps its state.
    const ShopDialogMain* shop = shopDialogMain.get();
    if (engine::Animator* animator = gameObject()->getComponent<engine::Animator>(); animator && shop)
        animator->setBool("Enabled", myIndex == shop->GetActiveTab());
}

} // namespace game

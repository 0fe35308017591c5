/*
 * Drives one tab page of the older shop. Enabling attaches the arrow listeners, and a delayed
 * CalculateStep then counts the cards and turns the content's width into a scroll step. Each arrow
 * press starts an eased move computed from the bar's current value, so a press during a move
 * counts from wherever the bar is then.
 */
#include "game/shop/ShopDialogPage.h"

#include "game/shop/ScrollControllShop.h"
#include "game/shop/ShopUi.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
using shop_ui::setShown;
} // namespace

void ShopDialogPage::start() {
    if (!measuresOnEnable()) invoke("CalculateStep", kMeasureDelay);
}

void ShopDialogPage::onEnable() {
    listenToArrows(true);
    if (measuresOnEnable()) invoke("CalculateStep", kMeasureDelay);
}

void ShopDialogPage::onDisable() { listenToArrows(false); }

void ShopDialogPage::onDestroy() { listenToArrows(false); }

void ShopDialogPage::listenToArrows(bool on) {
    // onDisable and onDestroy both pass false; the second call ends here, and repeated enabling
    // can't add a listener twice.
    if (on == listening_) return;
    listening_ = on;
    for (const auto* arrow : {&leftArrow, &rightArrow}) {
        engine::Button* b = arrow->get();
        if (!b) continue;
        if (!on) b->onClick.removeAll(this);
        else if (arrow == &leftArrow) b->onClick.add(this, &ShopDialogPage::Decrement);
        else b->onClick.add(this, &ShopDialogPage::Increment);
    }
}

void ShopDialogPage::CalculateStep() {
    const engine::RectTransform* rect = content.get();
    arrowsShown_ = rect && rect->gameObject()->childCount() >= static_cast<std::size_t>(ScrollControllShop::kCardsForArrows);
    setShown(leftArrow, arrowsShown_);
    setShown(rightArrow, arrowsShown_);
    if (ownTab() != DialogIDs::CoinsShopDialog) setShown(tempField, !arrowsShown_);
    // A width of 2000 gives 400 / 2000 = 0.2, a fifth of the range. Hidden arrows or a zero width
    // keep the former step.
    if (arrowsShown_ && rect->size().x > 0) step = kStepUnits / rect->size().x;
}

void ShopDialogPage::Increment() { move(+1); }
void ShopDialogPage::Decrement() { move(-1); }

void ShopDialogPage::move(int direction) {
    if (!scrollBar.get()) return;
    startRoutine(ScrollControllShop::LerpBar(scrollBar, ScrollControllShop::target(scrollBar->value, step, direction), 0.5f));
}

void ShopDialogPage::switchTo(DialogIDs tab) {
    if (tab == ownTab()) return;
    UIManager::Close(ownTab());
    UIManager::Show(tab);
}

} // namespace game

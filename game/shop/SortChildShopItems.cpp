/*
 * Puts the children of a shop page into their configured order and links their buttons for the
 * gamepad. Enabling the page refreshes the order from the remote document, then starts a routine
 * spread over frames that moves and hides cards and last links those still active. The resulting
 * button list is shared with the gamepad handler, which selects its first entry when no card is
 * selected, so it is rebuilt after the cards have moved.
 */
#include "game/shop/SortChildShopItems.h"

#include "engine/log/Log.h"
#include "engine/util/EnumNames.h"
#include "game/economy/RemoteAssetDocuments.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/room/RoomStatics.h"
#include "game/room/input/InputManager.h"
#include "game/shop/ShopCardBase.h"
#include "game/shop/ShopDialogMain.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
bool sameId(const std::string& a, const std::string& b) {
    // The sizes are compared first because this std::equal reads as many characters from b as a
    // has. The casts matter too, since tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
const PurchasableItem* cardItem(const engine::GameObject* child) {
    const ShopCardBase* card = child ? child->getComponent<ShopCardBase>() : nullptr;
    return card ? card->item() : nullptr;
}
bool disabledCard(const engine::GameObject* child) {
    const PurchasableItem* item = cardItem(child);
    return item && !item->IsEnabled();
}
} // namespace

void SortChildShopItems::onEnable() {
    using T = PurchasableItem::ItemType;
    if (childType != T::Coins && childType != T::Hints && childType != T::Skips)
        engine::Log::error("Shop", gameObject()->name() + ": a card container of " + engine::enumName(childType) + " is not a shop page");
    // The page's order as the remote configuration last gave it.
    if (auto document = RemoteAssetDocuments::find(RemoteAssetDocuments::Kind::ShopOrder, shopItemSort.remoteConfigId))
        shopItemSort.LoadFromJson(*document);
    // The flag keeps a repeated enable from subscribing twice; without a hub it stays false, so a
    // later enable tries again.
    if (InputManager* hub = InputManager::instance.get(); hub && !listening_) {
        hub->onGamepadUse.add(this, &SortChildShopItems::OnGamepadUsed);
        listening_ = true;
    }
    startRoutine(SortChildren(), "SortChildren");
}

void SortChildShopItems::onDisable() {
    if (InputManager* hub = InputManager::instance.get(); hub && listening_) hub->onGamepadUse.removeAll(this);
    listening_ = false;
}

void SortChildShopItems::MoveListed(engine::GameObject& container, const std::vector<std::string>& order, int first, bool onlyActive) {
    const int count = static_cast<int>(container.childCount());
    // The ids are taken from last to first, since each match goes in front of those placed before
    // it. Order A, B on cards X, B, A gives B, X, A and then A, B, X. Moving child i to first
    // shifts only places up to i, so the scan neither skips nor repeats a card.
    for (auto id = order.rbegin(); id != order.rend(); ++id)
        for (int i = first; i < count; ++i) {
            engine::GameObject* child = container.child(static_cast<std::size_t>(i));
            if (onlyActive && !child->activeInHierarchy()) continue;
            const PurchasableItem* item = cardItem(child);
            if (item && sameId(item->remoteConfigId, *id)) child->setSiblingIndex(first);
        }
}

void SortChildShopItems::Arrange(engine::GameObject& container, const std::vector<std::string>& order, int startChild) {
    const int count = static_cast<int>(container.childCount());
    const int first = std::max(startChild, 0);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(container.child(static_cast<std::size_t>(i))->name());

    MoveListed(container, order, first, true);
    // Sending child i to the end slides only the children after it, so walking down still meets
    // each one. Walking up would skip the card that slides into place i.
    for (int i = count - 1; i >= first; --i)
        if (engine::GameObject* child = container.child(static_cast<std::size_t>(i)); disabledCard(child)) child->setAsLastSibling();
    for (int i = count - 1; i >= first; --i)
        if (engine::GameObject* child = container.child(static_cast<std::size_t>(i)); disabledCard(child)) child->setActive(false);
    for (int i = 0; i < count; ++i) container.child(static_cast<std::size_t>(i))->setName(names[static_cast<std::size_t>(i)]);
}

engine::Routine SortChildShopItems::SortChildren() {
    co_await engine::NextFrame{};
    engine::GameObject& container = *gameObject();
    Arrange(container, shopItemSort.Order, startChild);
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    const ShopDialogMain* shop = ShopDialogMain::instance.get();
    if (offers && offers->specialOfferCoupon.active && shop) {
        // Inserted at 2 in reverse, the first coupon card ends up in front: with A, B, first B
        // takes 2, then A takes it and B moves to 3. Cards under another parent are left alone.
        for (auto card = shop->coupon_ShopCards.rbegin(); card != shop->coupon_ShopCards.rend(); ++card)
            if (engine::GameObject* o = card->get(); o && o->parent() == &container) o->setSiblingIndex(2);
        co_await engine::EndOfFrame{};
        for (std::size_t i = 1; i < container.childCount(); ++i) container.child(i)->setName("ShopItem (" + std::to_string(i) + ")");
    }
    co_await engine::NextFrame{};
    LinkButtons();
}

void SortChildShopItems::LinkButtons() {
    newTempOrderList.clear();
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->child(i);
        if (!child->activeSelf()) continue;
        if (engine::Selectable* button = child->getComponent<engine::Selectable>()) newTempOrderList.emplace_back(button);
    }
    const std::size_t n = newTempOrderList.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Selectable* button = newTempOrderList[i].get();
        button->navigation.mode = engine::NavigationMode::Explicit;
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero. With
        // three buttons the first one's left is index 2 and the last one's right is index 0; a
        // single button links to itself.
        button->navigation.selectOnLeft = newTempOrderList[(i + n - 1) % n];
        button->navigation.selectOnRight = newTempOrderList[(i + 1) % n];
        button->navigation.selectOnUp = {};
        button->navigation.selectOnDown = {};
    }
    if (n > 0) newTempOrderList[0]->select();
}

bool SortChildShopItems::isCardSelected() const {
    return std::any_of(newTempOrderList.begin(), newTempOrderList.end(), [](const auto& b) { return b.get() && b->isSelected(); });
}

void SortChildShopItems::OnGamepadUsed(bool) {
    if (RoomConstants::selectButtonsEnabled && !newTempOrderList.empty() && !isCardSelected())
        if (engine::Selectable* first = newTempOrderList[0].get()) first->select();
}

} // namespace game

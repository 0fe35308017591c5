#pragma once
// Orders the cards of a page each time it is enabled: the cards the order
// lists stand from startChild on in list order, the others after them in
// their old order; cards of disabled items go last and hide; names stay
// with positions; while the coupon runs its cards stand from index 2. The
// visible cards are then linked left and right for the gamepad, wrapping
// round, and the first is selected. Children before startChild never move.

#include "game/economy/PurchasableItem.h"
#include "game/shop/ShopItemSort.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace game {

class SortChildShopItems : public engine::Behaviour {
public:
    ShopItemSort shopItemSort;
    int startChild = 1;
    PurchasableItem::ItemType childType = PurchasableItem::ItemType::Coins;
    std::vector<engine::Handle<engine::Selectable>> newTempOrderList;

    void onEnable() override;
    void onDisable() override;
    void OnGamepadUsed(bool used);
    bool isCardSelected() const;

    // Moves each child (from `first` on) whose card's id the order lists,
    // ignoring case, to `first`, so the listed cards lead in list order and
    // the others keep theirs; with onlyActive, hidden children are skipped.
    static void MoveListed(engine::GameObject& container, const std::vector<std::string>& order, int first, bool onlyActive);
    // Steps that need no frame: order, disabled last and hidden, names kept.
    static void Arrange(engine::GameObject& container, const std::vector<std::string>& order, int startChild);
    // Links the active children that carry a button, in order, and selects the first.
    void LinkButtons();

private:
    engine::Routine SortChildren();
    bool listening_ = false;
};

} // namespace game

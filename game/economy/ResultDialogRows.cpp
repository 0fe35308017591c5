/*
 * Helpers shared by the purchase result dialogs. A handle that resolves to nothing is skipped, so
 * a dialog may leave a row or label unset.
 */
#include "game/economy/ResultDialogRows.h"

#include "game/economy/EconomyManager.h"

namespace game::result_rows {

void show(const engine::Handle<engine::GameObject>& row, bool on) {
    if (engine::GameObject* o = row.get()) o->setActive(on);
}

void number(const engine::Handle<engine::UiText>& label, int value) {
    if (engine::UiText* t = label.get()) t->text = std::to_string(value);
}

void closed() {
    // Emptied even when there is no economy manager.
    EconomyConstants::purchasableItemStatic = nullptr;
    if (EconomyManager* economy = EconomyManager::instance.get()) {
        economy->ClearPendingPurchaseData();
        economy->refreshInventory.raise();
    }
}

} // namespace game::result_rows

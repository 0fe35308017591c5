/*
 * Passes pointer calls on to the virtual handlers while isAcitve is set; the flag is tested anew
 * at each call, so clearing it between down and up also holds back Release.
 */
#include "game/room/inventory/InventoryObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/room/inventory/InventoryObjectCollection.h"

namespace game {

void InventoryObject::OnPointerDownNewInput() {
    if (isAcitve) Press();
}

void InventoryObject::OnPointerUpNewInput() {
    if (isAcitve) Release();
}

void InventoryObject::OnPointerClickNewInput() {
    if (isAcitve) Click();
}

InventoryObjectCollection* InventoryObject::Entry() const {
    auto* entry = gameObject()->getComponent<InventoryObjectCollection>();
    if (!entry) engine::Log::error("InventoryObject", gameObject()->name() + " has no InventoryObjectCollection");
    return entry;
}

} // namespace game

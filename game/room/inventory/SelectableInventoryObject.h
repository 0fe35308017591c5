#pragma once
// A bar item that a tap selects (complete items) or whose crafting zone a
// tap opens (items still missing units). An item that carries a zoom-zone
// click object opens a close-up of itself instead.

#include "game/room/inventory/InventoryObject.h"

#include <string>

namespace game {

class InventoryObjectCollection;

class SelectableInventoryObject : public InventoryObject {
public:
    bool closeOtherZoomZones = false;
    bool moveWhenClickDrop = false;

    void start() override;
    void Click() override;

    // The item can be opened by a gamepad press: it opens a close-up of
    // itself or its entry still misses units.
    bool canOpenAsset() const;
    // A zoom zone is open and the last opened one has this id.
    bool isAlreadyOpened(const std::string& interactableName) const;
    void ShowNameOnCollect();
    void SetSelectActive(bool b) { isAcitve = b; }

private:
    bool HasZoomZoneClickObject() const;
    void OpenOwnCloseUp(InventoryObjectCollection& entry);
    void CloseOthersAndOpen(const std::string& zoneId);
    void RaiseShowName();
};

} // namespace game

#pragma once
// A drop target (its box and polygon colliders become triggers when it
// starts). Dragged objects dropped on it are reported with it as the target.
// A tap on it while an inventory item is selected is a drop of that item's
// room object; the tap is then no click for another clickable on the same
// object (the conflict flag). A tap without a selected item makes a puff
// when `playClickAndPuff` is set (never on "AquariumDropSpotScene").
//
// `useEnterExitEvents`: dragged objects entering and leaving run the scene
// events of the `triggerEvents` entries named after them.

#include "game/room/ClickableObject.h"
#include "game/room/DropSpotTriggerEvents.h"

#include <string>
#include <vector>

namespace game {

class InteractableCollection;

class DropSpotObject : public ClickableObject {
public:
    bool useEnterExitEvents = false;
    std::vector<DropSpotTriggerEvents> triggerEvents;
    bool playClickAndPuff = true;

    void start() override;
    void MouseDown(engine::Vec3 mousePosition) override;
    void InteractableClicked(engine::Vec3 mousePos) override;

    void CheckTrigger(const std::string& interactableName, bool enter);
    // A dragged object named `draggedName` entered or left `target`: when the
    // target is a drop spot, its trigger events run and it is returned.
    static DropSpotObject* Contact(InteractableCollection* target, const std::string& draggedName, bool enter);
    void SetClickAndPuff(bool value) { playClickAndPuff = value; }

    // The last tap on this spot with a selected item was a good drop.
    bool DropspotAndClickableConflict() const { return dropspotAndClickableConflict_; }
    void SetDropspotAndClickableConflict(bool value) { dropspotAndClickableConflict_ = value; }

    // The room object of the selected inventory item, or none (no bar, no
    // selection, or no room object of that name).
    static InteractableObject* SelectedItemInRoom();
    // The interactable the rule engine judges a drop on `target` by.
    static InteractableObject* TargetInteractable(InteractableCollection* target);
    // What a drop on `target` is reported with: its drop spot, or its first
    // interactable when it has none.
    static InteractableObject* DropReceiver(InteractableCollection* target);

private:
    bool dropspotAndClickableConflict_ = false;
};

} // namespace game

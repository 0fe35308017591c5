/*
 * Groups typed events in one component that is reached through a static handle, so a raiser and a
 * listener need no reference to each other. The component puts itself into the handle when
 * constructed and again on awake, and empties it on destruction if it is still the one held there.
 * Events about room objects carry one or two InteractableObject pointers, those about bar entries
 * an InventoryObjectCollection.
 */
#pragma once
// The one scene-wide holder of the interaction events. Room objects, the
// inventory bar, zoom zones and the mini-game hub raise them; the rule engine
// listens to all of them. Listeners run at once, in subscription order; the
// arguments are borrowed for the call only.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace game {

class InteractableObject;
class InventoryObjectCollection;

class InteractableObjectEvents : public engine::Behaviour {
public:
    using InteractableClicked = engine::Event<InteractableObject*>;
    using InteractableCollected = engine::Event<InteractableObject*>;
    using InteractableSelected = engine::Event<InteractableObject*>;
    using InteractableDeselected = engine::Event<InteractableObject*>;
    using InventorySelect = engine::Event<InventoryObjectCollection*>;
    using InventorySelectShowName = engine::Event<InventoryObjectCollection*>;
    using InteractableDroppedOn = engine::Event<InteractableObject*, InteractableObject*>;
    using DropIsGood = engine::Event<InteractableObject*, InteractableObject*>;
    using InteractableStayingInObject = engine::Event<InteractableObject*, InteractableObject*>;
    using InventoryDragStarted = engine::Event<InventoryObjectCollection*>;
    using AssetCrafted = engine::Event<InventoryObjectCollection*>;
    using CompleteMinigame = engine::Event<InteractableObject*>;
    using CompleteKeypad = engine::Event<InteractableObject*>;
    using ObjectShaken = engine::Event<InteractableObject*>;
    using SkipMinigame = engine::Event<InteractableObject*>;
    using ZoomZoneOpened = engine::Event<InteractableObject*>;

    // Refers to the field in roomStatics, so resetting that state empties this handle too; test it
    // for null before each use.
    static inline engine::Handle<InteractableObjectEvents>& instance = roomStatics.interactableObjectEvents;

    InteractableClicked interactableClicked;
    InteractableCollected interactableCollected;
    InteractableSelected interactableSelected;
    InteractableDeselected interactableDeselected;
    InteractableDroppedOn interactableDroppedOn;
    // AssetBar listens here and takes the first argument as the dropped object, whose remaining
    // uses it counts down.
    DropIsGood dropIsGood;
    InteractableStayingInObject interactableStayingInTime;
    InteractableStayingInObject interactableStayingOnMove;
    CompleteMinigame completeMinigame;
    CompleteKeypad completeKeypad;
    ZoomZoneOpened zoomZoneOpened;
    // AssetBar treats this as a toggle: raising it again for the selected entry deselects it.
    InventorySelect inventorySelect;
    // AssetBar raises this when a drag starts or the keyboard steps to an entry, not in answer to
    // inventorySelect.
    InventorySelectShowName inventorySelectShowName;
    InventoryDragStarted inventoryDragStarted;
    AssetCrafted assetCrafted;
    ObjectShaken objectShaken;
    SkipMinigame skipMinigame;

    InteractableObjectEvents() { instance = this; }
    void awake() override { instance = this; }
    void onDestroy() override {
        // If a newer holder has already taken the handle, it must stay reachable when the older
        // one is destroyed.
        if (instance.get() == this) instance = nullptr;
    }
};

} // namespace game

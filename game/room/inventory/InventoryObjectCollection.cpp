/*
 * Counts the units an inventory item still needs and drives its activation, counter text,
 * indicator and crafting. Units come in through AddAmount: a piece forwards them to its parent,
 * while any other item appears on its first unit and then lowers completeIndex through
 * SetCompleteIndex. Reaching zero marks the item complete and may craft it. CheckParent must run
 * before a piece can report to its parent, since it alone sets assetParent_ and fills the
 * behaviour list that SetAssetComplete activates.
 */
#include "game/room/inventory/InventoryObjectCollection.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/hints/HintHandController.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/inventory/DraggableInventoryObject.h"
#include "game/room/inventory/InventoryObject.h"
#include "game/room/inventory/SelectableInventoryObject.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {
// Starting and stopping the delayed text update must use the same name, or a pending one would not
// be cancelled.
constexpr const char* kSetText = "SetText";
constexpr std::array<std::string_view, 3> kPaperClueWords{"PaperClue", "PapirClue", "Paper-Clue-InfoAsset"};
} // namespace

void InventoryObjectCollection::onEnable() {
    // An item whose completeIndex is already 0 becomes complete here without any unit arriving.
    SetCompleteIndex(0);
    if (HintHandController* hand = HintHandController::instance.get()) hand->AddInventoryCollection(this);
}

void InventoryObjectCollection::onDisable() {
    if (HintHandController* hand = HintHandController::instance.get()) hand->RemoveInventoryCollection(this);
}

void InventoryObjectCollection::start() {
    if (HintHandController* hand = HintHandController::instance.get()) hand->AddInventoryCollection(this);
    // The match is a case-sensitive substring test that only sets the flag, so a value set earlier
    // is kept when no word matches.
    for (std::string_view word : kPaperClueWords)
        if (interactableName.find(word) != std::string::npos) isPaperClue = true;
    // The input front end finds bar items by a UI ray cast, so every item
    // needs a graphic; a piece is found through its parent.
    engine::GameObject* parent = gameObject()->parent();
    // Looks at the parent object directly, because assetParent_ is empty until CheckParent has
    // run.
    const bool piece = parent && parent->getComponent<InventoryObjectCollection>();
    if (!gameObject()->getComponent<engine::UiImage>() && !piece) {
        auto* image = gameObject()->addComponent<engine::UiImage>();
        image->color = {1, 1, 1, 0};
    }
}

void InventoryObjectCollection::SetCompleteIndex(int amount) {
    // Units arriving after completion stop here, so the crafting below runs only on the call that
    // brings the count to zero. From 2, the first -1 leaves 1 and the second completes the item.
    if (completeIndex <= 0) {
        SetAssetComplete();
        return;
    }
    completeIndex += amount;
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    if (completeIndex <= 0) {
        SetAssetComplete();
        // Completed inside its own crafting zone: the zone crafts it into its
        // result; completed elsewhere, a custom craft turns it at once.
        if (zones && zones->isCraftingZoneOpened() && zones->GetOpenedZoomZoneId() == interactableName) {
            if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
                events->assetCrafted.raise(this);
        } else if (zones && customCraft) {
            const ZoomZoneClickObject* zone = zones->GetZoomZoneFromInteractableName(interactableName);
            zones->ForceCraft(zone ? zone->craftsInto : std::string(), gameObject());
        }
    }
    if (!zones || !zones->GetZoomZone(interactableName)) isCountable();
}

bool InventoryObjectCollection::PlayAnimation(const std::string& state) {
    engine::Animator* animator = gameObject()->getComponent<engine::Animator>();
    if (!animator || !animator->hasController()) return false;
    // The lowest layer that has the state plays it; the other layers are left alone.
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        if (animator->hasState(layer, state)) return animator->play(state, layer);
    return false;
}

void InventoryObjectCollection::AddAmount(int index, bool isParent) {
    if (InventoryObjectCollection* parent = assetParent_.get()) {
        gameObject()->setActive(true);
        // A piece reports exactly one unit whatever its index, and its own completeIndex stays
        // unchanged.
        parent->AddAmount(1, true);
        isCountable();
        return;
    }
    if (isParent && gameObject()->getComponent<SelectableInventoryObject>())
        if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
            events->inventorySelectShowName.raise(this);
    if (appeared_) {
        PlayAnimation("AddAmount");
    } else {
        gameObject()->setActive(true);
        appeared_ = true;
        // Must be taken before the unit is subtracted below, since this is the total shown by the
        // counter: an item needing 3 stores 3, then drops to 2 and reads "1/3".
        maxAmount_ = completeIndex;
        // The appear animation fades the images in; without one they keep their look.
        if (PlayAnimation("AssetAppear") && !gameObject()->children().empty())
            for (engine::Graphic* image : gameObject()->children().front()->getComponentsInChildren<engine::UiImage>(true))
                image->color.a = 0;
        if (AssetBar* bar = AssetBar::instance.get()) bar->AddSlotBackground(this);
        SetMainCraftObjectDelay();
    }
    // The sign flips because arriving units lower the count; index 0 only re-checks it.
    SetCompleteIndex(-index);
}

void InventoryObjectCollection::SetAssetComplete() {
    complete_ = true;
    // A piece is marked complete, but its behaviours stay as CheckParent left them.
    if (assetParent_) return;
    for (const engine::Handle<InventoryObject>& behaviour : inventoryObjects)
        if (InventoryObject* b = behaviour.get()) b->isAcitve = true;
}

void InventoryObjectCollection::CheckParent() {
    // Rebuilt from scratch, so calling this again adds no duplicates.
    inventoryObjects.clear();
    for (InventoryObject* b : gameObject()->getComponents<InventoryObject>()) inventoryObjects.emplace_back(b);
    engine::GameObject* parent = gameObject()->parent();
    InventoryObjectCollection* parentEntry = parent ? parent->getComponent<InventoryObjectCollection>() : nullptr;
    if (!parentEntry) return;
    assetParent_ = parentEntry;
    for (InventoryObject* b : gameObject()->getComponents<InventoryObject>())
        if (dynamic_cast<SelectableInventoryObject*>(b) || dynamic_cast<DraggableInventoryObject*>(b)) {
            // The flag blocks pointer calls, and disabling the behaviour stops its own updates;
            // other kinds of behaviour on the piece are untouched.
            b->isAcitve = false;
            b->setEnabled(false);
        }
}

void InventoryObjectCollection::isCountable() {
    InventoryObjectCollection* parent = assetParent_.get();
    if (parent && parent->hasCounter) parent->InvokeSetTextWithDelay();
}

void InventoryObjectCollection::InvokeSetTextWithDelay() {
    // Restarting the wait merges pieces that arrive within 0.2 s of each other into one text
    // change.
    stopRoutine(kSetText);
    // An inactive object cannot be relied on to run the wait, so the text is set at once.
    if (!gameObject()->activeInHierarchy()) {
        SetText();
        return;
    }
    startRoutine(SetTextLater(), kSetText);
}

engine::Routine InventoryObjectCollection::SetTextLater() {
    co_await engine::WaitSeconds{0.2f};
    SetText();
}

void InventoryObjectCollection::SetText() {
    engine::UiText* text = amountText.get();
    if (!text) return;
    // Until the first unit arrives maxAmount_ is still 1, so an item needing 3 hides its counter
    // instead of showing a false total.
    if (maxAmount_ < completeIndex) {
        text->gameObject()->setActive(false);
        return;
    }
    // Clamping at zero keeps an overshoot from exceeding the total: with a maximum of 3 and
    // completeIndex at -1 the text is "3/3", not "4/3".
    const int collected = maxAmount_ - std::max(completeIndex, 0);
    text->text = std::to_string(collected) + "/" + std::to_string(maxAmount_);
    text->gameObject()->setActive(true);
}

// The indicator marks an information item, or a crafting item (one whose
// crafting zone exists) still missing units.
void InventoryObjectCollection::SetMainCraftObjectDelay() {
    engine::GameObject* indicator = mainCraftingObjectIndicator.get();
    if (!indicator) return;
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    const bool crafting = zones && zones->CheckIfCraftingAsset(interactableName) && completeIndex > 0;
    if (!infoAsset && !crafting) {
        indicator->setActive(false);
        return;
    }
    indicator->setActive(true);
    // An information item takes the info colour even if it is also a crafting item.
    if (infoAsset) {
        ChangeObjIndicatorToInfoAsset();
        return;
    }
    if (const AssetBar* bar = AssetBar::instance.get())
        if (auto* image = indicator->getComponent<engine::Graphic>()) image->color = bar->craftingColor;
}

void InventoryObjectCollection::ChangeObjIndicatorToInfoAsset() {
    engine::GameObject* indicator = mainCraftingObjectIndicator.get();
    AssetBar* bar = AssetBar::instance.get();
    if (!indicator || !bar) return;
    if (auto* image = indicator->getComponent<engine::Graphic>()) image->color = bar->infoColor;
}

void InventoryObjectCollection::RemoveFromAssetbar() {
    AssetBar* bar = AssetBar::instance.get();
    if (!bar) return;
    bar->Deselect(true, true);
    bar->RemoveAsset(gameObject());
}

} // namespace game

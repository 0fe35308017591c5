#pragma once
// One entry of the inventory bar. It shares its interactable name with the
// room object it stands for, so conditions on either use that name.
//
// `completeIndex` counts the units the item still needs (pieces to collect,
// drops to make in its crafting zone); the item is complete at 0 or below
// and stays complete. An entry whose parent object carries an entry is a
// piece of that multi-piece item: pieces are never tapped or dragged, and
// each piece that arrives counts one unit on its parent, whose counter
// ("collected/needed") updates 0.2 s later. While enabled an entry is
// known to the hint hand.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class InventoryObject;

class InventoryObjectCollection : public engine::Behaviour {
public:
    std::string interactableName;
    int completeIndex = 1;
    bool hasCounter = false;
    bool customCraft = false;
    bool infoAsset = false;
    bool isPaperClue = false;
    engine::Handle<engine::UiText> amountText;
    engine::Handle<engine::GameObject> mainCraftingObjectIndicator;
    std::vector<engine::Handle<InventoryObject>> inventoryObjects; // filled by CheckParent

    void onEnable() override;
    void onDisable() override;
    void start() override;

    // Adds `amount` to completeIndex (0 re-checks, -1 takes a unit off).
    void SetCompleteIndex(int amount);
    // One more unit arrived: `index` units count (1, or 0 for an item whose
    // units are counted by drops); `isParent` when a piece reports to it.
    void AddAmount(int index, bool isParent);
    void SetAssetComplete();
    void CheckParent();
    void isCountable();
    void InvokeSetTextWithDelay();
    void SetText();
    void SetMainCraftObjectDelay();
    void ChangeObjIndicatorToInfoAsset();
    void RemoveFromAssetbar();
    // Plays a state of the item's animator ("AssetAppear", "AddAmount",
    // "AssetRemove"); false when the item has no animator with that state.
    bool PlayAnimation(const std::string& state);

    bool isComplete() const { return complete_; }
    bool hasParent() const { return static_cast<bool>(assetParent_); }
    bool hasAppeared() const { return appeared_; }
    int GetMaxAmount() const { return maxAmount_; }
    InventoryObjectCollection* GetParent() const { return assetParent_.get(); }
    std::string GetInteractableName() const { return interactableName; }
    void SetIsPaperClue(bool b) { isPaperClue = b; }

private:
    engine::Routine SetTextLater();

    engine::Handle<InventoryObjectCollection> assetParent_;
    bool complete_ = false;
    int maxAmount_ = 1;
    bool appeared_ = false;
};

} // namespace game

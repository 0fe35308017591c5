#pragma once
// The rule engine of the running room. Each interaction event becomes a scan
// over the level's task collections that changes at most one condition: the
// first open match in collection, task, condition order (a collection's
// non-flow conditions after its tasks), or, only when no open condition
// matches, the first completed undoable match. After every event except a
// shake and the start of an inventory drag, all tasks and collections are
// re-evaluated (RefreshTaskCollection), which raises task and collection
// reactions collection by collection, and progress is counted.
//
// The loader sets `level` and `staticLevel` and calls Setup when a level's
// content is in; Setup leaves out (and logs, naming the level, collection
// and condition) the parts TaskCollectionCheck finds bad. Main thread only.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/level/tasks/ConditionEvent.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class SingleLevel;
class TaskCondition;
class InteractableObject;
class InventoryObjectCollection;

class SingleLevelController : public engine::Behaviour {
public:
    static inline engine::Handle<SingleLevelController>& instance = levelStatics.singleLevelController;
    static inline std::shared_ptr<SingleLevel>& staticLevel = levelStatics.staticLevel;
    static inline bool& autoCollect = levelStatics.autoCollect;
    static inline bool& isCurrentConditionNonFlow = levelStatics.isCurrentConditionNonFlow;

    std::shared_ptr<SingleLevel> level;
    engine::Handle<engine::GameObject> itemNameObject;
    engine::Vec3 disabledPositionOffset{100, 100, 0};
    engine::Handle<engine::GameObject> puffEffect;
    engine::Handle<InventoryObjectCollection> selectedInventoryItem;
    float progress = 0; // the last CountProgress result

    SingleLevelController() { instance = this; }
    void awake() override;
    void start() override;
    void onDestroy() override;

    // --- event handlers --------------------------------------------------------------
    void InteractableClicked(InteractableObject* object);
    void InteractableCollected(InteractableObject* object);
    void InteractableSelected(InteractableObject* object);
    void InteractableDeselected(InteractableObject* object);
    void InteractableDropped(InteractableObject* dropped, InteractableObject* target);
    void DropIsGood(InteractableObject* dropped, InteractableObject* target);
    void MinigameCompleted(InteractableObject* object);
    void KeypadCompleted(InteractableObject* object);
    void InteractableStayingInTime(InteractableObject* object, InteractableObject* spot);
    void InteractableStayingOnMove(InteractableObject* object, InteractableObject* spot);
    void ZoomZoneOpened(InteractableObject* object);
    void InventoryDragStarted(InventoryObjectCollection* item);
    void InventorySelect(InventoryObjectCollection* item);
    void InventorySelectShowName(InventoryObjectCollection* item);
    void AssetCrafted(InventoryObjectCollection* item);
    void ObjectShaken(InteractableObject* object);
    void MinigameSkipped(InteractableObject* object);

    // --- scans and queries ------------------------------------------------------------
    bool CheckAndExecuteCondition(ConditionEvent event, std::string_view name);
    bool CheckAndExecuteCondition(ConditionEvent event, std::string_view first, std::string_view second);
    bool CheckCondition(ConditionEvent event, std::string_view first, std::string_view second) const;
    bool CheckCondition(ConditionEvent event, std::string_view name);
    bool CheckFakeCondition(ConditionEvent event, std::string_view name);
    bool IsDropGood(InteractableObject* dropped, InteractableObject* target) const;
    bool CollectibleClickPossible(InteractableObject* object);
    bool IsCollectibleValid(InteractableObject* object) { return CollectibleClickPossible(object); }

    // --- level state -----------------------------------------------------------------------
    void Setup();
    void ResetLevelStats();
    void RefreshTaskCollection();
    float CountProgress();
    const TaskCondition* getLastMinigameCondition() const;
    void FinishTaskWithName(std::string name);
    void UnFinishTaskWithName(std::string name);

    // --- inventory and room duties ------------------------------------------------------
    void AutoDeselectInvoked();
    void ForceDisableItemName(InventoryObjectCollection* item);
    void DisableItemName();
    void AssetbarMovedDisableItemName(engine::Vec2 scrollVelocity);
    void GeneratePuff(engine::Vec3 position);
    void ResetCameraPosition();

private:
    void Subscribe();
    void Unsubscribe();
    void Deselect(InventoryObjectCollection* item);
    void WarnAboutUnknownNames() const;
    static std::string NameOf(InteractableObject* object);
    static std::string NameOf(InventoryObjectCollection* item);
    bool subscribed_ = false;
};

} // namespace game

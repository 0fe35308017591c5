/*
 * Turns what happens in the room into progress on the level's task collections. Event handlers
 * reduce the objects involved to their names and offer the event to the conditions, where one scan
 * changes at most one of them; a refresh then carries the result up to tasks and collections and
 * recounts the progress. A query form of the scan changes no condition and judges a drop or a
 * collectible beforehand. Scans share a flag telling whether the last match was a non-flow
 * condition, and the inventory handlers share the current selection.
 */
#include "game/level/rules/SingleLevelController.h"

#include "engine/log/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "game/Constants.h"
#include "game/level/SingleLevel.h"
#include "game/level/progress/CurrentLevelProgress.h"
#include "game/level/progress/LevelProgressController.h"
#include "game/level/tasks/TaskCollectionCheck.h"
#include "game/localization/ItemsLocalizationController.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/SingleAssetNameLocalizationHolder.h"
#include "game/room/DontMoveDroppable.h"
#include "game/room/DraggableOnDropObject.h"
#include "game/room/DroppableObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObject.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/startup/GameServicesController.h"
#include "game/level/audio/VibrationController.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

constexpr const char* kTag = "SingleLevelController";
constexpr const char* kDisableItemName = "DisableItemName";

// The forward pass over open conditions of active, unfinished collections,
// then the undo pass over completed undoable ones. One change at most.
template <class Execute, class Undo>
bool scan(std::vector<TaskCollection>& collections, Execute execute, Undo undo, bool& nonFlow) {
    for (TaskCollection& c : collections) {
        // Forward matches follow the order of the data: within a collection the conditions of its
        // open tasks come first, then the non-flow ones. If two conditions wait for the same
        // event, the earlier one takes it and the later one needs another event.
        if (!c.isActive || c.isFinished) continue;
        for (SingleTask& t : c.tasks) {
            if (t.isCompleted) continue;
            for (TaskCondition& condition : t.conditions)
                if (!condition.completed && execute(condition)) return true;
        }
        for (TaskCondition& condition : c.nonFlowConditions)
            if (!condition.completed && execute(condition)) {
                // The flag is only ever raised in here, so the callers clear it before they scan.
                nonFlow = true;
                return true;
            }
    }
    // Reached only when nothing matched going forward. It ignores whether a collection is active
    // or finished and whether a task is completed, so an undoable condition can be reopened after
    // its collection was done.
    for (TaskCollection& c : collections) {
        for (SingleTask& t : c.tasks)
            for (TaskCondition& condition : t.conditions)
                if (condition.completed && condition.canBeUnfinished && undo(condition)) return true;
        for (TaskCondition& condition : c.nonFlowConditions)
            if (condition.completed && condition.canBeUnfinished && undo(condition)) {
                nonFlow = true;
                return true;
            }
    }
    return false;
}

} // namespace

void SingleLevelController::awake() { instance = this; }

void SingleLevelController::start() {
    Subscribe();
    // Without a level only the subscription is made; the handlers cope with that, as the scans and
    // the refresh return early.
    if (level) {
        ResetLevelStats();
        RefreshTaskCollection();
    }
}

void SingleLevelController::onDestroy() {
    Unsubscribe();
    // Another controller may have taken the place in its own awake; then it must stay.
    if (instance.get() == this) instance = nullptr;
}

void SingleLevelController::Subscribe() {
    InteractableObjectEvents* e = InteractableObjectEvents::instance.get();
    if (!e) {
        engine::Log::error(kTag, "no InteractableObjectEvents in the scene; room events cannot reach the rules");
        return;
    }
    using S = SingleLevelController;
    // Each handler added here has its removal in Unsubscribe; a new event must be entered in both
    // places, or it would keep pointing at a destroyed controller.
    e->interactableClicked.add(this, &S::InteractableClicked);
    e->interactableCollected.add(this, &S::InteractableCollected);
    e->interactableSelected.add(this, &S::InteractableSelected);
    e->interactableDeselected.add(this, &S::InteractableDeselected);
    e->interactableDroppedOn.add(this, &S::InteractableDropped);
    // This controller also raises this event itself: InteractableDropped announces a good drop,
    // and the condition is completed when the event comes back to DropIsGood.
    e->dropIsGood.add(this, &S::DropIsGood);
    e->completeMinigame.add(this, &S::MinigameCompleted);
    e->completeKeypad.add(this, &S::KeypadCompleted);
    e->interactableStayingInTime.add(this, &S::InteractableStayingInTime);
    e->interactableStayingOnMove.add(this, &S::InteractableStayingOnMove);
    e->zoomZoneOpened.add(this, &S::ZoomZoneOpened);
    e->inventoryDragStarted.add(this, &S::InventoryDragStarted);
    e->inventorySelect.add(this, &S::InventorySelect);
    e->inventorySelectShowName.add(this, &S::InventorySelectShowName);
    e->assetCrafted.add(this, &S::AssetCrafted);
    e->objectShaken.add(this, &S::ObjectShaken);
    e->skipMinigame.add(this, &S::MinigameSkipped);
    subscribed_ = true;
}

void SingleLevelController::Unsubscribe() {
    // Covers a start that found no events object, as well as a second call.
    if (!subscribed_) return;
    subscribed_ = false;
    InteractableObjectEvents* e = InteractableObjectEvents::instance.get();
    if (!e) return;
    e->interactableClicked.removeAll(this);
    e->interactableCollected.removeAll(this);
    e->interactableSelected.removeAll(this);
    e->interactableDeselected.removeAll(this);
    e->interactableDroppedOn.removeAll(this);
    e->dropIsGood.removeAll(this);
    e->completeMinigame.removeAll(this);
    e->completeKeypad.removeAll(this);
    e->interactableStayingInTime.removeAll(this);
    e->interactableStayingOnMove.removeAll(this);
    e->zoomZoneOpened.removeAll(this);
    e->inventoryDragStarted.removeAll(this);
    e->inventorySelect.removeAll(this);
    e->inventorySelectShowName.removeAll(this);
    e->assetCrafted.removeAll(this);
    e->objectShaken.removeAll(this);
    e->skipMinigame.removeAll(this);
}

std::string SingleLevelController::NameOf(InteractableObject* object) {
    // A null object gives an empty name, so callers can log or match without a test of their own.
    return object ? object->GetInteractableName() : std::string();
}

std::string SingleLevelController::NameOf(InventoryObjectCollection* item) {
    return item ? item->interactableName : std::string();
}

// --- event handlers ----------------------------------------------------------------------

// A click that completes a condition pops and glides the room camera back
// to the full view (unless a zoom zone is open).
void SingleLevelController::InteractableClicked(InteractableObject* object) {
    if (!object) return;
    if (CheckAndExecuteCondition(ConditionEvent::Clicked, NameOf(object))) {
        VibrationController::PopVibration();
        ResetCameraPosition();
    }
    RefreshTaskCollection();
}

void SingleLevelController::InteractableCollected(InteractableObject* object) {
    // Reported for any collected object, whether or not a condition was waiting for it.
    if (GameServicesController* services = GameServicesController::instance.get(); services && object) services->ItemCollected();
    if (object && CheckAndExecuteCondition(ConditionEvent::Collected, NameOf(object))) {
        // With autoCollect set the object is not sent to the bar, though its condition still
        // completes and the camera still returns.
        if (!autoCollect) {
            if (AssetBar* bar = AssetBar::instance.get()) bar->MoveToAssetbar(object);
            else engine::Log::warning(kTag, "no inventory bar for the collected " + NameOf(object));
        }
        ResetCameraPosition();
    }
    // The flag serves a single collection and is used up even if no condition matched, so it
    // cannot leak into the next one.
    autoCollect = false;
    RefreshTaskCollection();
}

void SingleLevelController::InteractableSelected(InteractableObject* object) {
    engine::Log::info(kTag, "selected " + NameOf(object));
}

void SingleLevelController::InteractableDeselected(InteractableObject* object) {
    engine::Log::info(kTag, "deselected " + NameOf(object));
}

void SingleLevelController::InteractableDropped(InteractableObject* dropped, InteractableObject* target) {
    // Asked before anything else, while the condition is still open: the event raised below
    // completes it, and the same question could then get another answer.
    const bool good = IsDropGood(dropped, target);
    if (dropped) {
        engine::GameObject* object = dropped->gameObject();
        auto* onDrop = object->getComponent<DraggableOnDropObject>();
        // Runs for a bad drop as well as a good one. An object without the on-drop component is
        // treated like one that has disableOnDrop set.
        if (!onDrop || onDrop->disableOnDrop) {
            // DontMoveDroppable only spares the object the shift; it is still switched off.
            if (!object->getComponent<DontMoveDroppable>())
                object->transform().translate(disabledPositionOffset);
            object->setActive(false);
        }
    }
    // A good drop implies that both objects exist, so `dropped` is used below without another
    // test.
    if (good) {
        if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
            events->dropIsGood.raise(dropped, target);
        ResetCameraPosition();
        VibrationController::PopVibration();
        auto* droppable = dropped->gameObject()->getComponent<DroppableObject>();
        auto* onDrop = dropped->gameObject()->getComponent<DraggableOnDropObject>();
        // Either component can keep the selection by turning its own flag off; a missing component
        // has no say, so a plain object is deselected.
        const bool deselect = (!droppable || droppable->deselectAllOnDrop) && (!onDrop || onDrop->deselectAllOnDrop);
        // Through the bar, so that its frame and the rules' selection go together.
        if (deselect) {
            if (AssetBar* bar = AssetBar::instance.get()) bar->Deselect(true, true);
            else AutoDeselectInvoked();
        }
    }
    RefreshTaskCollection();
}

void SingleLevelController::DropIsGood(InteractableObject* dropped, InteractableObject* target) {
    if (!dropped || !target) return;
    // No refresh here: InteractableDropped refreshes after raising the event, when the completed
    // condition is in place.
    CheckAndExecuteCondition(ConditionEvent::DroppedOn, NameOf(dropped), NameOf(target));
}

void SingleLevelController::MinigameCompleted(InteractableObject* object) {
    // The service hears of each finished minigame, while the vibration below is kept for one that
    // changed a condition.
    if (GameServicesController* services = GameServicesController::instance.get(); services && object) services->MiniGameCompleted();
    if (object && CheckAndExecuteCondition(ConditionEvent::CompleteMiniGame, NameOf(object)))
        VibrationController::ClassicVibration();
    RefreshTaskCollection();
}

void SingleLevelController::KeypadCompleted(InteractableObject* object) {
    if (object) CheckAndExecuteCondition(ConditionEvent::CompleteKeypad, NameOf(object));
    RefreshTaskCollection();
}

void SingleLevelController::InteractableStayingInTime(InteractableObject* object, InteractableObject* spot) {
    if (object && spot) CheckAndExecuteCondition(ConditionEvent::StayInTime, NameOf(object), NameOf(spot));
    RefreshTaskCollection();
}

void SingleLevelController::InteractableStayingOnMove(InteractableObject* object, InteractableObject* spot) {
    if (object && spot) CheckAndExecuteCondition(ConditionEvent::StayOnMove, NameOf(object), NameOf(spot));
    RefreshTaskCollection();
}

void SingleLevelController::ZoomZoneOpened(InteractableObject* object) {
    if (object) CheckAndExecuteCondition(ConditionEvent::OpenZoomZone, NameOf(object));
    RefreshTaskCollection();
}

void SingleLevelController::InventoryDragStarted(InventoryObjectCollection* item) {
    InventoryObjectCollection* selected = selectedInventoryItem.get();
    // Dragging the selected item itself keeps the selection; dragging another one first gives up
    // the old item.
    if (selected && selected != item) Deselect(selected);
    if (InteractionController* interaction = InteractionController::instance.get()) {
        // Without an input manager the drag starts from the zero position.
        const InputManager* hub = InputManager::instance.get();
        interaction->StartDraggingFromInventory(item, hub ? hub->GetMousePosition() : engine::Vec3{});
    }
}

// Deselected, then Clicked, on the item; the selection is cleared.
void SingleLevelController::Deselect(InventoryObjectCollection* item) {
    const std::string name = NameOf(item);
    // Two separate scans, so one deselection can change two conditions, one for each event.
    CheckAndExecuteCondition(ConditionEvent::Deselected, name);
    CheckAndExecuteCondition(ConditionEvent::Clicked, name);
    selectedInventoryItem = nullptr;
}

void SingleLevelController::InventorySelect(InventoryObjectCollection* item) {
    if (!item) return;
    // Three cases, each followed by the shared Clicked below. With A selected, choosing B sends
    // Deselected and Clicked for A, then Selected and Clicked for B. Choosing A again sends
    // Deselected and Clicked for A and leaves nothing selected.
    InventoryObjectCollection* selected = selectedInventoryItem.get();
    if (!selected) {
        selectedInventoryItem = item;
        CheckAndExecuteCondition(ConditionEvent::Selected, NameOf(item));
    } else if (selected == item) {
        selectedInventoryItem = nullptr;
        CheckAndExecuteCondition(ConditionEvent::Deselected, NameOf(item));
    } else {
        Deselect(selected);
        CheckAndExecuteCondition(ConditionEvent::Selected, NameOf(item));
        selectedInventoryItem = item;
    }
    CheckAndExecuteCondition(ConditionEvent::Clicked, NameOf(item));
    RefreshTaskCollection();
}

void SingleLevelController::AutoDeselectInvoked() {
    // With nothing selected no event is sent, but the tasks are still refreshed.
    if (InventoryObjectCollection* selected = selectedInventoryItem.get()) Deselect(selected);
    RefreshTaskCollection();
}

void SingleLevelController::InventorySelectShowName(InventoryObjectCollection* item) {
    if (!item || !Constants::enableItemsLocalization || item == selectedInventoryItem.get()) return;
    engine::GameObject* label = itemNameObject.get();
    if (!label) return;
    // A timer left from the previous label would otherwise hide this one before its three seconds
    // are up.
    cancelInvoke(kDisableItemName);
    std::string objectName = item->gameObject()->name();
    // Seven is the length of "(Clone)": "Key(Clone)" becomes "Key", so a copied item finds the
    // same text as its original. The size test keeps the subtraction from wrapping on a short
    // name.
    if (objectName.find("Clone") != std::string::npos && objectName.size() >= 7)
        objectName.resize(objectName.size() - 7);
    // The level name keeps equal item names in different levels apart: "Key" in a level named
    // "Attic" is looked up as "Attic_Key".
    const std::string key = (staticLevel ? staticLevel->levelName : std::string()) + "_" + objectName;
    const ItemsLocalizationController* table = ItemsLocalizationController::instance.get();
    // An id of 0 stands for no entry, also when there is no table, and leaves the error text
    // visible. A known id without a language manager gives an empty label instead.
    const int id = table ? table->GetLocalizationID(key) : 0;
    std::string text = "name error";
    if (id != 0) text = LanguageManager::instance ? LanguageManager::instance->GetLocalizedTextByNumberInXML(id) : "";
    if (auto* holder = label->getComponent<SingleAssetNameLocalizationHolder>()) holder->SetItemNameText(text);
    label->transform().setPosition(item->transform().position());
    label->setActive(true);
    invoke(kDisableItemName, 3.0f);
}

void SingleLevelController::AssetCrafted(InventoryObjectCollection*) {}

void SingleLevelController::ObjectShaken(InteractableObject* object) {
    if (object) CheckAndExecuteCondition(ConditionEvent::Shaken, NameOf(object));
}

void SingleLevelController::MinigameSkipped(InteractableObject* object) {
    if (object) CheckAndExecuteCondition(ConditionEvent::MiniGameSkipped, NameOf(object));
    RefreshTaskCollection();
}

// --- scans --------------------------------------------------------------------------------

bool SingleLevelController::CheckAndExecuteCondition(ConditionEvent event, std::string_view name) {
    // Cleared before the level test, so that a call that matches nothing never leaves the answer
    // of an earlier scan behind.
    isCurrentConditionNonFlow = false;
    if (!level) return false;
    return scan(
        level->taskCollection, [&](TaskCondition& c) { return c.CheckAndExecuteCondition(event, name); },
        [&](TaskCondition& c) { return c.CheckAndUndoneCondition(event, name); }, isCurrentConditionNonFlow);
}

bool SingleLevelController::CheckAndExecuteCondition(ConditionEvent event, std::string_view first,
                                                     std::string_view second) {
    isCurrentConditionNonFlow = false;
    if (!level) return false;
    return scan(
        level->taskCollection, [&](TaskCondition& c) { return c.CheckAndExecuteCondition(event, first, second); },
        [&](TaskCondition& c) { return c.CheckAndUndoneCondition(event, first, second); }, isCurrentConditionNonFlow);
}

bool SingleLevelController::CheckFakeCondition(ConditionEvent event, std::string_view name) {
    isCurrentConditionNonFlow = false;
    if (!level) return false;
    return scan(
        level->taskCollection, [&](TaskCondition& c) { return c.CheckAndExecuteFakeCondition(event, name); },
        [&](TaskCondition& c) { return c.CheckAndUndoneFakeCondition(event, name); }, isCurrentConditionNonFlow);
}

bool SingleLevelController::CheckCondition(ConditionEvent event, std::string_view first,
                                           std::string_view second) const {
    if (!level) return false;
    // A completed condition still takes the event if it can be undone, because the executing scan
    // would then reopen it. One that is completed for good does not.
    auto takes = [&](const TaskCondition& c) {
        return c.CheckCondition(event, first, second) && (!c.completed || c.canBeUnfinished);
    };
    for (const TaskCollection& collection : level->taskCollection) {
        if (!collection.isActive || collection.isFinished) continue;
        for (const SingleTask& t : collection.tasks) {
            if (t.isCompleted) continue;
            for (const TaskCondition& c : t.conditions)
                if (takes(c)) return true;
        }
        for (const TaskCondition& c : collection.nonFlowConditions)
            if (takes(c)) return true;
    }
    // The undo side of the query: like the executing scan it also looks into collections that are
    // inactive or finished and into completed tasks, which the loop above passes over.
    for (const TaskCollection& collection : level->taskCollection)
        for (const SingleTask& t : collection.tasks)
            for (const TaskCondition& c : t.conditions)
                if (c.completed && c.canBeUnfinished && c.CheckCondition(event, first, second)) return true;
    return false;
}

bool SingleLevelController::CheckCondition(ConditionEvent event, std::string_view name) {
    isCurrentConditionNonFlow = false;
    if (!level) return false;
    // The same test as in the two-name query, but this form stays within active, unfinished
    // collections and records whether the match was non-flow, which the const one cannot do.
    auto takes = [&](const TaskCondition& c) { return c.CheckCondition(event, name) && (!c.completed || c.canBeUnfinished); };
    for (const TaskCollection& collection : level->taskCollection) {
        if (!collection.isActive || collection.isFinished) continue;
        for (const SingleTask& t : collection.tasks) {
            if (t.isCompleted) continue;
            for (const TaskCondition& c : t.conditions)
                if (takes(c)) return true;
        }
        for (const TaskCondition& c : collection.nonFlowConditions)
            if (takes(c)) {
                isCurrentConditionNonFlow = true;
                return true;
            }
    }
    return false;
}

bool SingleLevelController::IsDropGood(InteractableObject* dropped, InteractableObject* target) const {
    if (!dropped || !target) return false;
    return CheckCondition(ConditionEvent::DroppedOn, NameOf(dropped), NameOf(target));
}

bool SingleLevelController::CollectibleClickPossible(InteractableObject* object) {
    // Only asks: the condition completes later, when the collected event arrives.
    return object && CheckCondition(ConditionEvent::Collected, NameOf(object));
}

// --- level state -------------------------------------------------------------------------

void SingleLevelController::Setup() {
    if (!level) return;
    // Comes first, so that the name check, the reset and the refresh work on the collections as
    // this call leaves them. What it reports is logged and does not stop the setup.
    for (const TaskProblem& p : TaskCollectionCheck::LeaveOutBadParts(level->taskCollection))
        engine::Log::error(kTag, level->levelName + ": collection " + p.collection + ", " + p.path + ": " + p.message);
    WarnAboutUnknownNames();
    ResetLevelStats();
    RefreshTaskCollection();
}

// A condition on a name that no room object or inventory entry carries can
// never complete; the room would stay unfinished without a word.
void SingleLevelController::WarnAboutUnknownNames() const {
    InteractionController* interaction = InteractionController::instance.get();
    if (!interaction || !level) return;
    std::set<std::string> known;
    const engine::World& w = gameObject()->world();
    // Names come from two kinds of carriers, and an inventory entry counts as much as a room
    // object.
    for (auto* c : w.findObjectsOfType<InteractableCollection>(true)) known.insert(c->interactableName);
    for (auto* i : w.findObjectsOfType<InventoryObjectCollection>(true)) known.insert(i->interactableName);
    auto check = [&](const TaskCondition& condition, const std::string& where) {
        // Only the names the event uses are checked: a one-name event with three names listed has
        // just its first looked up. The minimum also protects a list shorter than the event needs.
        const size_t needed = NeedsTwoNames(condition.conditionEvent) ? 2 : 1;
        const size_t n = std::min(condition.interactableNames.size(), needed);
        for (size_t i = 0; i < n; ++i)
            if (!known.count(condition.interactableNames[i]))
                engine::Log::warning(kTag, level->levelName + ": " + where + " waits for \"" +
                                               condition.interactableNames[i] + "\", which no room object carries");
    };
    for (const TaskCollection& c : level->taskCollection) {
        for (const SingleTask& t : c.tasks)
            for (const TaskCondition& condition : t.conditions) check(condition, c.taskCollectionName + "/" + t.taskName);
        for (const TaskCondition& condition : c.nonFlowConditions) check(condition, c.taskCollectionName + " (non-flow)");
    }
}

void SingleLevelController::ResetLevelStats() {
    if (!level) return;
    for (TaskCollection& c : level->taskCollection) {
        // Opens every collection, whatever the data says about its order. The callers refresh
        // straight afterwards, which works out the states again from the open conditions.
        c.isActive = true;
        c.isFinished = false;
        for (SingleTask& t : c.tasks) {
            t.isCompleted = false;
            for (TaskCondition& condition : t.conditions) condition.completed = false;
        }
    }
}

void SingleLevelController::RefreshTaskCollection() {
    if (!level) return;
    std::vector<TaskCollection>& collections = level->taskCollection;
    // Tasks are settled from their conditions before their collection is judged by its tasks.
    for (size_t i = 0; i < collections.size(); ++i) {
        for (size_t t = 0; t < collections[i].tasks.size(); ++t) collections[i].tasks[t].CheckConditions();
        collections[i].CheckTasks(collections);
    }
    // A second round, because each collection is checked against the whole list: in the first
    // round, collection 0 was judged before collection 2 had its new state.
    for (size_t i = 0; i < collections.size(); ++i) collections[i].CheckTasks(collections);
    if (LevelProgressController* steps = LevelProgressController::instance.get()) steps->LevelChanged();
    // Counted last, since points depend on the task states settled above.
    CountProgress();
}

const TaskCondition* SingleLevelController::getLastMinigameCondition() const {
    // Later matches overwrite earlier ones, so the result is the last in data order, or null if
    // there is none. It points into the level's own lists and holds only while those are not
    // changed; non-flow conditions are not considered.
    const TaskCondition* last = nullptr;
    if (!level) return last;
    for (const TaskCollection& c : level->taskCollection)
        for (const SingleTask& t : c.tasks)
            for (const TaskCondition& condition : t.conditions)
                if (condition.conditionEvent == ConditionEvent::CompleteMiniGame) last = &condition;
    return last;
}

float SingleLevelController::CountProgress() {
    // Without a level the last known value is kept.
    if (!level) return progress;
    const TaskCondition* last = getLastMinigameCondition();
    int sum = 0;
    int maximum = 0;
    bool done = false;
    for (const TaskCollection& c : level->taskCollection) {
        for (const SingleTask& t : c.tasks) {
            for (const TaskCondition& condition : t.conditions) {
                // The break leaves only the innermost loop; the flag makes the remaining tasks
                // leave theirs at once, so nothing after the last minigame is counted.
                if (done) break;
                int points = 1;
                // The closing minigame is tested first and so keeps 1 point instead of 3. With a
                // click, a minigame, a zoom zone and a last minigame, each in its own task, the
                // maximum is 1 + 3 + 0 + 1 = 5; with the first two tasks done the progress is 4 /
                // 5 = 0.8.
                if (&condition == last) done = true;
                else if (condition.conditionEvent == ConditionEvent::CompleteMiniGame) points = 3;
                else if (condition.conditionEvent == ConditionEvent::OpenZoomZone) points = 0;
                maximum += points;
                // Points are earned by the task as a whole: a completed condition in an unfinished
                // task adds to the maximum only.
                if (t.isCompleted) sum += points;
            }
        }
    }
    // A level with nothing to count, such as one of zoom zones only, is reported as full, which
    // also avoids dividing by zero.
    progress = maximum < 1 ? 1.0f : static_cast<float>(sum) / static_cast<float>(maximum);
    if (CurrentLevelProgress* bar = CurrentLevelProgress::instance.get()) bar->SetProgress(progress, false);
    return progress;
}

namespace {

// Marks every task and condition of a collection done or open. False when
// the level has no collection of that name.
bool setCollectionFinished(const std::shared_ptr<SingleLevel>& level, const std::string& name, bool finished) {
    if (!level) return false;
    TaskCollection* c = TaskCollection::Find(level->taskCollection, name);
    if (!c) return false;
    for (SingleTask& t : c->tasks) {
        t.isCompleted = finished;
        for (TaskCondition& condition : t.conditions) condition.completed = finished;
    }
    // Active and finished are set as opposites, so a finished collection takes no forward events
    // and a reopened one takes them again.
    c->isActive = !finished;
    c->isFinished = finished;
    return true;
}

} // namespace

// The name is looked up among the collections, not among their single tasks.
void SingleLevelController::FinishTaskWithName(std::string name) {
    if (!setCollectionFinished(level, name, true)) RefreshTaskCollection();
}

void SingleLevelController::UnFinishTaskWithName(std::string name) {
    if (!setCollectionFinished(level, name, false)) RefreshTaskCollection();
}

// --- room duties ----------------------------------------------------------------------------

void SingleLevelController::ForceDisableItemName(InventoryObjectCollection*) {
    // The pending timer goes first; left running, it could hide a label shown for another item in
    // the meantime.
    cancelInvoke(kDisableItemName);
    DisableItemName();
}

void SingleLevelController::DisableItemName() {
    if (engine::GameObject* label = itemNameObject.get()) label->setActive(false);
}

void SingleLevelController::AssetbarMovedDisableItemName(engine::Vec2 velocity) {
    engine::GameObject* label = itemNameObject.get();
    // Compares squares to spare the root: a velocity of (100, 70) gives 14900, above 14400, and
    // hides the label, while (100, 60) gives 13600 and leaves it.
    if (label && label->activeSelf() && velocity.x * velocity.x + velocity.y * velocity.y > 120.0f * 120.0f)
        ForceDisableItemName(nullptr);
}

void SingleLevelController::GeneratePuff(engine::Vec3 position) {
    engine::GameObject* effect = puffEffect.get();
    if (!effect) return;
    // Each call makes its own copy, so the template stays where it is and several puffs can show
    // at once.
    engine::GameObject* puff = engine::instantiate(*effect);
    puff->transform().setPosition(position);
}

void SingleLevelController::ResetCameraPosition() {
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    // An open zoom zone holds the camera, so the full view must not be restored under it. Without
    // a zone controller nothing counts as open.
    if (zones && zones->isSomethingOpened()) return;
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->ResetCameraPostionAndZoomWithEvent();
}

} // namespace game

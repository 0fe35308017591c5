/*
 * Tells which of a room's two scenes an object belongs to and moves the room to the other one.
 * Every operation reads the singletons afresh and keeps no state between calls.
 * SwitchSceneForObject first asks ObjectOnCurrentScene and goes on to SwitchScene only on a firm
 * "no", so an object that cannot be placed never causes a switch. SwitchScene hands the actual
 * click to PressByName and passes its outcome back.
 */
#include "game/testing/operations/SceneOperations.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/testing/executor/ScreenPosition.h"
#include "game/testing/press/InteractableLookup.h"
#include "game/testing/press/PressByName.h"

namespace game::testing {

namespace {
constexpr const char* kTag = "TestGameAdapter";

bool inAssetBar(const std::string& name) {
    // InteractableLookup finds nothing while the hint system is missing, so the bar itself is
    // asked as a second source. Its entry counts only while it is active in the hierarchy.
    if (InteractableLookup::find(name).inAssetBar) return true;
    const AssetBar* bar = AssetBar::instance.get();
    const InventoryObjectCollection* entry = bar ? bar->GetAssetInAssetbar(name) : nullptr;
    return entry && entry->gameObject()->activeInHierarchy();
}
} // namespace

MethodResult SceneOperations::IsMultiSceneActive() {
    const bool active = static_cast<bool>(MultipleScenesController::instance);
    engine::Log::info(kTag, engine::format("IsMultiSceneActive: {0}", active ? "true" : "false"));
    return MethodResult::flag(active);
}

bool SceneOperations::ObjectOnCurrentScene(const std::string& name) {
    engine::Log::info(kTag, "IsObjectOnCurrentScene: Checking " + name);
    const MultipleScenesController* scenes = MultipleScenesController::instance.get();
    if (!scenes) {
        engine::Log::info(kTag, "IsObjectOnCurrentScene: No MultipleScenesController, returning true");
        return true;
    }
    // Tested before the scene lists: an object in the bar is within reach whichever scene is
    // shown, so its collection's sceneID must not decide.
    if (inAssetBar(name)) {
        engine::Log::info(kTag, "IsObjectOnCurrentScene: " + name + " is in asset bar, returning true");
        return true;
    }
    const std::string active(engine::enumName(scenes->activeSceneID));
    engine::Log::info(kTag, "IsObjectOnCurrentScene: activeSceneID=" + active);
    for (const auto& handle : scenes->interactableCollections) {
        const InteractableCollection* c = handle.get();
        // Empty handles are passed over, and the first collection with this name settles the
        // answer; a later one with the same name is not looked at.
        if (!c || c->interactableName != name) continue;
        const bool here = scenes->IsOnActiveScene(name);
        engine::Log::info(kTag, engine::format("IsObjectOnCurrentScene: FOUND {0} in interactableCollections, sceneID={1}, "
                                               "activeSceneID={2}, isOnCurrent={3}",
                                               name, engine::enumName(c->sceneID), active, here ? "true" : "false"));
        return here;
    }
    engine::Log::info(kTag, "IsObjectOnCurrentScene: " + name + " not found in collections, assuming true");
    return true;
}

MethodResult SceneOperations::IsObjectOnCurrentScene(const std::string& objectId) {
    return MethodResult::flag(ObjectOnCurrentScene(objectId));
}

MethodResult SceneOperations::SwitchSceneForObject(const std::string& objectId) {
    if (!MultipleScenesController::instance) {
        engine::Log::info(kTag, "SwitchSceneForObject: No MultipleScenesController");
        return MethodResult::flag(false);
    }
    // "false" here means that no switch was made, not that something failed: the object is already
    // in view or its place is unknown.
    if (ObjectOnCurrentScene(objectId)) {
        engine::Log::info(kTag, "SwitchSceneForObject: " + objectId + " is already on current scene");
        return MethodResult::flag(false);
    }
    return SwitchScene();
}

MethodResult SceneOperations::SwitchScene() {
    if (!MultipleScenesController::instance) {
        engine::Log::info(kTag, "SwitchScene: No MultipleScenesController");
        return MethodResult::flag(false);
    }
    engine::GameObject* sw = nullptr;
    // The assignment inside the condition is intended: sw keeps the first object found, and is
    // null after the loop when no name matched.
    for (const char* name : kSwitchNames)
        if ((sw = InteractableLookup::find(name).object)) break;
    if (!sw) {
        if (ReactionController* bus = ReactionController::instance.get())
            bus->InvokeReaction(MultipleScenesController::kSwitchReaction, CompletionType::Normal);
        return MethodResult::flag(true);
    }
    // Used for the log line only. ClickAt works out its own touch point from the object.
    const engine::Vec2 p = ScreenPosition::of(*sw);
    engine::Log::info(kTag, engine::format("SwitchScene: Clicking {0} at ({1:F1}, {2:F1})", sw->name(), p.x, p.y));
    if (!InputManager::instance) {
        engine::Log::warning(kTag, "SwitchScene: Could not find SwitchScene or SwitchSceneObj");
        return MethodResult::flag(false);
    }
    // Also "false" when ClickAt finds the input blocked at this moment. There is no retry here, so
    // the caller has to ask again.
    return MethodResult::flag(PressByName::ClickAt(*sw));
}

} // namespace game::testing

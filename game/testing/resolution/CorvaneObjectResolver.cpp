/*
 * Maps a screen point or a command to a CorvaneTestId, climbing from whatever was hit to the
 * nearest tagged ancestor. Resolve stops at the first answer, while CollectAllHitTestIds gathers
 * the UI and collider hits into one list that ResolveDragEnd searches. Both collider paths go
 * through WorldPoint and so use the same camera. The results are raw pointers that keep nothing
 * alive.
 */
#include "game/testing/resolution/CorvaneObjectResolver.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/adapters/IInputReplayAdapter.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/testing/protocol/Command.h"
#include "game/testing/resolution/SelectorResolver.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game::testing {

engine::Camera* CorvaneObjectResolver::GetActiveCamera() {
    // Each link may be null: with no adapter, no replay adapter or no camera from it, control
    // falls through to the main camera.
    if (IGameAdapter* adapter = AdapterRegistry::current())
        if (IInputReplayAdapter* replay = adapter->getInputReplayAdapter())
            if (engine::Camera* camera = replay->getActiveCamera()) return camera;
    return engine::Camera::main();
}

std::optional<engine::Vec2> CorvaneObjectResolver::WorldPoint(engine::Vec2 screen) {
    engine::Camera* camera = GetActiveCamera();
    if (!camera) return std::nullopt;
    engine::Vec3 w = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return engine::Vec2{w.x, w.y};
}

CorvaneTestId* CorvaneObjectResolver::FindTestIdInParents(engine::GameObject* object) {
    // A component with an empty testId does not end the climb; the ancestors above it are still
    // tried. A null object skips the loop and gives null.
    for (engine::GameObject* go = object; go; go = go->parent())
        if (auto* id = go->getComponent<CorvaneTestId>(); id && !id->testId.empty()) return id;
    return nullptr;
}

CorvaneTestId* CorvaneObjectResolver::ResolveUI(engine::Vec2 screen) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    // A hit with no tagged ancestor is passed over, so an untagged overlay does not hide a tagged
    // element behind it.
    for (const engine::UiRaycastResult& hit : events->raycastAll(screen))
        if (CorvaneTestId* id = FindTestIdInParents(hit.gameObject.get())) return id;
    return nullptr;
}

CorvaneTestId* CorvaneObjectResolver::ResolvePhysics2D(engine::Vec2 screen) {
    std::optional<engine::Vec2> world = WorldPoint(screen);
    if (!world) return nullptr;
    // Only the one collider the raycast reports is tried. If nothing tagged is found on it or
    // above it, the result is null even when another collider at that point has an id.
    engine::RaycastHit2D hit = engine::Physics2D::raycast(*world, {0, 0});
    return hit ? FindTestIdInParents(hit.gameObject()) : nullptr;
}

CorvaneTestId* CorvaneObjectResolver::Resolve(engine::Vec2 screen) {
    if (CorvaneTestId* id = ResolveUI(screen)) return id;
    return ResolvePhysics2D(screen);
}

std::vector<CorvaneTestId*> CorvaneObjectResolver::CollectAllHitTestIds(engine::Vec2 screen) {
    std::vector<CorvaneTestId*> ids;
    auto add = [&ids](engine::GameObject* object) {
        CorvaneTestId* id = FindTestIdInParents(object);
        // Several hits can climb to one component: an icon and a label under the same tagged
        // button both give the button's id, which keeps the place of its first hit.
        if (id && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    // The UI hits must be added first, because ResolveDragEnd falls back to the front of this
    // list.
    if (engine::EventSystem* events = engine::EventSystem::current())
        for (const engine::UiRaycastResult& hit : events->raycastAll(screen)) add(hit.gameObject.get());
    if (std::optional<engine::Vec2> world = WorldPoint(screen))
        for (engine::Collider2D* collider : engine::Physics2D::overlapPointAll(*world)) add(collider->gameObject());
    return ids;
}

CorvaneTestId* CorvaneObjectResolver::ResolveDragEnd(engine::Vec2 screen) {
    const std::vector<CorvaneTestId*> ids = CollectAllHitTestIds(screen);
    // With ids "card_3" and "DropZone_1" this returns DropZone_1 although it comes second; with
    // "card_3" and "hand" nothing matches and card_3 is returned.
    for (CorvaneTestId* id : ids)
        if (SelectorResolver::containsIgnoreCase(id->testId, "drop")) return id;
    return ids.empty() ? nullptr : ids.front();
}

CorvaneTestId* CorvaneObjectResolver::ResolveCommand(const Command* command) {
    if (!command) return nullptr;
    if (!command->selector.isEmpty()) {
        SelectorResult result = SelectorResolver::ResolveSelectorToOne(&command->selector);
        if (result.IsAmbiguous)
            engine::Log::warning("CorvaneUTester", "Ambiguous selector: " + std::to_string(result.MatchCount) +
                                                       " objects matched. Using first match. Consider using a more "
                                                       "specific selector.");
        // A selector that matched nothing does not end the search: the command's target id is
        // tried next.
        if (result.Target) return result.Target->getComponent<CorvaneTestId>();
    }
    const std::string& id = command->resolveTargetId();
    return id.empty() ? nullptr : CorvaneIdRegistry::findComponentById(id);
}

} // namespace game::testing

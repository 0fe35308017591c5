/*
 * Turns a level-data name into a game object by scanning the world's InteractableCollection
 * components on each call, with no cache. Two passes run over the same list, so when a name occurs
 * both in the bar and in the room, the bar's object wins and is marked as such.
 */
#include "game/testing/press/InteractableLookup.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/hints/HintHandController.h"
#include "game/room/InteractableCollection.h"
#include "game/room/assetbar/AssetBar.h"

namespace game::testing {

namespace {
// Climbs the parents starting at the object itself, so the root counts as lying within itself.
bool within(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject() == &root) return true;
    return false;
}
} // namespace

InteractableLookup::Found InteractableLookup::find(const std::string& name) {
    engine::Engine* running = engine::Engine::current();
    // An empty name is refused, as it would match a collection whose name was left empty.
    if (!running || !HintHandController::instance || name.empty()) return {};
    std::vector<InteractableCollection*> all = running->world().findObjectsOfType<InteractableCollection>(true);
    if (AssetBar* bar = AssetBar::instance.get())
        for (InteractableCollection* c : all)
            if (c->interactableName == name && within(*c->gameObject(), *bar->gameObject())) return {c->gameObject(), true};
    // Takes the first match in the world's order. Whether it is active is left to the caller, as
    // notReadyReason does.
    for (InteractableCollection* c : all)
        if (c->interactableName == name) return {c->gameObject(), false};
    return {};
}

} // namespace game::testing

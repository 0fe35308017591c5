/*
 * Keeps the shared map from test id to the component that holds it, and answers the look-ups,
 * listing and checks built on it. Components enter and leave through registerId and unregisterId
 * as they are enabled, disabled or given a new id, and a live holder keeps its entry against
 * newcomers. The map stores handles, so an entry can outlive its component and readers test the
 * handle before using it. One id has one entry, so duplicates can't show in the map and are
 * searched for in the world instead.
 */
#include "game/testing/ids/CorvaneIdRegistry.h"

#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/testing/TestingStatics.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/testing/ids/ObjectRoles.h"
#include "game/testing/ids/TestIdNames.h"

namespace game::testing {

namespace {
// A reference to the shared map, so a change made through it is seen by every method here.
auto& map() { return testingStatics.testIds; }

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
} // namespace

std::map<std::string, engine::Handle<CorvaneTestId>, std::less<>> CorvaneIdRegistry::all() { return map(); }

void CorvaneIdRegistry::registerId(CorvaneTestId* component) {
    if (!component || component->testId.empty()) return;
    auto it = map().find(component->testId);
    if (it == map().end()) {
        map().emplace(component->testId, component);
    } else if (!it->second) {
        // Only a dead holder gives way. While a live one stands, the newcomer is turned away
        // silently and shows up in getDuplicateReport.
        it->second = component;
    }
}

void CorvaneIdRegistry::unregisterId(CorvaneTestId* component) {
    if (!component || component->testId.empty()) return;
    auto it = map().find(component->testId);
    // Comparing holders matters when two components carry one id: disabling the one that was
    // turned away must not remove the other's entry.
    if (it != map().end() && it->second.id() == engine::Handle<CorvaneTestId>(component).id()) map().erase(it);
}

CorvaneTestId* CorvaneIdRegistry::findComponentById(std::string_view id) {
    if (id.empty()) return nullptr;
    // The map's std::less<> lets a string_view be looked up directly. An exact key whose holder is
    // gone falls through to the suffix search.
    auto exact = map().find(id);
    if (exact != map().end() && exact->second) return exact->second.get();
    const std::string dashedId = "--" + std::string(id);
    for (const auto& [key, holder] : map()) {
        if (!holder) continue;
        // "door" finds the key "hall--door", and "hall--door" finds the key "door". The dashes
        // must match, so "door" doesn't find "trapdoor". With "attic--door" and "hall--door" both
        // live, "door" gives the attic one, which sorts first.
        if (endsWith(key, dashedId) || endsWith(id, "--" + key)) return holder.get();
    }
    return nullptr;
}

engine::GameObject* CorvaneIdRegistry::findById(std::string_view id) {
    CorvaneTestId* c = findComponentById(id);
    return c ? c->gameObject() : nullptr;
}

bool CorvaneIdRegistry::isActive(std::string_view id) {
    engine::GameObject* go = findById(id);
    return go && go->activeInHierarchy();
}

std::vector<ObjectInfo> CorvaneIdRegistry::getObjectTree() {
    std::vector<ObjectInfo> tree;
    for (const auto& [id, holder] : all()) {
        CorvaneTestId* c = holder.get();
        if (!c || !c->gameObject()) continue;
        const engine::GameObject& go = *c->gameObject();
        ObjectInfo info;
        info.id = id;
        info.name = go.name();
        info.type = ObjectRoles::objectType(go);
        info.active = go.activeInHierarchy();
        engine::Vec3 p = go.transform().position();
        info.positionX = p.x;
        info.positionY = p.y;
        info.anchorId = c->anchorId;
        info.localId = c->localId;
        info.dynamicKey = c->dynamicKey;
        // What a text shows now (empty while it shows nothing), or the
        // object's name while all its texts are hidden (never a text it once
        // showed, in another language perhaps); a room object shows the label
        // of its placeholder; the tagged text is kept as the object's identity
        // and shown only for an object without texts.
        const engine::UiText* shown = ObjectRoles::firstText(go);
        const std::string* label = shown ? nullptr : ObjectRoles::placeholderLabel(go);
        info.displayText = shown                    ? shown->text
                           : ObjectRoles::hasText(go) ? go.name()
                           : label                    ? *label
                                                      : c->displayText;
        info.objectRole = c->objectRole;
        info.debugPath = TestIdNames::debugPath(go);
        info.alpha = ObjectRoles::effectiveAlpha(go);
        tree.push_back(std::move(info));
    }
    return tree;
}

std::map<std::string, std::vector<std::string>> CorvaneIdRegistry::getDuplicateReport() {
    // Gathered by each component's own testId rather than from the registry, so holders that
    // registerId turned away are counted too.
    std::map<std::string, std::vector<std::string>> holders;
    engine::World* world = engine::World::current();
    if (world) {
        world->forEachRoot([&](engine::GameObject* root) {
            for (CorvaneTestId* c : root->getComponentsInChildren<CorvaneTestId>(false))
                if (!c->testId.empty() && c->isActiveAndEnabled()) holders[c->testId].push_back(c->gameObject()->name());
        });
    }
    std::map<std::string, std::vector<std::string>> heldTwice;
    for (auto& [id, names] : holders)
        if (names.size() > 1) heldTwice.emplace(id, std::move(names));
    return heldTwice;
}

std::vector<std::string> CorvaneIdRegistry::validateRegistry() {
    std::vector<std::string> lines;
    for (const auto& [id, holder] : all())
        if (!holder) lines.push_back("Null entry for ID '" + id + "'");
    for (const auto& [id, names] : getDuplicateReport()) {
        std::string joined;
        for (const std::string& n : names) joined += (joined.empty() ? "" : ", ") + n;
        lines.push_back("Duplicate ID '" + id + "' on: " + joined);
    }
    return lines;
}

// The components keep their testId, so enabling one again puts it back.
void CorvaneIdRegistry::clear() { map().clear(); }

} // namespace game::testing

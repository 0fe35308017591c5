/*
 * Finds relevant objects that lack a test id and gives each one that neither the registry nor the
 * same scan has used. Scene loads, level starts and a timer all lead to scanAndTagAll, which
 * collects candidates from the scenes, names them together and then refreshes the metadata of
 * everything registered. Naming needs the full list, because whether a short name is unique
 * depends on the other candidates. assigned_ remembers which component was given which id, which
 * is how a copied component is told from its original.
 */
#include "game/testing/ids/CorvaneRuntimeTagger.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/level/LevelManager.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/adapters/IIdentityAdapter.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/testing/ids/ObjectRoles.h"
#include "game/testing/ids/TestIdNames.h"

#include <exception>
#include <map>
#include <set>

namespace game::testing {

namespace {
constexpr const char* kTag = "CorvaneUTester";
constexpr const char* kOwnObjectsName = "[CorvaneUTester]";

// Local name "ok" under an anchor with id "menu" gives "menu/ok"; without an anchor it stays "ok".
std::string candidateId(const CorvaneRuntimeTagger::TagCandidate& c) {
    return !c.anchorId.empty() && !c.localId.empty() ? c.anchorId + "/" + c.localId : c.shortId;
}

std::string withSmallestFreeSuffix(const std::string& id, const std::set<std::string>& used) {
    // Counting starts at 2 because the plain id is the first: with "hall--door" and "hall--door-2"
    // taken, the result is "hall--door-3".
    for (int n = 2;; ++n) {
        std::string next = id + "-" + std::to_string(n);
        if (!used.contains(next)) return next;
    }
}
} // namespace

void CorvaneRuntimeTagger::start() {
    if (engine::SceneManager* scenes = engine::SceneManager::current()) {
        // The callback holds a bare this, so onDestroy has to remove the connection before the
        // tagger goes away.
        sceneLoadedConnection_ = scenes->sceneLoaded.add([this](int sceneId) { onSceneLoaded(sceneId); });
        subscribed_ = true;
    }
    LevelManager::levelStarted.add(this, &CorvaneRuntimeTagger::onLevelStarted);
    startRoutine(initialScan(), "InitialScan");
}

void CorvaneRuntimeTagger::onDestroy() {
    if (subscribed_)
        if (engine::SceneManager* scenes = engine::SceneManager::current()) scenes->sceneLoaded.remove(sceneLoadedConnection_);
    subscribed_ = false;
    LevelManager::levelStarted.removeAll(this);
}

// A room is built into the running scene: its objects are tagged as its
// level finishes loading, before the next frame answers a driver.
void CorvaneRuntimeTagger::onLevelStarted() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    const int tagged = scanAndTagAll();
    engine::Log::info(kTag, "Level loaded: tagged " + std::to_string(tagged) + " objects.");
}

engine::Routine CorvaneRuntimeTagger::initialScan() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    int tagged = scanAndTagAll();
    if (tagged > 0) engine::Log::info(kTag, "Runtime tagger: tagged " + std::to_string(tagged) + " objects.");
    // Started only after the first scan, so the interval counts from there.
    startRoutine(periodicScan(), "PeriodicScan");
}

engine::Routine CorvaneRuntimeTagger::periodicScan() {
    for (;;) {
        // rescanInterval is read anew each round; a changed value takes effect after the wait in
        // progress.
        co_await engine::WaitSeconds{rescanInterval};
        scanAndTagAll();
    }
}

engine::Routine CorvaneRuntimeTagger::sceneLoadedScan(std::string sceneName) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    int tagged = scanAndTagAll();
    engine::Log::info(kTag, "Scene '" + sceneName + "' loaded: tagged " + std::to_string(tagged) + " objects.");
}

void CorvaneRuntimeTagger::onSceneLoaded(int sceneId) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    // The name is read now and passed by value, so the routine owns its copy across the two frames
    // it waits.
    const engine::SceneInfo* scene = gameObject()->world().scene(sceneId);
    startRoutine(sceneLoadedScan(scene ? scene->name : std::string()));
}

int CorvaneRuntimeTagger::scanAndTagAll() {
    engine::World& world = gameObject()->world();
    std::vector<TagCandidate> candidates;
    for (int sceneId : world.loadedScenes())
        if (const engine::SceneInfo* scene = world.scene(sceneId))
            for (engine::GameObject* root : std::vector<engine::GameObject*>(scene->roots))
                collectCandidates(*root, {}, nullptr, candidates);
    if (gameObject()->sceneId() == engine::World::kPersistentScene)
        if (const engine::SceneInfo* kept = world.scene(engine::World::kPersistentScene))
            for (engine::GameObject* root : std::vector<engine::GameObject*>(kept->roots))
                collectCandidates(*root, {}, nullptr, candidates);
    // Tagging comes before the refresh, so newly registered objects are covered by it as well.
    // Only the new ones are counted in the result.
    int assigned = resolveCandidatesAndAssign(candidates);
    refreshExistingMetadata();
    return assigned;
}

void CorvaneRuntimeTagger::collectCandidates(engine::GameObject& object, const std::string& parentPath,
                                             CorvaneTestId* anchor, std::vector<TagCandidate>& out) const {
    if (object.name() == kOwnObjectsName) return;
    const std::string kebab = TestIdNames::toKebabCase(object.name());
    // The path joins the kebab-case names from the root down, so "OkButton" in "MainMenu" gives
    // "main-menu--ok-button".
    const std::string path = parentPath.empty() ? kebab : parentPath + "--" + kebab;

    CorvaneTestId* own = object.getComponent<CorvaneTestId>();
    CorvaneTestId* childAnchor = anchor;
    // The new anchor applies only to what lies beneath; the object itself is named under the outer
    // one. A canvas that has no id component yet is no anchor, so its children collected in the
    // same scan are named without it.
    if (own && (own->isManualOverride || object.getComponent<engine::Canvas>())) childAnchor = own;

    if ((!own || isCopyOfTagged(*own)) && ObjectRoles::isRelevant(object)) {
        TagCandidate c{&object, kebab, path, {}, {}};
        if (anchor && !anchor->testId.empty()) {
            c.anchorId = anchor->testId;
            c.localId = kebab;
        }
        out.push_back(std::move(c));
    }
    // Goes on below objects that are irrelevant or already tagged, since new children may have
    // appeared there.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(object.children()))
        collectCandidates(*child, path, childAnchor, out);
}

int CorvaneRuntimeTagger::resolveCandidatesAndAssign(const std::vector<TagCandidate>& candidates) {
    if (candidates.empty()) return 0;
    std::set<std::string> existing;
    // Keys whose holder is gone count as taken too.
    for (const auto& entry : CorvaneIdRegistry::all()) existing.insert(entry.first);
    std::map<std::string, int> count;
    for (const TagCandidate& c : candidates) ++count[candidateId(c)];
    std::set<std::string> used = existing;

    int assigned = 0;
    for (const TagCandidate& c : candidates) {
        engine::GameObject* obj = c.obj.get();
        CorvaneTestId* copied = obj ? obj->getComponent<CorvaneTestId>() : nullptr;
        // Checked again at the moment of tagging: the object may be gone by now, or may already
        // have an id that is its own.
        if (!obj || (copied && !isCopyOfTagged(*copied))) continue;
        std::string id = candidateId(c);
        // A clash moves all the candidates concerned to their full paths: "door" under "hall" and
        // "door" under "attic" become "hall--door" and "attic--door", and neither gets plain
        // "door". Objects that share even the path are told apart by number.
        if (count[id] != 1 || existing.contains(id)) {
            id = c.fullPath;
            if (used.contains(id)) id = withSmallestFreeSuffix(c.fullPath, used);
        }
        // A short id that is unique among the candidates can still equal a full path handed out
        // earlier in this loop.
        if (used.contains(id)) id = withSmallestFreeSuffix(id, used);
        used.insert(id);

        // A copied component is reused, so the object never gets a second one. Giving it a new id
        // leaves the original's registry entry alone, because unregisterId compares holders.
        CorvaneTestId* component = copied ? copied : obj->addComponent<CorvaneTestId>();
        component->anchorId = c.anchorId;
        component->localId = c.localId;
        component->setTestId(id);
        assigned_[id] = component;
        // Runs after the id is set, so an adapter failure caught in there still leaves the object
        // tagged.
        enrichMetadata(*component);
        ++assigned;
    }
    return assigned;
}

bool CorvaneRuntimeTagger::isCopyOfTagged(const CorvaneTestId& id) const {
    if (id.isManualOverride) return false;
    auto it = assigned_.find(id.testId);
    // The original must still live and be another component. Once it is gone, the copy no longer
    // counts as one and keeps the id.
    return it != assigned_.end() && it->second && it->second.get() != &id;
}

void CorvaneRuntimeTagger::enrichMetadata(CorvaneTestId& id) const {
    engine::GameObject& obj = *id.gameObject();
    id.objectRole = ObjectRoles::detectObjectRole(obj);
    id.displayText = ObjectRoles::extractDisplayText(obj);
    IIdentityAdapter* identity = AdapterRegistry::currentIdentity();
    if (!identity) return;
    try {
        // A missing or empty key leaves dynamicKey as it was.
        if (identity->canIdentify(&obj))
            if (auto key = identity->getDynamicKey(&obj); key && !key->empty()) id.dynamicKey = *key;
    } catch (const std::exception& e) {
        engine::Log::warning(kTag, "Failed to get dynamic key for '" + obj.name() + "': " + e.what());
    }
}

void CorvaneRuntimeTagger::refreshExistingMetadata() const {
    IIdentityAdapter* identity = AdapterRegistry::currentIdentity();
    // all() returns a copy, so the walk holds even if a call below changes the registry.
    for (const auto& [key, holder] : CorvaneIdRegistry::all()) {
        CorvaneTestId* id = holder.get();
        if (!id || !id->gameObject()) continue;
        engine::GameObject& obj = *id->gameObject();
        if (identity) {
            try {
                if (identity->canIdentify(&obj))
                    if (auto dyn = identity->getDynamicKey(&obj); dyn && !dyn->empty() && *dyn != id->dynamicKey)
                        id->dynamicKey = *dyn;
            } catch (...) {
                // A refresh keeps the key it had.
            }
        }
        if (id->displayText.empty() || id->displayText == obj.name()) {
            std::string text = ObjectRoles::extractDisplayText(obj);
            if (text != id->displayText) id->displayText = text;
        }
    }
}

} // namespace game::testing

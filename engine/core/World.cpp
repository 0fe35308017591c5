/*
 * Owns the game objects in slots, lists them by scene, and drives their components from waking to
 * destruction. A new component goes through componentAdded to wake, which calls awake and then
 * enableComponent; that puts it on the update lists and queues its start for runStarts. destroy
 * only queues an object, and processDestroys tears the queue down, leaving dead objects in their
 * lists until flushDetached compacts these and frees the memory. Callbacks such as awake, start
 * and onDestroy can destroy other components, so the loops that make those calls hold handles and
 * look each one up just before use.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <climits>
#include <typeinfo>

namespace engine {

namespace {

// Worlds nest: the constructor saves the previous one, and the destructor restores it only if its
// own world is still current.
World* g_current = nullptr;

// Compares execution order only. wake sorts stably with it, so components of equal order keep the
// order they were collected in, whereas UpdateList::before breaks ties by creation.
bool runsBefore(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return false;
}

// Removes one entry, looking from the back: teardown and most removals take
// the newest objects first, so the search and the shift stay short.
void eraseFromBack(std::vector<GameObject*>& list, GameObject* go) {
    auto it = std::find(list.rbegin(), list.rend(), go);
    // The base of a reverse iterator lies one past its element, so next(it).base() points at the
    // entry found. An object that is not in the list changes nothing.
    if (it != list.rend()) list.erase(std::next(it).base());
}

template <class Out> void collectComponents(GameObject* go, Out& out, bool onlyActive) {
    go->visit(!onlyActive, [&](const GameObject& g) {
        for (auto& c : g.components()) out.push_back(c.get());
        return true;
    });
}

// Takes an empty vector from the pool (or a new one); giveBack returns it with its capacity.
template <class T> std::vector<T> takeScratch(std::vector<std::vector<T>>& pool) {
    // The pool is a stack of vectors rather than one buffer, so a teardown nested inside an
    // onDestroy takes another vector instead of overwriting the one in use.
    if (pool.empty()) return {};
    std::vector<T> v = std::move(pool.back());
    pool.pop_back();
    return v;
}

template <class T> void giveBack(std::vector<std::vector<T>>& pool, std::vector<T>& v) {
    v.clear();
    pool.push_back(std::move(v));
}

// How many entries ahead the loops over objects scattered in memory fetch.
constexpr size_t kFetchAhead = 8;

// Starts loading the lines a GameObject at this address covers; the address
// may be stale (a prefetch never faults).
void fetchObjectLines(const void* address) {
    // From the allocator's header before it to the one after it.
    const char* at = static_cast<const char*>(address) - 16;
    for (size_t line = 0; line < sizeof(GameObject) + 32; line += 64) __builtin_prefetch(at + line);
    // The start need not be aligned to a line, so the steps above can miss the last line; this
    // touches the final byte of the range.
    __builtin_prefetch(at + sizeof(GameObject) + 31);
}

// No object of a scene has this id; marks a detached object whose list is gone.
constexpr int kNoScene = INT_MIN;

} // namespace

World::World() : previous_(g_current) {
    persistent_.id = kPersistentScene;
    persistent_.name = "DontDestroyOnLoad";
    // createObject puts objects without a parent in the active scene, so a world needs one from
    // the start.
    activeScene_ = createScene("Untitled");
    g_current = this;
}

World::~World() {
    // Tears everything down through the normal path, so the onDestroy calls run while the world's
    // lists still exist.
    unloadAll();
    objects_.clear();
    objectCount_ = 0;
    if (g_current == this) g_current = previous_;
}

void World::unloadAll() {
    flushDetached();
    // Walks a copy of the ids, because unloadScene erases from scenes_. The scene it creates when
    // the last one goes is not in the copy and stays.
    for (int id : loadedScenes()) unloadScene(id);
    while (!persistent_.roots.empty()) destroyObjectNow(persistent_.roots.back());
}

World* World::current() { return g_current; }

// --- objects -------------------------------------------------------------------

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = go.get();
    // Reuses the slot of a freed object before growing. slot_ is the object's index in objects_;
    // releaseSlot and the bits in detachedSlots_ depend on it.
    if (freeSlots_.empty()) {
        raw->slot_ = static_cast<uint32_t>(objects_.size());
        objects_.push_back(std::move(go));
    } else {
        raw->slot_ = freeSlots_.back();
        freeSlots_.pop_back();
        objects_[raw->slot_] = std::move(go);
    }
    ++objectCount_;
    if (parent) {
        raw->parent_ = parent;
        raw->sceneId_ = parent->sceneId_;
        parent->children_.push_back(raw);
        raw->updateHierarchyActive();
    } else {
        raw->sceneId_ = activeScene_;
        rootsOf(activeScene_).push_back(raw);
    }
    return raw;
}

void World::destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        // At time 10 a delay of 2.5 gives a deadline of 12.5, compared later with the time passed
        // to processDestroys. Without a time source the deadline is the delay itself.
        double now = timeSource_ ? timeSource_() : 0.0;
        delayedDestroys_.push_back({Handle<Object>(object), now + delaySeconds});
        return;
    }
    // The flag keeps an object from being queued twice.
    if (object->destroying_) return;
    object->destroying_ = true;
    // The handle decides whether the object still lives; the raw address beside it only serves
    // prefetching.
    destroyQueue_.push_back({Handle<Object>(object), object});
}

void World::destroyImmediate(Object* object) {
    if (object) destroyNow(object);
}

void World::destroyNow(Object* object) {
    // GameObject is final, so its type compares exactly.
    if (typeid(*object) == typeid(GameObject)) destroyObjectNow(static_cast<GameObject*>(object));
    else if (auto* c = dynamic_cast<Component*>(object)) destroyComponentNow(c);
}

void World::unlist(Object* object) {
    ObjectRegistry::remove(object->id_);
    object->listed_ = false;
}

// Prefetches what tearing the object down will read, one pointer level per depth: the component
// array, then the components, then their registry entries and update list slots. Each depth reads
// what the one before it loaded, so callers run depth 0 furthest ahead.
void World::fetchForTeardown(const GameObject* go, int depth) const {
    switch (depth) {
    case 0:
        __builtin_prefetch(go->components_.data());
        break;
    case 1:
        for (auto& c : go->components_) {
            __builtin_prefetch(reinterpret_cast<const char*>(c.get()) - 16);
            __builtin_prefetch(reinterpret_cast<const char*>(c.get()) + 63);
        }
        break;
    default:
        for (auto& c : go->components_) {
            ObjectRegistry::prefetch(c->id());
            for (const UpdateList& l : updateLists_) l.fetchPlace(c.get());
        }
        break;
    }
}

// Hands ownership to the caller, who decides when the object is destructed. The slot is free from
// this call on, so an object created by a destructor may already take it.
std::unique_ptr<GameObject> World::releaseSlot(GameObject* go) {
    std::unique_ptr<GameObject> owned = std::move(objects_[go->slot_]);
    freeSlots_.push_back(go->slot_);
    return owned;
}

void World::processDestroys(double scaledTime) {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].time <= scaledTime) {
            Object* o = delayedDestroys_[i].target.get();
            // i stays put after the erase because the next entry moves into its place. A target
            // that is already gone reads null and is simply dropped.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (o) destroy(o);
        } else {
            ++i;
        }
    }
    // Destroying can queue more (onDestroy of a component); drain it all.
    bool outer = !destroyPass_;
    // While this is set, destroyObjectNow leaves the dead object in its list and keeps its memory,
    // so a thousand roots of one scene share a compaction instead of costing an erase each. A
    // nested call drains the queue but leaves the flag and the flush to the outermost one.
    destroyPass_ = true;
    while (!destroyQueue_.empty()) {
        std::vector<QueuedDestroy> queue;
        // Swapped out because destroyNow can append to destroyQueue_, which could move the entries
        // being read.
        queue.swap(destroyQueue_);
        // Objects queued in any order lie anywhere in memory: fetching ahead
        // overlaps their cache misses.
        for (size_t i = 0; i < queue.size(); ++i) {
            // Deeper steps need the earlier ones loaded, so they run nearer.
            if (i + 4 * kFetchAhead < queue.size()) {
                ObjectRegistry::prefetch(queue[i + 4 * kFetchAhead].target.id());
                // Only fetched: whether it is a live object is asked nearer.
                fetchObjectLines(queue[i + 4 * kFetchAhead].address);
            }
            for (int depth = 0; depth < 3; ++depth) {
                // With kFetchAhead at 8 the three depths look 20, 12 and 4 entries ahead; the
                // object itself was fetched 32 ahead.
                size_t ahead = i + static_cast<size_t>(3 - depth) * kFetchAhead - kFetchAhead / 2;
                if (ahead >= queue.size()) continue;
                Object* o = queue[ahead].target.get();
                if (o && typeid(*o) == typeid(GameObject)) fetchForTeardown(static_cast<GameObject*>(o), depth);
            }
            // The handle is asked again here: an earlier entry of this batch, such as the object's
            // parent, may have taken it along.
            if (Object* o = queue[i].target.get()) destroyNow(o);
        }
        if (destroyQueue_.empty()) { // keeps the capacity for the next frame
            queue.clear();
            destroyQueue_.swap(queue);
        }
    }
    if (!outer) return;
    destroyPass_ = false;
    flushDetached();
}

// Records the list that still holds a detached object, once per list. A flag on the parent saves
// the search that scene ids go through.
void World::markListToCompact(GameObject* detached) {
    if (GameObject* p = detached->parent_) {
        if (p->childrenToCompact_) return;
        p->childrenToCompact_ = true;
        parentsToCompact_.push_back(Handle<GameObject>(p));
    } else if (std::find(scenesToCompact_.begin(), scenesToCompact_.end(), detached->sceneId_) == scenesToCompact_.end()) {
        scenesToCompact_.push_back(detached->sceneId_);
    }
}

void World::flushDetached() {
    if (detachedCount_ == 0) return;
    auto compact = [](std::vector<GameObject*>& list) {
        // Survivors move down in order: with the second of three children detached, the third
        // moves to index 1 and the size becomes 2.
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i + kFetchAhead < list.size()) __builtin_prefetch(&list[i + kFetchAhead]->detached_);
            if (!list[i]->detached_) list[kept++] = list[i];
        }
        list.resize(kept);
    };
    // A parent torn down since reads null: its list went with it.
    for (auto& h : parentsToCompact_)
        if (GameObject* p = h.get()) {
            p->childrenToCompact_ = false;
            compact(p->children_);
        }
    parentsToCompact_.clear();
    // rootsOf falls back to the first scene for an unknown id, so an id without a scene is
    // skipped.
    for (int id : scenesToCompact_)
        if (scene(id)) compact(rootsOf(id));
    scenesToCompact_.clear();
    // Must come last: the compaction above reads detached_ from the very objects that are freed
    // here.
    freeDetached();
}

void World::freeDetached() {
    // Destructors may destroy more: the bits are cleared before any object goes.
    std::vector<GameObject*> gone = takeScratch(objectScratch_);
    for (size_t w = 0; w < detachedSlots_.size() && gone.size() < detachedCount_; ++w) {
        // Each set bit is a slot: bit 3 of word 2 stands for slot 131. bits & (bits - 1) clears
        // the lowest set bit, so the loop runs once per detached object.
        for (uint64_t bits = detachedSlots_[w]; bits; bits &= bits - 1)
            gone.push_back(objects_[w * 64 + static_cast<size_t>(__builtin_ctzll(bits))].get());
        detachedSlots_[w] = 0;
    }
    detachedCount_ = 0;
    for (size_t i = 0; i < gone.size(); ++i) {
        if (i + 3 * kFetchAhead < gone.size()) fetchObjectLines(gone[i + 3 * kFetchAhead]);
        for (int depth = 0; depth < 2; ++depth) {
            // Component arrays are fetched 16 objects ahead and the components 8 ahead, after the
            // object itself at 24.
            size_t ahead = i + static_cast<size_t>(2 - depth) * kFetchAhead;
            if (ahead < gone.size()) fetchForTeardown(gone[ahead], depth);
        }
        releaseSlot(gone[i]).reset();
    }
    giveBack(objectScratch_, gone);
}

// Tears down an object and everything below it: deactivate, call onDestroy across the tree,
// unlink, then release from the leaves up. A null object, one of another world or one already
// detached is ignored. The tree is collected a second time after the onDestroy calls, because they
// may have changed it.
void World::destroyObjectNow(GameObject* go) {
    if (!go || go->world_ != this || go->detached_) return;
    Handle<GameObject> self(go);
    go->destroying_ = true;
    // Clearing activeSelf_ first makes hierarchyDeactivated see the tree as inactive, so it
    // disables what was enabled and onDisable comes before onDestroy.
    if (go->activeInHierarchy_) {
        go->activeSelf_ = false;
        go->updateHierarchyActive();
        hierarchyDeactivated(go);
    }
    std::vector<Handle<Component>> handles = takeScratch(componentScratch_);
    collectComponents(go, handles, false);
    for (auto& h : handles) {
        Component* c = h.get();
        if (!c) continue;
        unregisterUpdate(c);
        // A component that never woke gets no onDestroy. The mark is set before the call, so an
        // onDestroy that destroys its own object again does not lead to a second one.
        bool call = c->awake_ && !c->destroyed_;
        c->destroyed_ = true;
        if (call) c->onDestroy();
    }
    giveBack(componentScratch_, handles);
    if (!self) return; // an onDestroy destroyed this tree already
    // Inside a pass the object keeps its parent_, which markListToCompact needs to name the list.
    // Outside one its memory goes below, so it must leave the list now.
    if (!destroyPass_) {
        if (go->parent_) eraseFromBack(go->parent_->children_, go);
        else removeRoot(go);
        go->parent_ = nullptr;
    }
    // Everything below goes, including what onDestroy calls added. A child
    // torn down earlier in this pass is already detached: it only loses its list.
    std::vector<GameObject*> stack = takeScratch(objectScratch_);
    std::vector<GameObject*> order = takeScratch(objectScratch_);
    stack.push_back(go);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Each object is recorded before its children, so reading order backwards releases
        // children before their parent.
        order.push_back(g);
        for (GameObject* c : g->children_) {
            if (c->detached_) {
                // Its bit in detachedSlots_ is still set, so freeDetached will release it; only
                // the link to a parent that goes now is cut.
                c->parent_ = nullptr;
                c->sceneId_ = kNoScene;
            } else {
                stack.push_back(c);
            }
        }
    }
    // Repeated for the whole tree because onDestroy may have added components that the first loop
    // never saw. A hook can meet the same component twice, once on deactivation and once here.
    for (GameObject* g : order) {
        for (auto& c : g->components_) {
            unregisterUpdate(c.get());
            c->destroyed_ = true;
            for (auto& hook : deactivationHooks_) hook(*c);
        }
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* g = *it;
        g->children_.clear();
        // Only the top of the tree can still be in a list that outlives this call. The objects
        // below it were in children_ lists that are cleared here, so they are released at once.
        if (g == go && destroyPass_) {
            // Handles read null now; the memory stays until the lists are compacted.
            for (auto& c : g->components_) unlist(c.get());
            unlist(g);
            g->detached_ = true;
            markListToCompact(g);
            size_t word = g->slot_ / 64;
            // Sized for all the slots at once: with 200 objects, slot 130 needs word 2 and the
            // vector gets 200 / 64 + 1 = 4 words.
            if (word >= detachedSlots_.size()) detachedSlots_.resize(objects_.size() / 64 + 1);
            detachedSlots_[word] |= uint64_t{1} << (g->slot_ % 64);
            ++detachedCount_;
        } else {
            releaseSlot(g).reset();
        }
        // Counted out now even if the memory waits for the flush.
        --objectCount_;
    }
    giveBack(objectScratch_, stack);
    giveBack(objectScratch_, order);
}

// Ends a single component: onDisable if it was enabled, off the update lists, the hooks, onDestroy
// if it ever woke, and last the erase from its object. One without a game object is ignored.
void World::destroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go) return;
    if (c->enabledCalled_) disableComponent(c);
    unregisterUpdate(c);
    for (auto& hook : deactivationHooks_) hook(*c);
    if (c->awake_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->onDestroy();
    }
    c->destroyed_ = true;
    auto& list = go->components_;
    // Searched only after onDestroy, which may add components and so move the entries.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    // The whole tree moves, since an object shares the scene of its root.
    moveToScene(root, kPersistentScene);
}

// --- queries ----------------------------------------------------------------------

void World::forEachRoot(const std::function<void(GameObject*)>& fn) const {
    auto each = [&](const std::vector<GameObject*>& roots) {
        // The copy lets fn add or destroy roots of this list: a destroyed one reads null and is
        // skipped, and a new one is not visited in this call.
        std::vector<Handle<GameObject>> copy(roots.begin(), roots.end());
        for (auto& h : copy)
            if (GameObject* r = h.get()) fn(r);
    };
    for (auto& s : scenes_) each(s->roots);
    each(persistent_.roots);
}

GameObject* World::find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    // A slash anywhere makes it a path from a root: "/Player/Arm/Hand" gives the root name Player
    // and the rest Arm/Hand, which findChild resolves. Roots that share the name are tried in turn
    // until one leads to an active object.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        forEachRoot([&](GameObject* root) {
            if (found || root->name() != rootName) return;
            GameObject* g = rest.empty() ? root : root->findChild(rest);
            if (g && g->activeInHierarchy()) found = g;
        });
        return found;
    }
    return findByName(nameOrPath);
}

// The first match in the order of forEachRoot wins: loaded scenes from oldest to newest, then the
// persistent one.
GameObject* World::findByName(std::string_view name) const {
    GameObject* found = nullptr;
    forEachRoot([&](GameObject* root) {
        if (found) return;
        root->visit(false, [&](const GameObject& g) {
            if (g.name() == name) found = const_cast<GameObject*>(&g);
            return found == nullptr;
        });
    });
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachRoot([&](GameObject* root) {
        root->visit(false, [&](const GameObject& g) {
            if (g.compareTag(tag)) out.push_back(const_cast<GameObject*>(&g));
            return true;
        });
    });
    return out;
}

// --- scenes ----------------------------------------------------------------------

int World::createScene(std::string name, std::string path) {
    auto s = std::make_unique<SceneInfo>();
    // Ids come from a counter, so the id of an unloaded scene is not handed to a later one.
    s->id = nextSceneId_++;
    s->name = std::move(name);
    s->path = std::move(path);
    int id = s->id;
    scenes_.push_back(std::move(s));
    return id;
}

void World::unloadScene(int sceneId) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->id == sceneId; });
    // The persistent scene is not in scenes_, so asking to unload it ends here.
    if (it == scenes_.end()) return;
    // Unloading inside the destroy pass removes at once.
    bool pass = destroyPass_;
    // With the flag off destroyObjectNow erases each root itself, which the loop below needs to
    // reach an empty list. Roots already detached must be flushed first: destroyObjectNow ignores
    // them, so the loop would never get past one.
    destroyPass_ = false;
    flushDetached();
    // Each SceneInfo sits behind its own pointer, so this reference survives an onDestroy that
    // creates a scene and makes scenes_ reallocate. The iterator does not, hence the second search
    // below.
    std::vector<GameObject*>& roots = (*it)->roots;
    while (!roots.empty()) {
        // Newest first; the roots further down lie apart in memory, so fetch them ahead.
        for (size_t depth = 0; depth < 3; ++depth) {
            // Looks 24, 16 and 8 roots from the back: first the object, then its component array,
            // then the components.
            size_t ahead = (3 - depth) * kFetchAhead;
            if (ahead >= roots.size()) continue;
            GameObject* next = roots[roots.size() - 1 - ahead];
            if (depth == 0) fetchObjectLines(next);
            else fetchForTeardown(next, static_cast<int>(depth - 1));
        }
        destroyObjectNow(roots.back());
    }
    destroyPass_ = pass;
    it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->id == sceneId; });
    if (it != scenes_.end()) scenes_.erase(it);
    // The active scene must exist: the oldest one left takes over, or a new empty one if none is
    // left.
    if (activeScene_ == sceneId) activeScene_ = scenes_.empty() ? createScene("Untitled") : scenes_.front()->id;
}

void World::setActiveScene(int sceneId) {
    // The persistent scene cannot become active, so new roots do not start there.
    if (scene(sceneId) && sceneId != kPersistentScene) activeScene_ = sceneId;
}

const SceneInfo* World::scene(int sceneId) const {
    if (sceneId == kPersistentScene) return &persistent_;
    for (auto& s : scenes_)
        if (s->id == sceneId) return s.get();
    return nullptr;
}

const SceneInfo* World::sceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name == name) return s.get();
    return nullptr;
}

std::vector<int> World::loadedScenes() const {
    std::vector<int> ids;
    for (auto& s : scenes_) ids.push_back(s->id);
    return ids;
}

std::vector<GameObject*>& World::rootsOf(int sceneId) {
    if (sceneId == kPersistentScene) return persistent_.roots;
    for (auto& s : scenes_)
        if (s->id == sceneId) return s->roots;
    // Needs at least one loaded scene. Callers that may hold an unknown id ask scene() first.
    return scenes_.front()->roots;
}

void World::removeRoot(GameObject* go) { eraseFromBack(rootsOf(go->sceneId_), go); }

void World::moveToScene(GameObject* root, int sceneId) {
    // Only roots move by themselves; a child follows its parent. An unknown scene or the present
    // one changes nothing.
    if (!root || root->parent_ || !scene(sceneId) || root->sceneId_ == sceneId) return;
    // Must come before the visit, because removeRoot finds the old list through sceneId_.
    removeRoot(root);
    root->visit(true, [&](const GameObject& g) {
        const_cast<GameObject&>(g).sceneId_ = sceneId;
        return true;
    });
    rootsOf(sceneId).push_back(root);
}

// Expects parent_ to hold the new parent already. sceneId_ still names the old scene, which is how
// removeRoot finds the list to leave. The visit at the end gives the whole subtree the new
// parent's scene; an object that loses its parent stays in its scene as a root.
void World::reparented(GameObject* object, GameObject* oldParent) {
    if (oldParent) {
        eraseFromBack(oldParent->children_, object);
    } else {
        removeRoot(object);
    }
    int scene = object->sceneId_;
    if (object->parent_) {
        object->parent_->children_.push_back(object);
        scene = object->parent_->sceneId_;
    } else {
        rootsOf(scene).push_back(object);
    }
    object->visit(true, [&](const GameObject& g) {
        const_cast<GameObject&>(g).sceneId_ = scene;
        return true;
    });
}

// --- lifecycle --------------------------------------------------------------------

void World::setExecutionOrder(std::type_index type, int order) { executionOrder_[type] = order; }

int World::executionOrder(std::type_index type) const {
    auto it = executionOrder_.find(type);
    return it == executionOrder_.end() ? 0 : it->second;
}

// While a batch is open componentAdded only collects, so a group of objects can be set up before
// the first awake runs. Batches nest, and closing the outermost one wakes everything.
World::WakeBatch::WakeBatch(World& world) : world_(world) { ++world_.batchDepth_; }

World::WakeBatch::~WakeBatch() {
    if (--world_.batchDepth_ > 0) return;
    std::vector<Component*> batch;
    for (auto& h : world_.batch_)
        if (Component* c = h.get()) batch.push_back(c);
    // Emptied before waking, since awake may open another batch. The depth is 0 by now, so
    // components added by an awake wake at once.
    world_.batch_.clear();
    world_.wake(std::move(batch));
}

void World::addDeactivationHook(std::function<void(Component&)> hook) {
    deactivationHooks_.push_back(std::move(hook));
}

void World::componentAdded(Component* c, std::type_index type) {
    // Copied once, so a later setExecutionOrder does not reorder components that already sit in
    // sorted lists.
    c->executionOrder_ = executionOrder(type);
    c->sequence_ = nextSequence_++;
    if (batchDepth_ > 0) {
        batch_.push_back(Handle<Component>(c));
        return;
    }
    wake({c});
}

// Goes through the batch in execution order and enables each component right after its own awake,
// so its onEnable comes before the next one's awake. A component in an inactive hierarchy is
// passed over and waits for hierarchyActivated to bring it here again.
void World::wake(std::vector<Component*> batch) {
    std::stable_sort(batch.begin(), batch.end(), runsBefore);
    std::vector<Handle<Component>> handles(batch.begin(), batch.end());
    for (auto& h : handles) {
        Component* c = h.get();
        if (!c || c->destroyed_ || !c->gameObject_->activeInHierarchy()) continue;
        if (!c->awake_) {
            // Set before the call, so a wake nested inside awake does not call it a second time.
            c->awake_ = true;
            c->awake();
        }
        // awake may have disabled, deactivated or destroyed it
        c = h.get();
        if (c && !c->destroyed_ && c->gameObject_->activeInHierarchy() && c->enabled() && !c->enabledCalled_)
            enableComponent(c);
    }
}

void World::enableComponent(Component* c) {
    // The flag and the lists change before onEnable, so a callback that disables the component
    // again finds a state it can undo.
    c->enabledCalled_ = true;
    registerUpdate(c);
    // A component switched off and on before its first start keeps a single queue entry, and one
    // already started is not queued again.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back(Handle<Component>(c));
    }
    c->onEnable();
}

void World::disableComponent(Component* c) {
    c->enabledCalled_ = false;
    unregisterUpdate(c);
    c->onDisable();
}

void World::hierarchyActivated(GameObject* root) {
    std::vector<Component*> all;
    collectComponents(root, all, true);
    wake(std::move(all));
}

void World::hierarchyDeactivated(GameObject* root) {
    std::vector<Handle<Component>> handles = takeScratch(componentScratch_);
    // Collects inactive objects too: the tree is already inactive here, and an active-only walk
    // would miss it.
    collectComponents(root, handles, false);
    for (auto& h : handles) {
        Component* c = h.get();
        // A callback may have switched an object back on; its components are then left alone.
        if (!c || c->gameObject_->activeInHierarchy()) continue;
        if (c->enabledCalled_) disableComponent(c);
        // Runs for each component found inactive, whether or not it had been enabled.
        for (auto& hook : deactivationHooks_) hook(*c);
    }
    giveBack(componentScratch_, handles);
}

void World::behaviourEnabledChanged(Component* c, bool enabled) {
    // Before awake or in an inactive hierarchy nothing needs doing, because wake reads enabled()
    // when its turn comes.
    if (c->destroyed_ || !c->awake_ || !c->gameObject_->activeInHierarchy()) return;
    if (enabled && !c->enabledCalled_) enableComponent(c);
    else if (!enabled && c->enabledCalled_) disableComponent(c);
}

void World::registerUpdate(Component* c) {
    // phases_ has one bit per phase list: LateUpdate is 1 << 1 = 2 and FixedUpdate 1 << 2 = 4.
    // Everyone takes each component whatever its bits.
    for (int which = 0; which < UpdateList::kCount; ++which)
        if (which == UpdateList::Everyone || (c->phases_ & (1 << which)))
            updateLists_[which].add(c);
}

void World::unregisterUpdate(Component* c) {
    // Asks all the lists without looking at phases_, since remove does nothing for a component
    // that is absent.
    for (UpdateList& l : updateLists_) l.remove(c);
}

void World::mergePendingUpdates() {
    for (UpdateList& l : updateLists_) l.merge();
}

void World::runStarts() {
    while (!startQueue_.empty()) {
        // start can enable more components, which queue for another round, so the outer loop runs
        // until none is left.
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        std::vector<Component*> due;
        for (auto& h : queue)
            if (Component* c = h.get()) {
                // Cleared even if the start is skipped below, so a component disabled meanwhile is
                // queued again when next enabled.
                c->startQueued_ = false;
                due.push_back(c);
            }
        // Within one round, starts follow the same order as updates.
        std::stable_sort(due.begin(), due.end(), UpdateList::before);
        std::vector<Handle<Component>> handles(due.begin(), due.end());
        for (auto& h : handles) {
            Component* c = h.get();
            if (!c || c->started_ || !c->enabledCalled_) continue;
            c->started_ = true;
            c->start();
        }
    }
    mergePendingUpdates();
}

// A component enabled since the last runStarts may be listed but not started; forEach passes over
// it, so no update comes before start.
void World::runUpdate() { list(UpdateList::Update).forEach([](Component* c) { c->update(); }); }
void World::runLateUpdate() { list(UpdateList::LateUpdate).forEach([](Component* c) { c->lateUpdate(); }); }
void World::runFixedUpdate() { list(UpdateList::FixedUpdate).forEach([](Component* c) { c->fixedUpdate(); }); }

// Uses the Everyone list, so enabled and started components without an update phase hear it too.
void World::broadcastApplicationPause(bool paused) {
    list(UpdateList::Everyone).forEach([paused](Component* c) { c->onApplicationPause(paused); });
}
void World::broadcastApplicationFocus(bool focused) {
    list(UpdateList::Everyone).forEach([focused](Component* c) { c->onApplicationFocus(focused); });
}
void World::broadcastApplicationQuit() {
    list(UpdateList::Everyone).forEach([](Component* c) { c->onApplicationQuit(); });
}

} // namespace engine

#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

World* g_current = nullptr;

bool runsBefore(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return false;
}

// Removes one entry, looking from the back: teardown and most removals take
// the newest objects first, so the search and the shift stay short.
void eraseFromBack(std::vector<GameObject*>& list, GameObject* go) {
    auto it = std::find(list.rbegin(), list.rend(), go);
    if (it != list.rend()) list.erase(std::next(it).base());
}

bool updatesBefore(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->sequence() < b->sequence();
}

void collectComponents(GameObject* go, std::vector<Component*>& out, bool onlyActive) {
    go->visit(!onlyActive, [&](const GameObject& g) {
        for (auto& c : g.components()) out.push_back(c.get());
        return true;
    });
}

// No object of a scene has this id; marks a detached object whose list is gone.
constexpr int kNoScene = INT_MIN;

} // namespace

World::World() : previous_(g_current) {
    persistent_.id = kPersistentScene;
    persistent_.name = "DontDestroyOnLoad";
    activeScene_ = createScene("Untitled");
    g_current = this;
}

World::~World() {
    unloadAll();
    objects_.clear();
    if (g_current == this) g_current = previous_;
}

void World::unloadAll() {
    flushDetached();
    for (int id : loadedScenes()) unloadScene(id);
    while (!persistent_.roots.empty()) destroyObjectNow(persistent_.roots.back());
}

World* World::current() { return g_current; }

// --- objects -------------------------------------------------------------------

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = go.get();
    objects_.emplace(raw->id().index, std::move(go));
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
        double now = timeSource_ ? timeSource_() : 0.0;
        delayedDestroys_.push_back({Handle<Object>(object), now + delaySeconds});
        return;
    }
    if (object->destroying_) return;
    object->destroying_ = true;
    destroyQueue_.push_back(Handle<Object>(object));
}

void World::destroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) destroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object)) destroyComponentNow(c);
}

void World::processDestroys(double scaledTime) {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].time <= scaledTime) {
            Object* o = delayedDestroys_[i].target.get();
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (o) destroy(o);
        } else {
            ++i;
        }
    }
    // Destroying can queue more (onDestroy of a component); drain it all.
    bool outer = !destroyPass_;
    destroyPass_ = true;
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : queue)
            if (Object* o = h.get()) destroyImmediate(o);
    }
    if (!outer) return;
    destroyPass_ = false;
    flushDetached();
}

void World::flushDetached() {
    if (detached_.empty()) return;
    std::vector<std::vector<GameObject*>*> lists;
    for (auto& g : detached_) {
        if (g->parent_) lists.push_back(&g->parent_->children_);
        else if (g->sceneId_ != kNoScene && scene(g->sceneId_)) lists.push_back(&rootsOf(g->sceneId_));
    }
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (auto* list : lists)
        list->erase(std::remove_if(list->begin(), list->end(), [](const GameObject* g) { return g->detached_; }), list->end());
    auto gone = std::move(detached_);
    detached_.clear();
    gone.clear();
}

void World::destroyObjectNow(GameObject* go) {
    if (!go || go->world_ != this || go->detached_) return;
    Handle<GameObject> self(go);
    go->destroying_ = true;
    if (go->activeInHierarchy_) {
        go->activeSelf_ = false;
        go->updateHierarchyActive();
        hierarchyDeactivated(go);
    }
    std::vector<Component*> all;
    collectComponents(go, all, false);
    std::vector<Handle<Component>> handles(all.begin(), all.end());
    for (auto& h : handles) {
        Component* c = h.get();
        if (!c) continue;
        unregisterUpdate(c);
        bool call = c->awake_ && !c->destroyed_;
        c->destroyed_ = true;
        if (call) c->onDestroy();
    }
    if (!self) return; // an onDestroy destroyed this tree already
    if (!destroyPass_) {
        if (go->parent_) eraseFromBack(go->parent_->children_, go);
        else removeRoot(go);
        go->parent_ = nullptr;
    }
    // Everything below goes, including what onDestroy calls added. A child
    // torn down earlier in this pass is already detached: it only loses its list.
    std::vector<GameObject*> stack{go};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (GameObject* c : g->children_) {
            if (c->detached_) {
                c->parent_ = nullptr;
                c->sceneId_ = kNoScene;
            } else {
                stack.push_back(c);
            }
        }
    }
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
        if (g == go && destroyPass_) {
            // Handles read null now; the memory stays until the lists are compacted.
            auto node = objects_.extract(g->id().index);
            for (auto& c : g->components_) ObjectRegistry::remove(c->id());
            ObjectRegistry::remove(g->id());
            g->detached_ = true;
            detached_.push_back(std::move(node.mapped()));
        } else {
            objects_.erase(g->id().index);
        }
    }
}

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
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    moveToScene(root, kPersistentScene);
}

// --- queries ----------------------------------------------------------------------

void World::forEachRoot(const std::function<void(GameObject*)>& fn) const {
    auto each = [&](const std::vector<GameObject*>& roots) {
        std::vector<Handle<GameObject>> copy(roots.begin(), roots.end());
        for (auto& h : copy)
            if (GameObject* r = h.get()) fn(r);
    };
    for (auto& s : scenes_) each(s->roots);
    each(persistent_.roots);
}

GameObject* World::find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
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
    s->id = nextSceneId_++;
    s->name = std::move(name);
    s->path = std::move(path);
    int id = s->id;
    scenes_.push_back(std::move(s));
    return id;
}

void World::unloadScene(int sceneId) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->id == sceneId; });
    if (it == scenes_.end()) return;
    // Unloading inside the destroy pass removes at once.
    bool pass = destroyPass_;
    destroyPass_ = false;
    flushDetached();
    while (!(*it)->roots.empty()) destroyObjectNow((*it)->roots.back());
    destroyPass_ = pass;
    it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->id == sceneId; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (activeScene_ == sceneId) activeScene_ = scenes_.empty() ? createScene("Untitled") : scenes_.front()->id;
}

void World::setActiveScene(int sceneId) {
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
    return scenes_.front()->roots;
}

void World::removeRoot(GameObject* go) { eraseFromBack(rootsOf(go->sceneId_), go); }

void World::moveToScene(GameObject* root, int sceneId) {
    if (!root || root->parent_ || !scene(sceneId) || root->sceneId_ == sceneId) return;
    removeRoot(root);
    root->visit(true, [&](const GameObject& g) {
        const_cast<GameObject&>(g).sceneId_ = sceneId;
        return true;
    });
    rootsOf(sceneId).push_back(root);
}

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

World::WakeBatch::WakeBatch(World& world) : world_(world) { ++world_.batchDepth_; }

World::WakeBatch::~WakeBatch() {
    if (--world_.batchDepth_ > 0) return;
    std::vector<Component*> batch;
    for (auto& h : world_.batch_)
        if (Component* c = h.get()) batch.push_back(c);
    world_.batch_.clear();
    world_.wake(std::move(batch));
}

void World::addDeactivationHook(std::function<void(Component&)> hook) {
    deactivationHooks_.push_back(std::move(hook));
}

void World::componentAdded(Component* c, std::type_index type) {
    c->executionOrder_ = executionOrder(type);
    c->sequence_ = nextSequence_++;
    if (batchDepth_ > 0) {
        batch_.push_back(Handle<Component>(c));
        return;
    }
    wake({c});
}

void World::wake(std::vector<Component*> batch) {
    std::stable_sort(batch.begin(), batch.end(), runsBefore);
    std::vector<Handle<Component>> handles(batch.begin(), batch.end());
    for (auto& h : handles) {
        Component* c = h.get();
        if (!c || c->destroyed_ || !c->gameObject_->activeInHierarchy()) continue;
        if (!c->awake_) {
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
    c->enabledCalled_ = true;
    registerUpdate(c);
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
    std::vector<Component*> all;
    collectComponents(root, all, false);
    std::vector<Handle<Component>> handles(all.begin(), all.end());
    for (auto& h : handles) {
        Component* c = h.get();
        if (!c || c->gameObject_->activeInHierarchy()) continue;
        if (c->enabledCalled_) disableComponent(c);
        for (auto& hook : deactivationHooks_) hook(*c);
    }
}

void World::behaviourEnabledChanged(Component* c, bool enabled) {
    if (c->destroyed_ || !c->awake_ || !c->gameObject_->activeInHierarchy()) return;
    if (enabled && !c->enabledCalled_) enableComponent(c);
    else if (!enabled && c->enabledCalled_) disableComponent(c);
}

void World::registerUpdate(Component* c) {
    if (c->updateSlot_ >= 0 || c->updatePending_) return;
    c->updatePending_ = true;
    c->pendingSlot_ = static_cast<int>(pendingUpdates_.size());
    pendingUpdates_.push_back(c);
}

void World::unregisterUpdate(Component* c) {
    if (c->updateSlot_ >= 0) {
        auto slot = static_cast<size_t>(c->updateSlot_);
        updateList_[slot] = nullptr;
        c->updateSlot_ = -1;
        firstHole_ = std::min(firstHole_, slot);
    }
    if (c->updatePending_) {
        pendingUpdates_[static_cast<size_t>(c->pendingSlot_)] = nullptr;
        c->updatePending_ = false;
        c->pendingSlot_ = -1;
    }
}

void World::mergePendingUpdates() {
    if (iterating_) return;
    // Slots below `changed` keep their components; only the rest is renumbered.
    size_t changed = updateList_.size();
    if (firstHole_ < updateList_.size()) {
        auto first = updateList_.begin() + static_cast<long>(firstHole_);
        updateList_.erase(std::remove(first, updateList_.end(), nullptr), updateList_.end());
        changed = firstHole_;
    }
    firstHole_ = kNoHole;
    std::erase(pendingUpdates_, nullptr);
    if (!pendingUpdates_.empty()) {
        std::sort(pendingUpdates_.begin(), pendingUpdates_.end(), updatesBefore);
        for (Component* c : pendingUpdates_) {
            c->updatePending_ = false;
            c->pendingSlot_ = -1;
        }
        auto at = std::upper_bound(updateList_.begin(), updateList_.end(), pendingUpdates_.front(), updatesBefore);
        auto atIndex = static_cast<size_t>(at - updateList_.begin());
        changed = std::min(changed, atIndex);
        const auto oldEnd = static_cast<long>(updateList_.size());
        updateList_.insert(updateList_.end(), pendingUpdates_.begin(), pendingUpdates_.end());
        std::inplace_merge(updateList_.begin() + static_cast<long>(atIndex), updateList_.begin() + oldEnd,
                           updateList_.end(), updatesBefore);
        pendingUpdates_.clear();
    }
    for (size_t i = changed; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
}

void World::runStarts() {
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        std::vector<Component*> due;
        for (auto& h : queue)
            if (Component* c = h.get()) {
                c->startQueued_ = false;
                due.push_back(c);
            }
        std::stable_sort(due.begin(), due.end(), updatesBefore);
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

template <class Fn> void World::forEachUpdatable(Fn&& fn) {
    mergePendingUpdates();
    iterating_ = true;
    // The list only grows through pendingUpdates_, so indices stay valid;
    // entries of components disabled meanwhile read null.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c && c->started_) fn(c);
    }
    iterating_ = false;
}

void World::runUpdate() { forEachUpdatable([](Component* c) { c->update(); }); }
void World::runLateUpdate() { forEachUpdatable([](Component* c) { c->lateUpdate(); }); }
void World::runFixedUpdate() { forEachUpdatable([](Component* c) { c->fixedUpdate(); }); }

void World::broadcastApplicationPause(bool paused) {
    forEachUpdatable([paused](Component* c) { c->onApplicationPause(paused); });
}
void World::broadcastApplicationFocus(bool focused) {
    forEachUpdatable([focused](Component* c) { c->onApplicationFocus(focused); });
}
void World::broadcastApplicationQuit() {
    forEachUpdatable([](Component* c) { c->onApplicationQuit(); });
}

} // namespace engine

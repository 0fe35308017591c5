#pragma once
// Owns every GameObject, keeps the loaded scenes and drives the component
// lifecycle (see Component.h for the callback contract).
//
// Update order: each phase (fixedUpdate, update, lateUpdate) calls the
// started, enabled components whose type overrides it (Component::phasesOf),
// by execution order, then creation.
//
// Wake order: components added while a WakeBatch is open (a scene or template
// being built) wake together when the batch closes, in the order they were
// added, moved earlier or later by the execution order table (stable). Each
// component gets awake, then onEnable when enabled.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/UpdateList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct SceneInfo {
    int id = 0;
    std::string name;
    std::string path;
    std::vector<GameObject*> roots;
};

class World {
public:
    // Scene id of objects kept across scene loads.
    static constexpr int kPersistentScene = -1;

    World();
    ~World(); // destroys every object (onDisable, onDestroy)
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World of the running engine (the most recently constructed one).
    static World* current();

    // Creates an active object as a root of the active scene, or as the last
    // child of parent.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);

    // Destroys at the end of the frame, or after delay seconds of scaled time.
    void destroy(Object* object, float delaySeconds = 0.0f);
    void destroyImmediate(Object* object);
    // Moves a root object (or the root above it) into the persistent scene.
    void dontDestroyOnLoad(GameObject* object);

    // --- queries over all loaded scenes ---------------------------------
    // First active object with this name, or with this path from a root
    // ("Canvas/Panel/Button").
    GameObject* find(std::string_view nameOrPath) const;
    // The first active object with exactly this name ("/" is part of it).
    GameObject* findByName(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachRoot([&](GameObject* root) {
            auto part = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        });
        return out;
    }
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachRoot([&](GameObject* root) {
            if (!found) found = root->getComponentInChildren<T>(includeInactive);
        });
        return found;
    }
    void forEachRoot(const std::function<void(GameObject*)>& fn) const;
    size_t objectCount() const { return objectCount_; }

    // --- scenes -----------------------------------------------------------
    int createScene(std::string name, std::string path = {});
    // Destroys the scene's objects at once and forgets the scene.
    void unloadScene(int sceneId);
    // Destroys every object, the persistent scene's last. The owner calls it
    // while the services the components reach are still alive.
    void unloadAll();
    int activeScene() const { return activeScene_; }
    void setActiveScene(int sceneId);
    const SceneInfo* scene(int sceneId) const;
    const SceneInfo* sceneByName(std::string_view name) const;
    std::vector<int> loadedScenes() const; // excludes the persistent scene
    void moveToScene(GameObject* root, int sceneId);

    // --- lifecycle ----------------------------------------------------------
    // Per-type position in the wake and update order (default 0).
    void setExecutionOrder(std::type_index type, int order);
    int executionOrder(std::type_index type) const;

    // Holds back waking while objects are built; nests.
    class WakeBatch {
    public:
        explicit WakeBatch(World& world);
        ~WakeBatch();
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;
    private:
        World& world_;
    };

    // Frame phases, called by the engine's frame.
    void runStarts();
    void runUpdate();
    void runLateUpdate();
    void runFixedUpdate();
    // Destroys what is due: the end-of-frame queue and expired delays.
    void processDestroys(double scaledTime);
    void broadcastApplicationPause(bool paused);
    void broadcastApplicationFocus(bool focused);
    void broadcastApplicationQuit();

    // Scaled time, for delayed destroys.
    void setTimeSource(std::function<double()> source) { timeSource_ = std::move(source); }
    // Called for each component that leaves the active hierarchy or is
    // destroyed (routines stop there).
    void addDeactivationHook(std::function<void(Component&)> hook);

    // Internal: used by GameObject and Behaviour.
    void componentAdded(Component* c, std::type_index type);
    void hierarchyActivated(GameObject* root);
    void hierarchyDeactivated(GameObject* root);
    void behaviourEnabledChanged(Component* c, bool enabled);
    void reparented(GameObject* object, GameObject* oldParent);
    // Drops the objects the destroy pass tore down from their lists and frees them.
    void flushDetached();

private:
    void wake(std::vector<Component*> batch);
    void enableComponent(Component* c);
    void disableComponent(Component* c);
    void registerUpdate(Component* c);
    void unregisterUpdate(Component* c);
    void mergePendingUpdates();
    UpdateList& list(UpdateList::Which which) { return updateLists_[which]; }
    void destroyObjectNow(GameObject* go);
    void destroyComponentNow(Component* c);
    void destroyNow(Object* object);
    std::unique_ptr<GameObject> releaseSlot(GameObject* go);
    void markListToCompact(GameObject* detached);
    static void unlist(Object* object);
    // Starts loading what tearing a live object down reads beyond its own
    // lines. Each depth needs the previous one in the cache: 0 its component
    // table, 1 its components, 2 their ids and places in the update lists.
    void fetchForTeardown(const GameObject* go, int depth) const;
    void freeDetached();
    std::vector<GameObject*>& rootsOf(int sceneId);
    void removeRoot(GameObject* go);

    // Owns every object, at its slot (GameObject::slot_); null where free.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<uint32_t> freeSlots_;
    size_t objectCount_ = 0;
    // Vectors for one call's work, reused so that a call allocates nothing;
    // each call takes its own, so callbacks may nest calls.
    std::vector<std::vector<Handle<Component>>> componentScratch_;
    std::vector<std::vector<GameObject*>> objectScratch_;
    std::vector<std::unique_ptr<SceneInfo>> scenes_;
    SceneInfo persistent_;
    int activeScene_ = 0;
    int nextSceneId_ = 1;

    std::unordered_map<std::type_index, int> executionOrder_;
    int batchDepth_ = 0;
    std::vector<Handle<Component>> batch_;

    // One list a phase, of the enabled components that override it, and one
    // of every enabled component for the application broadcasts.
    UpdateList updateLists_[UpdateList::kCount] = {UpdateList(UpdateList::Update), UpdateList(UpdateList::LateUpdate),
                                                   UpdateList(UpdateList::FixedUpdate), UpdateList(UpdateList::Everyone)};
    std::vector<Handle<Component>> startQueue_;
    uint64_t nextSequence_ = 1;

    // The raw pointer is only fetched ahead, never followed: the handle says
    // whether the object still lives.
    struct QueuedDestroy { Handle<Object> target; const Object* address; };
    std::vector<QueuedDestroy> destroyQueue_;
    // While the end-of-frame pass runs, a destroyed object stays in its
    // parent's or scene's list and keeps its slot; each list that holds one
    // is compacted once when the pass ends, so removing many objects costs
    // linear time. The bits mark the kept slots, so the objects are freed in
    // slot order (near creation order, near address order) whatever order
    // they were queued in.
    bool destroyPass_ = false;
    std::vector<uint64_t> detachedSlots_;
    size_t detachedCount_ = 0;
    std::vector<Handle<GameObject>> parentsToCompact_;
    std::vector<int> scenesToCompact_;
    struct DelayedDestroy { Handle<Object> target; double time; };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::function<double()> timeSource_;

    std::vector<std::function<void(Component&)>> deactivationHooks_;
    World* previous_ = nullptr;
};

} // namespace engine

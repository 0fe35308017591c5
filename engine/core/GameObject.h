#pragma once
// A named node of a scene: tag, layer, active flag, transform, ordered
// children and components. GameObjects are created, owned and destroyed by
// the World; hold them through Handle<GameObject> across frames.

#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer number 0-31; see Layers for names.
    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerRecursively(int layer);
    void setTagRecursively(const std::string& tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation wakes and enables the components below that become active;
    // deactivation disables them and stops their routines.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    // Id of the scene this object belongs to (see World's scene calls).
    int sceneId() const { return sceneId_; }

    GameObject* parent() const { return parent_; }
    // Moves the object under a new parent (null: a root of its scene), as the
    // last child. keepWorld keeps the world placement, otherwise the local one.
    void setParent(GameObject* parent, bool keepWorld = true);
    // During the end-of-frame destroy pass a child destroyed earlier in the
    // same pass stays listed (isDestroying(), handles to it read null) until
    // the pass ends; visits, finds and sibling indexes skip it.
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<GameObject*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    // A descendant by name ("Lid") or path ("Box/Lid/Handle"), active or not.
    GameObject* findChild(std::string_view path) const;
    bool isChildOf(const GameObject* ancestor) const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->phases_ = Component::phasesOf<T>();
        attach(std::move(c), typeid(T));
        return raw;
    }
    // Takes a component made elsewhere (for example by a type factory).
    Component* addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First component that is a T (or derives from it).
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = CachedCast::to<T>(c.get())) return t;
        return nullptr;
    }
    // First component whose type is exactly T.
    template <class T> T* getComponentExact() const {
        for (auto& c : components_) {
            if (CachedCast::isExactly<T>(*c)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = CachedCast::to<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then descendants depth first in child order. Inactive
    // objects are skipped unless includeInactive.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& go) {
            for (auto& c : go.components_)
                if (auto* t = CachedCast::to<T>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // Self, then the parents upwards.
    template <class T> T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->parent_) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (T* t = go->getComponent<T>()) return t;
        }
        return nullptr;
    }

    // Depth-first, self first, in child order; fn returns false to stop.
    template <class Fn> bool visit(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (GameObject* c : children_)
            if (!c->detached_ && !c->visit(includeInactive, fn)) return false;
        return true;
    }

private:
    friend class World;
    GameObject(World* world, std::string name);
    void attach(std::unique_ptr<Component> c, std::type_index type);
    size_t siblingCount() const;
    const std::vector<GameObject*>* siblings() const; // parent's children or scene roots
    void updateHierarchyActive();

    // What the frame and the destroy pass read comes first, next to the
    // object's header, so that a visit touches few cache lines.
    World* world_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t slot_ = 0; // index in the World's table of objects
    int sceneId_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Torn down in the destroy pass, still in its parent's or scene's list.
    bool detached_ = false;
    // A detached child waits in children_ for the end of the pass.
    bool childrenToCompact_ = false;
    Transform transform_{this};
    std::string name_;
    std::string tag_ = "Untagged";
};

} // namespace engine

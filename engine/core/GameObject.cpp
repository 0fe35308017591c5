/*
 * Keeps a scene node's place in the tree, its effective active flag and its components consistent.
 * Changes to the tree or the active flag are made on the node first and then reported to the
 * World, which also holds the root lists that siblings() falls back on for a node without a
 * parent. Nodes marked detached_ may still be listed during a destroy pass, so lookups and sibling
 * positions pass over them.
 */
#include "engine/core/GameObject.h"

#include "engine/log/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World* world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("GameObject", "layer " + std::to_string(layer) + " out of range for " + name_);
        return;
    }
    layer_ = layer;
}

void GameObject::setLayerRecursively(int layer) {
    // An invalid layer changes nothing in the subtree and logs one error per object.
    setLayer(layer);
    for (GameObject* c : children_) c->setLayerRecursively(layer);
}

void GameObject::setTagRecursively(const std::string& tag) {
    tag_ = tag;
    for (GameObject* c : children_) c->setTagRecursively(tag);
}

void GameObject::updateHierarchyActive() {
    // Reads the parent's result, so the recursion must go from parent to child.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (GameObject* c : children_) c->updateHierarchyActive();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // The World hears only of changes in the effective state, after the whole subtree has its new
    // flags. Activating an object under an inactive parent changes just its own flag.
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    updateHierarchyActive();
    if (!was && activeInHierarchy_) world_->hierarchyActivated(this);
    else if (was && !activeInHierarchy_) world_->hierarchyDeactivated(this);
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || detached_) return;
    // A cycle would make walks up the parents, such as isChildOf(), endless.
    if (parent && (parent == this || parent->isChildOf(this))) {
        Log::error("GameObject", "cannot parent " + name_ + " under its own descendant");
        return;
    }
    // World placement depends on the parent, so it has to be read before parent_ changes.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    bool was = activeInHierarchy_;
    GameObject* old = parent_;
    parent_ = parent;
    world_->reparented(this, old);
    transform_.touch(); // the world placement below follows the new parent
    if (keepWorld) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 gives local scale 3. A parent scale of 0 cannot
        // be divided out, so the world value is used as the local one.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    updateHierarchyActive();
    if (!was && activeInHierarchy_) world_->hierarchyActivated(this);
    else if (was && !activeInHierarchy_) world_->hierarchyDeactivated(this);
}

const std::vector<GameObject*>* GameObject::siblings() const {
    if (parent_) return &parent_->children_;
    const SceneInfo* s = world_->scene(sceneId_);
    return s ? &s->roots : nullptr;
}

size_t GameObject::siblingCount() const {
    const std::vector<GameObject*>* list = siblings();
    if (!list) return 0;
    return static_cast<size_t>(std::count_if(list->begin(), list->end(), [](const GameObject* g) { return !g->detached_; }));
}

int GameObject::siblingIndex() const {
    const std::vector<GameObject*>* list = siblings();
    if (!list) return 0;
    int index = 0;
    // Counts live siblings only: after one live and one detached entry the index is 1. The result
    // 0 also stands for an object without a list.
    for (const GameObject* g : *list) {
        if (g == this) return index;
        if (!g->detached_) ++index;
    }
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (detached_) return;
    // Callers count live siblings, so detached entries left in the list would shift the position.
    world_->flushDetached();
    auto* list = const_cast<std::vector<GameObject*>*>(siblings());
    if (!list || list->empty()) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    // Clamped after the removal, so the size is itself the last position. In A, B, C, moving A to
    // 9 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // Each path part is matched against direct children only, and the first match is final: if
        // two children are named Box and only the second holds Lid, "Box/Lid" finds nothing.
        for (GameObject* c : at->children_)
            if (!c->detached_ && c->name_ == part) { next = c; break; }
        if (!next) return nullptr;
        at = next;
        // Needed because npos + 1 wraps to 0: nothing would be removed from the path, and the same
        // name would be searched again one level down.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The component must not be null, as its dynamic type is read here. Unlike the template
    // overload, this one leaves phases_ as the component brought it.
    std::type_index type = typeid(*raw);
    attach(std::move(component), type);
    return raw;
}

void GameObject::attach(std::unique_ptr<Component> c, std::type_index type) {
    // The back pointer and the ownership are in place before the World is told of the component.
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->componentAdded(raw, type);
}

} // namespace engine

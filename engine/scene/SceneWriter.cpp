/*
 * Writes a live object tree as JSON in the scene file format, so that it can be built again as a
 * copy. The Writer first numbers the objects and components of the tree, then writes them
 * recursively, with field codecs calling back into writeObject for references. That call records
 * which ids are used and a last pass removes the others, so numbering, writing and pruning have to
 * run in this order.
 */
#include "engine/scene/SceneWriter.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"
#include "engine/core/TypeRegistry.h"

#include <set>
#include <unordered_map>

namespace engine {

namespace {

// The generation fills the high 32 bits, so a reused index gives a new key: generation 2, index 5
// is 0x200000005.
uint64_t key(ObjectId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

class Writer final : public FieldContext {
public:
    explicit Writer(const GameObject& root) : root_(root) { number(root); }

    void error(const std::string& message) override {
        Log::error("Scene", "copy of " + root_.name() + ": " + (path.empty() ? message : path + ": " + message));
    }

    Json writeObject(const Object* object) override {
        if (!object) return nullptr;
        // A target inside the copied tree becomes its local id, so the copy points at its own
        // parts; one outside is written as live and stays the existing object.
        auto it = ids_.find(key(object->id()));
        if (it != ids_.end()) {
            used_.insert(it->second);
            return Json{{"ref", it->second}};
        }
        return Json{{"live", Json::array({object->id().index, object->id().generation})}};
    }

    // root is true only for the topmost call, so under World placement just that object gets world
    // values and its descendants stay local to their parents.
    Json object(const GameObject& go, const std::string& at, bool root, SceneWriter::Placement placement) {
        Json j = Json::object();
        j["id"] = ids_.at(key(go.id()));
        j["name"] = go.name();
        if (!go.activeSelf()) j["active"] = false;
        if (go.tag() != "Untagged") j["tag"] = go.tag();
        if (go.layer() != 0) j["layer"] = go.layer();
        const Transform& t = go.transform();
        bool world = root && placement == SceneWriter::Placement::World;
        Vec3 position = world ? t.position() : t.localPosition();
        Quat rotation = world ? t.rotation() : t.localRotation();
        Vec3 scale = world ? t.lossyScale() : t.localScale();
        if (position != Vec3{}) j["position"] = FieldCodec<Vec3>::write(position, *this);
        if (rotation != Quat{}) {
            if (rotation.x == 0 && rotation.y == 0) j["rotation"] = rotation.eulerAngles().z;
            else j["rotation"] = FieldCodec<Quat>::write(rotation, *this);
        }
        if (scale != Vec3{1, 1, 1}) j["scale"] = FieldCodec<Vec3>::write(scale, *this);

        Json components = Json::array();
        for (auto& c : go.components())
            if (auto cj = component(*c, at); !cj.is_null()) components.push_back(std::move(cj));
        if (!components.empty()) j["components"] = std::move(components);
        if (go.childCount() > 0) {
            Json children = Json::array();
            for (GameObject* child : go.children())
                children.push_back(object(*child, at + "/" + child->name(), false, placement));
            j["children"] = std::move(children);
        }
        return j;
    }

    // Drops the ids nothing refers to.
    void pruneIds(Json& j) const {
        // Runs on the finished tree, because a later object can refer to an earlier one. Only the
        // two lists are followed, so an id inside a component's fields is left alone.
        if (auto it = j.find("id"); it != j.end() && !used_.count(it->get<long long>())) j.erase(it);
        for (const char* list : {"components", "children"})
            if (auto it = j.find(list); it != j.end())
                for (Json& e : *it) pruneIds(e);
    }

private:
    // Every object and component below the root gets a local id first, so
    // references in either direction come out as ids.
    void number(const GameObject& go) {
        // The order is object, its components, then each child's subtree: a root with two
        // components takes 1, 2 and 3, and its first child 4.
        ids_.emplace(key(go.id()), next_++);
        for (auto& c : go.components()) ids_.emplace(key(c->id()), next_++);
        for (GameObject* child : go.children()) number(*child);
    }

    Json component(const Component& c, const std::string& at) {
        const TypeInfo* type = TypeRegistry::instance().find(std::type_index(typeid(c)));
        if (!type || !type->create) {
            Log::warning("Scene", "copy of " + root_.name() + ": " + at + ": component of unregistered type " +
                                      typeid(c).name() + " left out");
            return nullptr;
        }
        Json j = Json::object();
        j["type"] = type->name;
        j["id"] = ids_.at(key(c.id()));
        if (!c.enabled()) j["enabled"] = false;
        Json fields = Json::object();
        const void* self = type->fromObject(const_cast<Component*>(&c));
        for (FieldRef f : type->allFields()) {
            if (f.field->readOnly) continue;
            // error puts this path before its message, for example Box/Lid/Door.target; it is
            // cleared after the loop so that later errors do not name this field.
            path = at + "/" + type->name + "." + f.field->name;
            // A field may be declared by a base type, whose accessor needs the object's address as
            // that type.
            const void* owned = f.owner == type ? self : f.owner->fromObject(const_cast<Component*>(&c));
            fields[f.field->name] = f.field->write(owned, *this);
        }
        path.clear();
        if (!fields.empty()) j["fields"] = std::move(fields);
        return j;
    }

    const GameObject& root_;
    std::unordered_map<uint64_t, long long> ids_;
    std::set<long long> used_;
    long long next_ = 1;
};

} // namespace

Json SceneWriter::write(const GameObject& root, Placement placement) {
    Writer writer(root);
    Json j = writer.object(root, root.name(), true, placement);
    writer.pruneIds(j);
    return j;
}

} // namespace engine

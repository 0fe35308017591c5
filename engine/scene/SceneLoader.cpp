/*
 * Turns parsed scene and template trees into live objects in a World. Building has two passes: the
 * first creates objects, components and fields in file order, notes each id and sets references
 * aside; the second looks those references up once all the objects exist. Both passes run inside
 * one wake batch. Bad data is added to a problem list and logged, and the piece concerned is
 * skipped while the rest is still built. Checking a file runs the same building code on a
 * throwaway World, so it finds problems the way a real build does.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Behaviour.h"
#include "engine/core/JsonText.h"
#include "engine/log/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/files/FileIO.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneIncludes.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {

constexpr const char* kLogTag = "Scene";

void report(std::vector<LoadProblem>& problems, const std::string& label, std::string path, std::string message) {
    SceneLoader::report(problems, label, std::move(path), std::move(message));
}

// A root has an empty parent path, so its path is its bare name with no leading slash.
std::string join(const std::string& parent, const std::string& name) {
    if (parent.empty()) return name;
    std::string out;
    out.reserve(parent.size() + 1 + name.size());
    out.append(parent).append(1, '/').append(name);
    return out;
}

// Where an object that is not an object is reported: its parent's path and
// index in the children, made only when there is a problem to report.
struct Fallback {
    const std::string* text = nullptr; // a root's place ("objects[3]")
    const std::string* parent = nullptr;
    size_t index = 0;
    // Either text or parent must be set: a root gives its own place, a child gives for example
    // "Root/Door/children[2]". Both point at strings of the callers, which stay alive during the
    // build call.
    std::string make() const { return text ? *text : *parent + "/children[" + std::to_string(index) + "]"; }
};

// Type names to types, looked up without copying the name.
struct NameHash {
    using is_transparent = void;
    // A stored std::string converts to a string_view here, so a key and a view with the same
    // characters hash alike, as lookup by view requires.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A short view of a value for messages. Nested lists and objects show as
// [...] and {...}, so a deeply nested value costs no deep recursion.
std::string brief(const Json& j) {
    std::string s;
    if (!j.is_structured()) {
        s = j.dump();
    } else {
        const bool list = j.is_array();
        s = list ? "[" : "{";
        // Stops once the text passes 60 characters, so a huge list is not walked to its end; the
        // final cut keeps 57 characters and adds "...", 60 in all. The short list [1,[2,3],{}]
        // shows as [1,[...],{}].
        for (auto it = j.begin(); it != j.end() && s.size() <= 60; ++it) {
            if (it != j.begin()) s += ",";
            // Dumping the key as a JSON value puts it in quotes and escapes it.
            if (!list) s += Json(it.key()).dump() + ":";
            if (it->is_structured()) s += it->is_array() ? (it->empty() ? "[]" : "[...]") : (it->empty() ? "{}" : "{...}");
            else s += it->dump();
        }
        s += list ? "]" : "}";
    }
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// Builds one file's objects. It is the FieldContext of every field read, so
// codec errors arrive here with the field's path and references wait here
// until the whole file exists.
class Builder final : public FieldContext {
public:
    // All four arguments are kept by reference, so they must outlive the builder.
    Builder(World& world, const std::string& label, const SceneLoader::Options& options,
            std::vector<LoadProblem>& problems)
        : world_(world), label_(label), options_(options), problems_(problems) {}

    // While a field is read, path names it. During resolve() path is empty and resolving_ names
    // the field instead; a message that starts with that name has it cut off, so
    // "Root/Door/Hinge.target: wrong type" is stored as the path "Root/Door/Hinge.target" and the
    // message "wrong type", and the path is not printed twice.
    void error(const std::string& message) override {
        // A reference's late type error names its field in the message.
        if (path.empty() && !resolving_.empty() && message.starts_with(resolving_ + ": ")) {
            report(problems_, label_, resolving_, message.substr(resolving_.size() + 2));
            return;
        }
        report(problems_, label_, path, message);
    }

    // The reference and the current path are copied, because the target may not be built yet and
    // the path buffer is reused by the next field.
    void resolveObject(const Json& reference, std::function<void(Object*)> assign) override {
        pending_.push_back({reference, std::move(assign), path});
    }

    void buildRoot(const Json& j, const std::string& fallbackPath) {
        // For a root, buildObject adds to rootNames_ exactly when it goes on to return an object,
        // so rootNames_[i] belongs to roots_[i]. findPath relies on this.
        if (GameObject* go = buildObject(j, options_.parent, {}, Fallback{&fallbackPath}, 1)) roots_.push_back(go);
    }

    // Assigns every reference read so far, then forgets them.
    void resolve() {
        // The list is moved out before the loop, so a reference queued by a callback goes into a
        // fresh list and cannot disturb the one being walked.
        auto pending = std::move(pending_);
        pending_.clear();
        for (Pending& p : pending) {
            // error() turns to resolving_ only when path is empty, so path is cleared before each
            // callback.
            path.clear();
            resolving_ = p.path;
            // The callback runs even when the lookup fails; it then gets null, and lookUp has
            // already reported why.
            p.assign(lookUp(p.reference, p.path));
        }
        resolving_.clear();
        path.clear();
    }

    std::vector<GameObject*> roots() const { return roots_; }

private:
    struct Pending {
        Json reference;
        std::function<void(Object*)> assign;
        std::string path;
    };

    void problem(const std::string& at, std::string message) { report(problems_, label_, at, std::move(message)); }

    // The field path `at`, separator, `key`, in the one buffer the fields share.
    void setPath(const std::string& at, char separator, std::string_view key) {
        path.assign(at).append(1, separator).append(key);
    }

    const TypeInfo* findType(const std::string& name) {
        // Unknown names are cached too, as null, so this method asks the registry once per name
        // however many components use it.
        auto it = types_.find(std::string_view(name));
        if (it == types_.end()) it = types_.emplace(name, TypeRegistry::instance().find(name)).first;
        return it->second;
    }

    void registerId(const Json& id, Object* object, const std::string& at) {
        if (!id.is_number_integer()) {
            problem(at, "id must be an integer, got " + brief(id));
            return;
        }
        long long n = id.get<long long>();
        // Objects and components share one id table. emplace leaves an existing entry alone, so
        // after a duplicate the first owner keeps the id and references lead to it.
        auto [it, added] = ids_.emplace(n, Entry{object, at});
        if (!added) problem(at, "duplicate id " + std::to_string(n) + " (already used by " + it->second.path + ")");
    }

    // Builds one object and, by recursion, its children. A value that is not an object yields
    // null; other bad values are reported and skipped, so the object still exists for its children
    // and for references to it.
    GameObject* buildObject(const Json& j, GameObject* parent, const std::string& parentPath,
                            const Fallback& fallback, int depth) {
        static const std::string kDefaultName = "GameObject";
        const bool isRoot = depth == 1;
        if (!j.is_object()) {
            problem(fallback.make(), "expected an object, got " + brief(j));
            return nullptr;
        }
        const std::string* fileName = &kDefaultName;
        if (auto it = j.find("name"); it != j.end()) {
            if (it->is_string()) fileName = &it->get_ref<const std::string&>();
            else problem(join(parentPath, *fileName), "name must be a string, got " + brief(*it));
        }
        // rootName applies to the first root built and to no other. With a file root "Door" and
        // rootName "FrontDoor", the live object is "FrontDoor", but problems and "path" references
        // still use "Door".
        const std::string& name =
            isRoot && rootNames_.empty() && !options_.rootName.empty() ? options_.rootName : *fileName;
        std::string at = join(parentPath, *fileName); // problems name objects as the file does

        GameObject* go = world_.createObject(name, parent);
        if (isRoot) {
            rootNames_.push_back(*fileName);
            // An object created under a parent is not moved, and scene 0 means that no move is
            // asked for.
            if (!parent && options_.scene != 0) world_.moveToScene(go, options_.scene);
        }

        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            // These keys are handled outside the loop: the name above, the two lists after
            // placement.
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "id") registerId(v, go, at);
            else if (key == "active") readActive(v, go, at);
            else if (key == "tag") {
                if (v.is_string()) go->setTag(v.get<std::string>());
                else problem(at + ".tag", "expected a string");
            } else if (key == "layer") readLayer(v, go, at);
            else if (key != "position" && key != "rotation" && key != "scale")
                problem(at, "unknown key '" + key + "'");
        }
        // keepWorld concerns the root alone; children are placed locally. Without a parent there
        // is nothing to convert from, so the values are used as local ones.
        readPlacement(j, go, at, isRoot && options_.keepWorld && parent);

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) problem(at + ".components", "expected a list");
            else
                for (size_t i = 0; i < it->size(); ++i) buildComponent((*it)[i], go, at, i);
        }
        if (auto it = j.find("children"); it != j.end()) {
            // An object at the depth limit is still built and may have an empty list. Its children
            // are dropped together with a single report, which also bounds the recursion.
            if (!it->is_array()) problem(at + ".children", "expected a list");
            else if (depth >= SceneLoader::kMaxDepth && !it->empty())
                problem(at + ".children", "objects nested deeper than " + std::to_string(SceneLoader::kMaxDepth) +
                                              " levels; these children are left out");
            else
                for (size_t i = 0; i < it->size(); ++i) buildObject((*it)[i], go, at, Fallback{nullptr, &at, i}, depth + 1);
        }
        return go;
    }

    void readActive(const Json& v, GameObject* go, const std::string& at) {
        if (v.is_boolean()) go->setActive(v.get<bool>());
        else problem(at + ".active", "expected a bool");
    }

    void readLayer(const Json& v, GameObject* go, const std::string& at) {
        if (v.is_number_integer()) {
            long long n = v.get<long long>();
            // The range is checked as long long before the cast, so 4294967296 is refused instead
            // of being narrowed to layer 0.
            if (n >= 0 && n < Layers::kCount) go->setLayer(static_cast<int>(n));
            else problem(at + ".layer", "layer " + std::to_string(n) + " out of range 0-31");
        } else if (v.is_string()) {
            // Names are looked up in the table as it is now, so names given by the game must be
            // set before the build.
            int n = Layers::nameToLayer(v.get<std::string>());
            if (n >= 0) go->setLayer(n);
            else problem(at + ".layer", "unknown layer '" + v.get<std::string>() + "'");
        } else {
            problem(at + ".layer", "expected a layer number or name");
        }
    }

    void readPlacement(const Json& j, GameObject* go, const std::string& at, bool asWorld) {
        Transform& t = go->transform();
        // Starts from the object's present values, so a key missing from the file leaves that part
        // as it is.
        Vec3 position = t.localPosition();
        Quat rotation = t.localRotation();
        Vec3 scale = t.localScale();
        if (auto it = j.find("position"); it != j.end()) {
            setPath(at, '.', "position");
            FieldCodec<Vec3>::read(*it, position, *this);
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            setPath(at, '.', "rotation");
            FieldCodec<Quat>::read(*it, rotation, *this);
        }
        if (auto it = j.find("scale"); it != j.end()) {
            setPath(at, '.', "scale");
            if (FieldCodec<Vec3>::read(*it, scale, *this)) {
                // A scale given without z, as [2, 3] or as an object with no "z", becomes (2, 3,
                // 1), so the z axis keeps its size.
                bool noZ = it->is_array() ? it->size() == 2 : !it->contains("z");
                if (noZ) scale.z = 1;
            }
        }
        // Cleared so that a later error does not carry the name of the last placement field.
        path.clear();
        if (asWorld) {
            t.setPosition(position);
            t.setRotation(rotation);
            // The local scale is the wanted world scale divided by the parent's, axis by axis: 2
            // under a parent at 4 gives 0.5. An axis where the parent is 0 cannot be divided and
            // takes the file's value. The parent exists here, as the caller asks for world
            // placement only with one.
            Vec3 ps = go->parent()->transform().lossyScale();
            auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
            t.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
        } else {
            t.setLocalPosition(position);
            t.setLocalRotation(rotation);
            t.setLocalScale(scale);
        }
    }

    void buildComponent(const Json& j, GameObject* go, const std::string& objectPath, size_t index) {
        // The text is made only when there is something to report. It uses the index because the
        // type name is not known yet.
        auto fallback = [&] { return objectPath + ".components[" + std::to_string(index) + "]"; };
        if (!j.is_object()) {
            problem(fallback(), "expected an object, got " + brief(j));
            return;
        }
        auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) {
            problem(fallback(), "component without a type name");
            return;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const TypeInfo* type = findType(typeName);
        if (!type || !type->isComponent) {
            problem(objectPath, "unknown component type '" + typeName + "'");
            return;
        }
        if (!type->create) {
            problem(objectPath, "component type '" + typeName + "' cannot be created");
            return;
        }
        std::string at = join(objectPath, typeName);
        // The object path is empty for a root named "". The added slash keeps the "/Type.field"
        // form, so the type is not mistaken for an object.
        if (objectPath.empty()) at.insert(0, 1, '/');
        std::unique_ptr<Component> made = type->create();
        // Set before the component is attached, so addComponent receives it with its enabled state
        // in place. For a component that is not a behaviour, true is accepted and changes nothing,
        // while false is reported.
        if (auto it = j.find("enabled"); it != j.end()) {
            auto* behaviour = dynamic_cast<Behaviour*>(made.get());
            if (!it->is_boolean()) problem(at + ".enabled", "expected a bool");
            else if (behaviour) behaviour->setEnabled(it->get<bool>());
            else if (!it->get<bool>()) problem(at + ".enabled", typeName + " is not a behaviour and cannot be disabled");
        }
        // Ownership is handed over here; c is a plain pointer used below to register the id and
        // fill the fields.
        Component* c = go->addComponent(std::move(made));

        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "id") registerId(it.value(), c, at);
            else if (key != "type" && key != "enabled" && key != "fields") problem(at, "unknown key '" + key + "'");
        }
        auto fields = j.find("fields");
        if (fields == j.end()) return;
        if (!fields->is_object()) {
            problem(at + ".fields", "expected an object");
            return;
        }
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            // Set before anything else, since both the errors below and those raised while reading
            // the value are reported under this path.
            setPath(at, '.', it.key());
            // The field comes with the type that owns it, and that type converts c to the address
            // the field's reader is given, which need not be the component's own type.
            FieldRef f = type->findField(it.key());
            if (!f) error("unknown field of " + typeName);
            else if (f.field->readOnly) error("read-only property");
            else if (void* self = f.owner->fromObject(c)) f.field->read(self, it.value(), *this);
        }
        path.clear();
    }

    Object* lookUp(const Json& ref, const std::string& at) {
        if (!ref.is_object()) {
            problem(at, "expected a reference ({\"ref\": id} or {\"path\": \"A/B\"}), got " + brief(ref));
            return nullptr;
        }
        // One unknown key rejects the whole reference, so a misspelt "component" is reported
        // instead of yielding the object itself.
        for (auto it = ref.begin(); it != ref.end(); ++it)
            if (it.key() != "ref" && it.key() != "path" && it.key() != "live" && it.key() != "component") {
                problem(at, "unknown key '" + it.key() + "' in reference " + brief(ref));
                return nullptr;
            }
        Object* target = nullptr;
        // The first of "ref", "path" and "live" that is present decides; a bad value there ends
        // the lookup and does not fall through to the next.
        if (auto it = ref.find("ref"); it != ref.end()) {
            if (!it->is_number_integer()) {
                problem(at, "reference id must be an integer, got " + brief(*it));
                return nullptr;
            }
            auto found = ids_.find(it->get<long long>());
            if (found == ids_.end()) {
                problem(at, "unresolved reference: no id " + it->dump() + " in the file");
                return nullptr;
            }
            target = found->second.object;
        } else if (auto p = ref.find("path"); p != ref.end()) {
            if (!p->is_string() || p->get<std::string>().empty()) {
                problem(at, "reference path must be a non-empty string, got " + brief(*p));
                return nullptr;
            }
            target = findPath(p->get<std::string>());
            if (!target) {
                problem(at, "unresolved reference: no object at path '" + p->get<std::string>() + "'");
                return nullptr;
            }
        } else if (auto l = ref.find("live"); l != ref.end()) {
            if (!l->is_array() || l->size() != 2 || !(*l)[0].is_number_unsigned() || !(*l)[1].is_number_unsigned()) {
                problem(at, "live reference must be [index, generation], got " + brief(*l));
                return nullptr;
            }
            // Asks the object registry and not this file's ids, so the target may lie outside the
            // tree being built.
            target = ObjectRegistry::get({(*l)[0].get<uint32_t>(), (*l)[1].get<uint32_t>()});
            if (!target) {
                problem(at, "unresolved reference: the object " + brief(*l) + " no longer exists");
                return nullptr;
            }
        } else {
            problem(at, "expected a reference ({\"ref\": id} or {\"path\": \"A/B\"}), got " + brief(ref));
            return nullptr;
        }
        // With "component" the target is only the starting point for a search; without it the
        // target itself is the result.
        if (auto c = ref.find("component"); c != ref.end()) return componentOf(target, *c, at);
        return target;
    }

    Object* componentOf(Object* target, const Json& typeName, const std::string& at) {
        const TypeInfo* type = typeName.is_string() ? TypeRegistry::instance().find(typeName.get<std::string>()) : nullptr;
        if (!type || !type->isComponent) {
            problem(at, "unknown component type " + brief(typeName) + " in reference");
            return nullptr;
        }
        // The target may be an object or a component. In both cases the search covers the
        // components of the owning object and takes the first that converts to the wanted type, so
        // a reference to one component can lead to another beside it.
        GameObject* go = dynamic_cast<GameObject*>(target);
        if (auto* c = dynamic_cast<Component*>(target)) go = c->gameObject();
        if (go)
            for (auto& c : go->components())
                if (type->fromObject(c.get())) return c.get();
        problem(at, "unresolved reference: no " + type->name + " on " + (target ? target->name() : "?"));
        return nullptr;
    }

    GameObject* findPath(std::string_view p) const {
        // "House/Door/Handle" splits into the root "House" and the rest "Door/Handle", which
        // findChild looks up. Roots may share a name: without a slash the first one is taken, with
        // a slash the search goes on until one of them has the child.
        size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        for (size_t i = 0; i < roots_.size(); ++i) {
            if (rootNames_[i] != first) continue;
            if (slash == std::string_view::npos) return roots_[i];
            if (GameObject* g = roots_[i]->findChild(p.substr(slash + 1))) return g;
        }
        return nullptr;
    }

    // The path is kept for the duplicate id message. The object is not owned.
    struct Entry {
        Object* object;
        std::string path;
    };

    World& world_;
    const std::string& label_;
    const SceneLoader::Options& options_;
    std::vector<LoadProblem>& problems_;
    std::unordered_map<long long, Entry> ids_;
    std::vector<Pending> pending_;
    // The path of the reference being assigned; empty outside resolve(), which error() relies on.
    std::string resolving_;
    std::vector<GameObject*> roots_;
    std::vector<std::string> rootNames_; // as written in the file
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> types_;
};

std::vector<LoadProblem> withProblems(std::vector<LoadProblem> first, const std::vector<LoadProblem>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

void buildInto(SceneLoader::Result& result, World& world, std::span<const Json> objects, const std::string& label,
               const SceneLoader::Options& options, bool sceneList) {
    Builder builder(world, label, options, result.problems);
    {
        // The batch lasts until the end of this block, so all references are assigned before it is
        // destroyed.
        World::WakeBatch batch(world);
        for (size_t i = 0; i < objects.size(); ++i) {
            // A lone template object is called "root". Entries of a scene are numbered even when
            // there is just one, as "objects[0]".
            std::string at = !sceneList && objects.size() == 1 ? "root" : "objects[" + std::to_string(i) + "]";
            builder.buildRoot(objects[i], at);
        }
        builder.resolve();
    }
    result.roots = builder.roots();
}

} // namespace

void SceneLoader::report(std::vector<LoadProblem>& problems, const std::string& label, std::string path,
                         std::string message) {
    problems.push_back({label, std::move(path), std::move(message)});
    // Logs from the stored entry, because path and message have been moved from by now.
    Log::error(kLogTag, problems.back().text());
}

std::optional<Json> SceneLoader::readFile(const std::filesystem::path& file, const std::string& label,
                                          std::vector<LoadProblem>& problems) {
    std::error_code ec;
    // The error_code overloads do not throw on a file system error; a path that cannot be examined
    // is reported like a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        report(problems, label, {}, std::filesystem::is_directory(file, ec) ? "a folder, not a file" : "file not found");
        return std::nullopt;
    }
    // The qualifier is needed: inside this class a plain readFile names the member function, not
    // the free one that returns the text.
    std::optional<std::string> text = engine::readFile(file);
    if (!text) {
        report(problems, label, {}, "cannot read the file");
        return std::nullopt;
    }
    return parseText(*text, label, problems);
}

std::optional<Json> SceneLoader::parseText(std::string_view text, const std::string& label,
                                           std::vector<LoadProblem>& problems) {
    JsonText::Result<Json> read = JsonText::read(text, label, JsonText::kContentDepth);
    if (!read.json) report(problems, label, {}, read.reason);
    // A member of a local variable is not moved by a plain return, so the explicit move avoids
    // copying the whole tree.
    return std::move(read.json);
}

SceneLoader::Result SceneLoader::build(World& world, std::span<const Json> objects, const std::string& label,
                                       const Options& options) {
    Result result;
    buildInto(result, world, objects, label, options, false);
    return result;
}

SceneLoader::Result SceneLoader::buildScene(World& world, const Json& scene, const std::string& label,
                                            const Options& options) {
    Result result;
    if (!scene.is_object()) {
        report(result.problems, label, {}, "a scene file is an object with \"name\" and \"objects\"");
        return result;
    }
    // Unknown keys and a bad name are reported but do not stop the build; a missing or malformed
    // "objects" list does.
    for (auto it = scene.begin(); it != scene.end(); ++it) {
        if (it.key() == "name") {
            if (!it->is_string()) report(result.problems, label, "name", "expected a string");
        } else if (it.key() != "objects") {
            report(result.problems, label, {}, "unknown key '" + it.key() + "'");
        }
    }
    auto objects = scene.find("objects");
    if (objects == scene.end() || !objects->is_array()) {
        report(result.problems, label, {}, "a scene needs an \"objects\" list");
        return result;
    }
    // Passes a view of the scene's own array, so the scene must stay alive and unchanged during
    // the build.
    buildInto(result, world, objects->get_ref<const Json::array_t&>(), label, options, true);
    return result;
}

// The pointer returned leads into file, so file must outlive it and must not be moved while it is
// in use. Extra keys beside "root" are reported without refusing the file; null means there is no
// object to build.
const Json* SceneLoader::templateRoot(const Json& file, const std::string& label, std::vector<LoadProblem>& problems) {
    if (!file.is_object()) {
        report(problems, label, {}, "a template file is one object, or {\"root\": <object>}");
        return nullptr;
    }
    auto root = file.find("root");
    if (root == file.end()) return &file;
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "root") report(problems, label, {}, "unknown key '" + it.key() + "' beside \"root\"");
    if (!root->is_object()) {
        report(problems, label, "root", "expected an object");
        return nullptr;
    }
    return &*root;
}

std::vector<LoadProblem> SceneLoader::check(const std::filesystem::path& file, std::string label) {
    if (label.empty()) label = file.generic_string();
    std::vector<LoadProblem> problems;
    std::optional<Json> json = readFile(file, label, problems);
    // Expanded before the check, so the objects that includes bring in are checked too. An
    // unreadable file skips this step and returns just the read problems.
    if (json) SceneIncludes::expand(*json, file.parent_path(), label, problems);
    return json ? withProblems(std::move(problems), checkJson(*json, label)) : problems;
}

std::vector<LoadProblem> SceneLoader::checkText(std::string_view text, const std::string& label) {
    std::vector<LoadProblem> problems;
    // There is no folder here to resolve includes against, so they are not expanded; an include
    // entry shows up as an object with the unknown key 'include'.
    std::optional<Json> json = parseText(text, label, problems);
    return json ? withProblems(std::move(problems), checkJson(*json, label)) : problems;
}

std::vector<LoadProblem> SceneLoader::checkJson(const Json& file, const std::string& label) {
    std::vector<LoadProblem> problems;
    // The file is really built, in a World that is destroyed on return. The pointers in
    // result.roots end with it, so only the problems may leave this function.
    World scratch;
    GameObject* holder = scratch.createObject("check");
    holder->setActive(false); // nothing below wakes
    Options options;
    // With a parent set, each root is created under the inactive holder and no scene move takes
    // place.
    options.parent = holder;
    Result result;
    // The presence of "objects" alone decides, so a file with a malformed list is reported as a
    // scene and not as a template.
    if (file.is_object() && file.contains("objects")) {
        result = buildScene(scratch, file, label, options);
    } else if (const Json* root = templateRoot(file, label, problems)) {
        result = build(scratch, std::span<const Json>(root, 1), label, options);
    }
    // Findings of templateRoot stay in front, followed by those of the build.
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    return problems;
}

} // namespace engine

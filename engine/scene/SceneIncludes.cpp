#include "engine/scene/SceneIncludes.h"

#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace engine {

namespace {

bool isInclude(const Json& entry) { return entry.is_object() && entry.contains("include"); }

// Calls visit(id) for the "id" of every object and component of an object tree.
template <typename Visit>
void forEachId(Json& object, Visit&& visit) {
    if (!object.is_object()) return;
    if (auto id = object.find("id"); id != object.end() && id->is_number_integer()) visit(*id);
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (Json& c : *components)
            if (c.is_object())
                if (auto id = c.find("id"); id != c.end() && id->is_number_integer()) visit(*id);
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (Json& child : *children) forEachId(child, visit);
}

// Rewrites {"ref": n} (with an optional "component") anywhere inside a field value.
template <typename Map>
void remapRefs(Json& value, const Map& map) {
    if (value.is_array()) {
        for (Json& v : value) remapRefs(v, map);
        return;
    }
    if (!value.is_object()) return;
    auto ref = value.find("ref");
    const bool isReference = ref != value.end() && ref->is_number_integer() &&
                             std::all_of(value.items().begin(), value.items().end(), [](const auto& kv) {
                                 return kv.key() == "ref" || kv.key() == "component";
                             });
    if (isReference) {
        if (auto it = map.find(ref->template get<long long>()); it != map.end()) *ref = it->second;
        return;
    }
    for (auto& kv : value.items()) remapRefs(kv.value(), map);
}

template <typename Map>
void remapTree(Json& object, const Map& map) {
    if (!object.is_object()) return;
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (Json& c : *components)
            if (c.is_object())
                if (auto fields = c.find("fields"); fields != c.end() && fields->is_object())
                    for (auto& kv : fields->items()) remapRefs(kv.value(), map);
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (Json& child : *children) remapTree(child, map);
}

class Expander {
public:
    Expander(std::filesystem::path baseDir, std::filesystem::path labelDir, std::vector<LoadProblem>& problems)
        : baseDir_(std::move(baseDir)), labelDir_(std::move(labelDir)), problems_(problems) {}

    int expanded() const { return expanded_; }

    // The next free id above every id of the including file.
    void reserveIdsOf(Json& file) {
        auto note = [this](Json& id) { nextId_ = std::max(nextId_, id.get<long long>() + 1); };
        if (auto objects = file.find("objects"); file.is_object() && objects != file.end() && objects->is_array())
            for (Json& o : *objects) forEachId(o, note);
        else forEachId(file, note);
    }

    void expandList(Json& list, const std::string& label, const std::string& at, std::vector<std::string>& stack) {
        Json out = Json::array();
        for (Json& entry : list) {
            if (!isInclude(entry)) {
                expandObject(entry, label, at, stack);
                out.push_back(std::move(entry));
            } else if (std::optional<Json> root = load(entry, label, at, stack)) {
                out.push_back(std::move(*root));
            }
        }
        list = std::move(out);
    }

    void expandObject(Json& object, const std::string& label, const std::string& at, std::vector<std::string>& stack) {
        if (!object.is_object()) return;
        auto children = object.find("children");
        if (children == object.end() || !children->is_array()) return;
        std::string name = object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>()
                                                                                  : "GameObject";
        expandList(*children, label, at.empty() ? name : at + "/" + name, stack);
    }

private:
    void problem(const std::string& label, const std::string& at, std::string message) {
        SceneLoader::report(problems_, label, at, std::move(message));
    }

    std::optional<Json> load(const Json& entry, const std::string& label, const std::string& at,
                             std::vector<std::string>& stack) {
        for (auto& kv : entry.items())
            if (kv.key() != "include") problem(label, at, "unknown key '" + kv.key() + "' beside \"include\"");
        const Json& value = entry["include"];
        if (!value.is_string() || value.get<std::string>().empty()) {
            problem(label, at, "include must name a file");
            return std::nullopt;
        }
        const std::string name = value.get<std::string>();
        std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
        if (relative.is_absolute() || relative.has_root_name() || relative.empty() || *relative.begin() == "..") {
            problem(label, at, "include '" + name + "' must be a relative path that stays inside its folder");
            return std::nullopt;
        }
        const std::string key = relative.generic_string();
        if (std::find(stack.begin(), stack.end(), key) != stack.end()) {
            problem(label, at, "include '" + name + "' includes itself");
            return std::nullopt;
        }
        if (static_cast<int>(stack.size()) >= SceneIncludes::kMaxDepth) {
            problem(label, at, "includes nest deeper than " + std::to_string(SceneIncludes::kMaxDepth));
            return std::nullopt;
        }

        const std::string fileLabel = (labelDir_ / relative).generic_string();
        std::vector<LoadProblem> local;
        std::optional<Json> file = SceneLoader::readFile(baseDir_ / relative, fileLabel, local);
        const Json* root = file ? SceneLoader::templateRoot(*file, fileLabel, local) : nullptr;
        problems_.insert(problems_.end(), local.begin(), local.end());
        if (!root) {
            problem(label, at, "include '" + name + "' left out");
            return std::nullopt;
        }
        Json object = *root;
        renumber(object); // before its own includes, which take the ids after
        stack.push_back(key);
        expandObject(object, fileLabel, {}, stack);
        stack.pop_back();
        ++expanded_;
        return object;
    }

    void renumber(Json& object) {
        std::unordered_map<long long, long long> map;
        long long next = nextId_;
        forEachId(object, [&](Json& id) {
            const long long old = id.get<long long>();
            auto [it, added] = map.emplace(old, next);
            if (added) ++next;
            id = it->second;
        });
        nextId_ = next;
        remapTree(object, map);
    }

    std::filesystem::path baseDir_;
    std::filesystem::path labelDir_; // included files are labelled beside the including one
    std::vector<LoadProblem>& problems_;
    long long nextId_ = 1;
    int expanded_ = 0;
};

} // namespace

int SceneIncludes::expand(Json& file, const std::filesystem::path& baseDir, const std::string& label,
                          std::vector<LoadProblem>& problems) {
    Expander expander(baseDir, std::filesystem::path(label).parent_path(), problems);
    expander.reserveIdsOf(file);
    std::vector<std::string> stack;
    if (file.is_object()) {
        if (auto objects = file.find("objects"); objects != file.end() && objects->is_array())
            expander.expandList(*objects, label, {}, stack);
        else if (auto root = file.find("root"); root != file.end())
            expander.expandObject(*root, label, {}, stack);
        else
            expander.expandObject(file, label, {}, stack);
    }
    return expander.expanded();
}

} // namespace engine

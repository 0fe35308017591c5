/*
 * Replaces include entries in a parsed file by the objects they name, depth first and in list
 * order. Each list first has its included files parsed side by side, then one thread loads,
 * renumbers and expands the entries one at a time, so new ids and reported problems follow the
 * order of the entries and not the order in which reads finish. Ids come from one rising counter
 * shared by the whole run, so separate includes get separate ids. A stack of include keys catches
 * cycles and limits nesting.
 */
#include "engine/scene/SceneIncludes.h"

#include "engine/core/JsonText.h"
#include "engine/files/FileIO.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/ScenePrefetch.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <limits>
#include <thread>
#include <unordered_map>

namespace engine {

namespace {

bool isInclude(const Json& entry) { return entry.is_object() && entry.contains("include"); }

// The tree of a readable file, reporting nothing: a file that fails is read
// again where its problems are reported, in order.
std::optional<Json> parseQuietly(const std::filesystem::path& file) {
    std::optional<std::string> text = readFile(file);
    if (!text) return std::nullopt;
    return std::move(JsonText::read<Json>(*text, file.generic_string(), JsonText::kContentDepth).json);
}

// Counts the calling thread, which reads too, so at most seven helpers are started.
constexpr unsigned kMaxReaders = 8;

// Calls visit(id) for the "id" of every object and component of an object tree.
template <typename Visit>
void forEachId(Json& object, Visit&& visit) {
    if (!object.is_object()) return;
    // Ids that are not integers are passed over here and stay as written; the loader reports them.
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
    // An object with any other key beside these two is plain data, not a reference, and its own
    // members are searched instead.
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
        // Each id n raises the counter to at least n + 1: ids 3 and 7 leave it at 8, while
        // negative ids leave it at its start of 1.
        auto note = [this](Json& id) { nextId_ = std::max(nextId_, id.get<long long>() + 1); };
        if (auto objects = file.find("objects"); file.is_object() && objects != file.end() && objects->is_array())
            for (Json& o : *objects) forEachId(o, note);
        else forEachId(file, note);
    }

    void expandList(Json& list, const std::string& label, const std::string& at, std::vector<std::string>& stack) {
        prefetch(list);
        // Entries are moved into a new list because failed includes drop out: A, an include of a
        // missing file, then B ends as A, B.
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
        // The loader uses the same default name, so a path to a nameless object reads the same in
        // the problems of both.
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
        const std::string key = SceneIncludes::includeKey(name);
        if (key.empty()) {
            problem(label, at, "include '" + name + "' must be a relative path that stays inside its folder");
            return std::nullopt;
        }
        const std::filesystem::path relative = key;
        // The stack holds just the includes being expanded now, so the same file may appear twice
        // side by side; what is refused is a file nested inside its own expansion. Keys are
        // normalised, so "ui/../A.json" and "A.json" count as one file.
        if (std::find(stack.begin(), stack.end(), key) != stack.end()) {
            problem(label, at, "include '" + name + "' includes itself");
            return std::nullopt;
        }
        // The stack has one key per open include, so with 16 open the 17th level is refused.
        if (static_cast<int>(stack.size()) >= SceneIncludes::kMaxDepth) {
            problem(label, at, "includes nest deeper than " + std::to_string(SceneIncludes::kMaxDepth));
            return std::nullopt;
        }

        const std::string fileLabel = (labelDir_ / relative).generic_string();
        std::vector<LoadProblem> local;
        std::optional<Json> file;
        // The tree is moved out and its entry erased, so a second include of the same file cannot
        // pick up an emptied value and has to get the file anew.
        if (auto read = prefetched_.find(key); read != prefetched_.end()) {
            file = std::move(read->second);
            prefetched_.erase(read);
        } else if (std::optional<Json> ahead = ScenePrefetch::take(baseDir_ / relative)) {
            file = std::move(ahead);
        } else {
            file = SceneLoader::readFile(baseDir_ / relative, fileLabel, local);
        }
        const Json* root = file ? SceneLoader::templateRoot(*file, fileLabel, local) : nullptr;
        problems_.insert(problems_.end(), local.begin(), local.end());
        if (!root) {
            problem(label, at, "include '" + name + "' left out");
            return std::nullopt;
        }
        // templateRoot returns either the file itself or its "root" member, so comparing addresses
        // tells which of the two to move out. The pointer must not be used after this move.
        Json object = root == &*file ? std::move(*file) : std::move((*file)["root"]);
        renumber(object); // before its own includes, which take the ids after
        stack.push_back(key);
        // The object path starts again from empty, because problems inside the included file are
        // reported under that file's own label.
        expandObject(object, fileLabel, {}, stack);
        stack.pop_back();
        // Nested includes have already added themselves by now, so the total covers all levels.
        ++expanded_;
        return object;
    }

    // The files a list includes directly are read and parsed side by side
    // before the list is expanded in order.
    void prefetch(const Json& list) {
        std::vector<std::string> keys;
        for (const Json& entry : list) {
            if (!isInclude(entry) || !entry["include"].is_string()) continue;
            const std::string key = SceneIncludes::includeKey(entry["include"].get<std::string>());
            if (key.empty() || prefetched_.contains(key) || std::find(keys.begin(), keys.end(), key) != keys.end())
                continue;
            if (std::optional<Json> ahead = ScenePrefetch::take(baseDir_ / key)) prefetched_.emplace(key, std::move(*ahead));
            else keys.push_back(key);
        }
        if (keys.size() < 2) return;
        std::vector<std::optional<Json>> parsed(keys.size());
        std::atomic<size_t> next{0};
        auto read = [&] {
            // next++ hands each index to one thread alone, and each thread writes only the slots
            // it claimed in a vector that already has its full size, so no lock is needed.
            for (size_t i = next++; i < keys.size(); i = next++) parsed[i] = parseQuietly(baseDir_ / keys[i]);
        };
        const unsigned most = std::min(kMaxReaders, static_cast<unsigned>(keys.size()));
        // hardware_concurrency may return 0, which clamp raises to 1. Three files on a machine
        // with eight threads give most = 3, so three readers, two of them helpers.
        const unsigned readers = std::clamp(std::thread::hardware_concurrency(), 1u, most);
        {
            // The jthreads join when this block ends, so every read has finished before parsed is
            // used below.
            std::vector<std::jthread> helpers;
            for (unsigned i = 1; i < readers; ++i) helpers.emplace_back(read);
            read();
        }
        for (size_t i = 0; i < keys.size(); ++i)
            if (parsed[i]) prefetched_.emplace(keys[i], std::move(*parsed[i]));
    }

    // Gives each distinct id of the included object the next free number. With nextId_ at 8, the
    // ids 1, 2, 1 become 8, 9, 8 and the counter ends at 10. A repeated id stays repeated, so the
    // loader still reports the duplicate.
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
        // Runs after the whole id map is built, because a reference may name an object that comes
        // later in the tree.
        remapTree(object, map);
    }

    std::filesystem::path baseDir_;
    std::filesystem::path labelDir_; // included files are labelled beside the including one
    std::vector<LoadProblem>& problems_;
    long long nextId_ = 1;
    int expanded_ = 0;
    std::unordered_map<std::string, Json> prefetched_; // by include key, taken once

};

} // namespace

std::string SceneIncludes::includeKey(const std::string& name) {
    // Works on the text alone, without looking at the disk: "ui/../A.json" becomes "A.json", while
    // "ui/../../A.json" becomes "../A.json" and is refused. The result is spelled with forward
    // slashes, so keys can be compared as strings.
    std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || relative.empty() || *relative.begin() == "..") return {};
    return relative.generic_string();
}

int SceneIncludes::expand(Json& file, const std::filesystem::path& baseDir, const std::string& label,
                          std::vector<LoadProblem>& problems) {
    Expander expander(baseDir, std::filesystem::path(label).parent_path(), problems);
    // Has to run before any expansion, since renumber hands out ids from the counter raised here.
    expander.reserveIdsOf(file);
    std::vector<std::string> stack;
    if (file.is_object()) {
        // A scene has an "objects" list, a wrapped template has "root", and anything else is taken
        // as the template object itself.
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

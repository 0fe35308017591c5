/*
 * Parses a scene and its includes on background threads and keeps the trees in one process-wide
 * store until a load takes them. A runner thread reads the scene, then round after round the files
 * named by the previous round, and fills a map keyed by path. Callers join that runner before they
 * look in the map, so they see it finished. Failures are silent: a file that cannot be read or
 * parsed is simply not in the map.
 */
#include "engine/scene/ScenePrefetch.h"

#include "engine/core/JsonText.h"
#include "engine/files/FileIO.h"
#include "engine/scene/SceneIncludes.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

struct Held {
    Json tree;
    uintmax_t size = 0;
    std::filesystem::file_time_type time;
};

// What a file was when it was read; false when it cannot be looked at.
bool stamp(const std::filesystem::path& file, uintmax_t& size, std::filesystem::file_time_type& time) {
    std::error_code ec;
    size = std::filesystem::file_size(file, ec);
    if (ec) return false;
    time = std::filesystem::last_write_time(file, ec);
    return !ec;
}

// The normalising is textual, so scenes/ui/../A.json and scenes/A.json share a key, while a
// relative and an absolute path to one file do not.
std::string keyOf(const std::filesystem::path& file) { return file.lexically_normal().generic_string(); }

// The include names of an object list and of the children below it.
void includesOfList(const Json& list, std::vector<std::string>& out) {
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        if (!entry.is_object()) continue;
        // An entry with an include stands for another file, so children beside it are not
        // searched.
        if (auto name = entry.find("include"); name != entry.end()) {
            if (name->is_string()) out.push_back(SceneIncludes::includeKey(name->get<std::string>()));
        } else if (auto children = entry.find("children"); children != entry.end()) {
            includesOfList(*children, out);
        }
    }
}

// A scene file's includes ("objects") or a template's (its root's children).
std::vector<std::string> includesOf(const Json& file) {
    std::vector<std::string> out;
    if (!file.is_object()) return out;
    const Json* root = &file;
    if (auto objects = file.find("objects"); objects != file.end()) {
        includesOfList(*objects, out);
        return out;
    }
    if (auto r = file.find("root"); r != file.end() && r->is_object()) root = &*r;
    if (auto children = root->find("children"); children != root->end()) includesOfList(*children, out);
    return out;
}

// runnerLock_ guards the thread handle and is held through the join; treesLock_ guards the map.
// The reading threads take only treesLock_, and a caller must not hold it while it waits, or the
// join could never end.
class Reads {
public:
    void start(const std::filesystem::path& file) {
        clear();
        std::lock_guard lock(runnerLock_);
        active_ = true;
        runner_ = std::jthread([this, file] { readAll(file); });
    }

    std::optional<Json> take(const std::filesystem::path& file) {
        if (!active_) return std::nullopt;
        wait();
        std::unique_lock lock(treesLock_);
        auto it = trees_.find(keyOf(file));
        if (it == trees_.end()) return std::nullopt;
        Held held = std::move(it->second);
        // The tree leaves the map before the stamp is tested, so a changed file's tree is dropped
        // and not offered again.
        trees_.erase(it);
        if (trees_.empty()) active_ = false;
        lock.unlock();
        uintmax_t size = 0;
        std::filesystem::file_time_type time;
        if (!stamp(file, size, time) || size != held.size || time != held.time) return std::nullopt;
        return std::move(held.tree);
    }

    void clear() {
        wait();
        std::lock_guard lock(treesLock_);
        trees_.clear();
        active_ = false;
    }

    size_t held() {
        wait();
        std::lock_guard lock(treesLock_);
        return trees_.size();
    }

    // trees_ and treesLock_ are declared after runner_ and so destroyed before it; a running read
    // has to end here first.
    ~Reads() { wait(); }

private:
    void wait() {
        std::lock_guard lock(runnerLock_);
        if (runner_.joinable()) runner_.join();
    }

    // Reads the file, then the files it includes a round at a time, each
    // round's files side by side.
    void readAll(const std::filesystem::path& file) {
        // Includes are resolved against the scene's folder, even those named by a file in a
        // subfolder.
        const std::filesystem::path base = file.parent_path();
        std::unordered_set<std::string> seen;
        std::vector<std::string> next = readOne(file);
        while (!next.empty()) {
            std::vector<std::string> round;
            // seen keeps a file included twice to one read and ends include cycles; an empty key
            // is skipped.
            for (std::string& key : next)
                if (!key.empty() && seen.insert(key).second) round.push_back(std::move(key));
            if (round.empty()) break;
            // Sized up front so that each reader writes only its own slots without a lock; the
            // counter hands out each index once.
            std::vector<std::vector<std::string>> found(round.size());
            std::atomic<size_t> at{0};
            auto read = [&] {
                for (size_t i = at++; i < round.size(); i = at++) found[i] = readOne(base / round[i]);
            };
            {
                // With 8 hardware threads and 3 files this gives 3 readers: this thread and two
                // helpers. An unknown thread count is 0 and becomes 1.
                const unsigned readers = std::clamp(std::thread::hardware_concurrency(), 1u,
                                                    std::min(ScenePrefetch::kMaxReaders, static_cast<unsigned>(round.size())));
                std::vector<std::jthread> helpers;
                for (unsigned i = 1; i < readers; ++i) helpers.emplace_back(read);
                read();
            }
            next.clear();
            for (std::vector<std::string>& keys : found) next.insert(next.end(), keys.begin(), keys.end());
        }
    }

    // Holds the file's tree when it parses; the include keys it names.
    std::vector<std::string> readOne(const std::filesystem::path& file) {
        Held held;
        // Stamped before the text is read, so that a write during or after the read can show up as
        // a different size or time.
        if (!stamp(file, held.size, held.time)) return {};
        std::optional<std::string> text = readFile(file);
        if (!text || text->size() != held.size) return {};
        std::optional<Json> tree = JsonText::read<Json>(*text, file.generic_string(), JsonText::kContentDepth).json;
        if (!tree) return {};
        std::vector<std::string> includes = includesOf(*tree);
        held.tree = std::move(*tree);
        std::lock_guard lock(treesLock_);
        trees_.insert_or_assign(keyOf(file), std::move(held));
        return includes;
    }

    std::atomic<bool> active_{false};
    std::mutex runnerLock_;
    std::jthread runner_;
    std::mutex treesLock_;
    std::unordered_map<std::string, Held> trees_;
};

Reads& reads() {
    static Reads r;
    return r;
}

} // namespace

void ScenePrefetch::start(const std::filesystem::path& file) { reads().start(file); }

std::optional<Json> ScenePrefetch::take(const std::filesystem::path& file) { return reads().take(file); }

void ScenePrefetch::clear() { reads().clear(); }

size_t ScenePrefetch::held() { return reads().held(); }

} // namespace engine

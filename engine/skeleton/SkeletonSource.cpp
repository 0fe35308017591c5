/*
 * Maps a content address to a parsed skeleton through a resolver and a cache shared by the
 * process. resolve() looks in the cache and calls load() on a miss, which finds the file, reads
 * it, parses the JSON and builds the data, logging and giving null at the first step that fails.
 */
#include "engine/skeleton/SkeletonSource.h"
#include "engine/core/JsonText.h"

#include "engine/files/FileIO.h"
#include "engine/log/Log.h"

#include <unordered_map>

namespace engine {

namespace {

struct State {
    SkeletonSource::Resolver resolver;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> cache;
};

State& state() {
    static State s;
    return s;
}

std::shared_ptr<const SkeletonData> load(const std::string& address) {
    std::string error;
    std::filesystem::path file = address;
    if (state().resolver) {
        std::optional<std::filesystem::path> found = state().resolver(address, &error);
        if (!found) {
            Log::error("Skeleton", "'" + address + "': " + (error.empty() ? "no such skeleton" : error));
            return nullptr;
        }
        file = *found;
    }
    std::optional<std::string> text = readFile(file, &error);
    if (!text) {
        Log::error("Skeleton", "'" + address + "': cannot read " + file.string() + ": " + error);
        return nullptr;
    }
    JsonText::Result<Json> read = JsonText::read(*text, file.string(), JsonText::kContentDepth);
    if (!read.json) {
        Log::error("Skeleton", read.error);
        return nullptr;
    }
    auto data = SkeletonData::parse(*read.json, address, &error);
    if (!data) Log::error("Skeleton", file.string() + ": " + error);
    return data;
}

} // namespace

void SkeletonSource::set(Resolver resolver) {
    state().resolver = std::move(resolver);
    // Cached results, nulls included, came from the previous resolver. Skeletons already handed
    // out stay alive through their shared pointers.
    state().cache.clear();
}

std::shared_ptr<const SkeletonData> SkeletonSource::resolve(const std::string& address) {
    if (address.empty()) return nullptr;
    // The entry goes in as null first, so a failed load stays cached and is neither retried nor
    // logged again. The iterator is held across load(), so a resolver must not change this cache.
    auto [it, added] = state().cache.try_emplace(address);
    if (added) it->second = load(address);
    return it->second;
}

void SkeletonSource::clearCache() { state().cache.clear(); }

} // namespace engine

/*
 * Turns JSON documents into SingleLevel objects and fills the level lists with them. LoadLevelList
 * reads the list document first, gathers play and test addresses into one vector, starts all the
 * level loads together and then takes the results in list order. A bad entry or level is logged
 * and skipped, so one fault does not stop the rest of the list.
 */
#include "game/level/LevelAssets.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"

#include <set>
#include <vector>

namespace game {

namespace {
constexpr const char* kTag = "LevelAssets";
}

std::shared_ptr<SingleLevel> LevelAssets::ReadLevel(const engine::Json& json, const std::string& label) {
    auto level = std::make_shared<SingleLevel>();
    engine::LoggingFieldContext ctx(label);
    engine::FieldCodec<SingleLevel>::read(json, *level, ctx);
    if (level->levelName.empty()) {
        engine::Log::error(kTag, label + ": a level needs a levelName; left out");
        return nullptr;
    }
    return level;
}

namespace {
// The texts of `list[key]`; a missing key is logged only when required.
std::vector<std::string> readAddresses(const engine::Json& list, const std::string& address, const char* key, bool required) {
    std::vector<std::string> addresses;
    auto names = list.is_object() ? list.find(key) : list.end();
    // A missing optional list stays silent, but a key that is present with something other than an
    // array is logged even when optional.
    if (!list.is_object() || names == list.end() || !names->is_array()) {
        if (required || (list.is_object() && names != list.end()))
            engine::Log::error(kTag, "level list " + address + " has no \"" + key + "\" list");
        return addresses;
    }
    for (size_t i = 0; i < names->size(); ++i) {
        const engine::Json& entry = (*names)[i];
        // The logged index is the position in the document; the returned vector closes up over
        // skipped entries, so its indexes can be lower.
        if (entry.is_string()) addresses.push_back(entry.get<std::string>());
        else
            engine::Log::error(kTag, "level list " + address + ": " + key + "[" + std::to_string(i) + "]: " + entry.dump() +
                                         " is not an address");
    }
    return addresses;
}
} // namespace

std::vector<std::string> LevelAssets::ReadLevelList(const engine::Json& list, const std::string& address) {
    return readAddresses(list, address, "levels", true);
}

std::vector<std::string> LevelAssets::ReadTestLevelList(const engine::Json& list, const std::string& address) {
    return readAddresses(list, address, "testLevels", false);
}

// The address is taken by value because the routine goes on after the caller's statement has
// ended. out and testOut are only referred to, so they have to outlive the routine.
engine::Routine LevelAssets::LoadLevelList(std::string address, LevelsReordable& out, LevelsReordable* testOut) {
    engine::Catalogue* content = catalogue();
    if (!content) {
        engine::Log::error(kTag, "no content to load the level list from");
        co_return;
    }
    auto listLoad = content->loadJson(address);
    co_await listLoad;
    if (!listLoad.succeeded()) {
        engine::Log::error(kTag, "level list " + address + " cannot be loaded: " + listLoad.error());
        co_return;
    }
    std::vector<std::string> addresses = ReadLevelList(*listLoad.result(), address);
    // Marks where the play levels end in the shared vector. With 3 play and 2 test addresses,
    // indexes 0 to 2 go to out, and 3 and 4 to testOut. Indexes past playCount exist only when
    // testOut was given, so it is never dereferenced as null.
    const size_t playCount = addresses.size();
    if (testOut)
        for (std::string& test : ReadTestLevelList(*listLoad.result(), address)) addresses.push_back(std::move(test));
    // Released only after both lists have been copied out of the document.
    content->release(listLoad);

    // Every load starts now; they are taken in list order.
    std::vector<engine::AsyncOperation<engine::Json>> loads;
    for (const std::string& levelAddress : addresses) loads.push_back(content->loadJson(levelAddress));
    std::set<std::string> seen;
    for (size_t i = 0; i < loads.size(); ++i) {
        if (!loads[i].isDone()) co_await loads[i]; // a wait lasts at least one frame
        if (!loads[i].succeeded()) {
            engine::Log::error(kTag, "level " + addresses[i] + " cannot be loaded: " + loads[i].error());
            continue;
        }
        std::shared_ptr<SingleLevel> level = ReadLevel(*loads[i].result(), addresses[i]);
        content->release(loads[i]);
        if (!level) continue;
        // The set spans both lists, so a test level cannot reuse the name of a play level. A level
        // that failed to load or read has not claimed its name.
        if (!seen.insert(level->levelName).second) {
            engine::Log::error(kTag, addresses[i] + ": the level name " + level->levelName + " is taken; left out");
            continue;
        }
        (i < playCount ? out : *testOut).Add(std::move(level));
    }
}

} // namespace game

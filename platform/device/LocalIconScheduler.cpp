/*
 * Keeps a JSON record of what the scheduler was told. Start, stop and forceReset each count
 * themselves through call(), change the rest of the record only when that succeeded, and then save
 * the whole record. The constructor loads an earlier record, so counts and state carry over
 * between runs that share a data folder. Asking for the icon string neither counts nor saves.
 */
#include "platform/device/LocalIconScheduler.h"
#include "engine/core/JsonText.h"

#include "engine/files/FileIO.h"
#include "engine/log/Log.h"

namespace platform {

namespace {
constexpr const char* kTag = "LocalIconScheduler";
}

LocalIconScheduler::LocalIconScheduler(const Json& section, const std::filesystem::path& dataDir)
    : icon_(profileValue<std::string>(section, "icon", "0")), fails_(profileValue(section, "fails", false)) {
    // file_ stays empty here, which is how save() knows to keep the record in memory only.
    if (dataDir.empty()) return;
    file_ = dataDir / kFile;
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        record_ = read(dataDir);
        // Each save follows call(), which puts "calls" in the record, so an empty object from an
        // existing file means it could not be read or holds no saved schedule.
        if (record_.empty()) engine::Log::error(kTag, file_.string() + ": not an icon schedule; starting a new one");
    }
}

Json LocalIconScheduler::read(const std::filesystem::path& dataDir) {
    std::optional<std::string> text = engine::readFile(dataDir / kFile);
    if (!text) return Json::object();
    engine::JsonText::Result<Json> read = engine::JsonText::readObject(*text, (dataDir / kFile).string());
    return read.json ? std::move(*read.json) : Json::object();
}

IconCallResult LocalIconScheduler::call(const char* name) {
    // Indexing inserts null when the key is missing, so null or another non-object is replaced
    // before it is indexed by name. The first "start" then reads 0 and stores 1.
    Json& calls = record_["calls"];
    if (!calls.is_object()) calls = Json::object();
    calls[name] = calls.value(name, 0) + 1;
    // Tested after counting, so failed calls are counted too.
    if (fails_) return {false, std::string("icon scheduler unavailable (") + name + ")", ""};
    return {};
}

IconCallResult LocalIconScheduler::start(const IconSchedule& s) {
    IconCallResult result = call("start");
    if (result.ok) {
        record_["running"] = true;
        record_["firstDelaySeconds"] = s.firstDelaySeconds;
        record_["stepSeconds"] = s.stepSeconds;
        record_["thresholds"] = s.thresholds;
        record_["lastLevelPassedUtcMs"] = s.lastLevelPassedUtcMs;
        record_["enabled"] = s.enabled;
    }
    save();
    return result;
}

IconCallResult LocalIconScheduler::stop() {
    IconCallResult result = call("stop");
    if (result.ok) record_["running"] = false;
    save();
    return result;
}

IconCallResult LocalIconScheduler::forceReset(int64_t nowUtcMs) {
    IconCallResult result = call("forceReset");
    if (result.ok) record_["resetAtUtcMs"] = nowUtcMs;
    save();
    return result;
}

IconCallResult LocalIconScheduler::iconString() {
    if (fails_) return {false, "icon scheduler unavailable (GetIconString)", ""};
    return {true, "", icon_};
}

void LocalIconScheduler::save() const {
    if (file_.empty()) return;
    std::string error;
    // A failed write does not change the caller's result; the next call writes the full record
    // again.
    if (!engine::writeFileAtomic(file_, record_.dump(2), &error))
        engine::Log::error(kTag, error + "; the icon schedule is kept in memory");
}

} // namespace platform

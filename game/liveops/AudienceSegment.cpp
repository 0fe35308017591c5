/*
 * Sorts the player into one of three segments and hands the result to two hooks, once per object.
 * Two signals gate it, one for the remote data and one for the session count; each sets its flag
 * and calls TrySetAudienceSegment, so they may come in either order. The remote device list and
 * the tier constant are read when the segment is worked out, so they have to be in place before
 * the second signal.
 */
#include "game/liveops/AudienceSegment.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "engine/util/Utf.h"
#include "game/Constants.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr const char* kTag = "AudienceSegment";

std::vector<std::string> lowered(const std::vector<std::string>& models) {
    std::vector<std::string> out;
    out.reserve(models.size());
    for (const std::string& m : models) out.push_back(engine::toLowerInvariant(m));
    return out;
}

} // namespace

const std::vector<std::string>& AudienceSegment::DefaultTopPayingDevices() {
    static const std::vector<std::string> models{
        "SM-S938U",  "SM-S938B",       "SM-S928U",      "SM-S928B",      "SM-S918U",     "SM-S918B",
        "SM-S931B",  "SM-S921B",       "SM-S936U",      "SM-S926U",      "SM-S908U",     "SM-S911B",
        "SM-S931U",  "SM-S921U",       "SM-X210",       "SM-S911U",      "SM-S721B",     "SM-S936B",
        "SM-S916U",  "SM-S926B",       "SM-S938U1",     "SM-S901B",      "SM-A166U",     "SM-S906U",
        "SM-S901U",  "SM-A156U",       "SM-S908B",      "SM-G998U",      "SM-S928U1",    "SM-S711B",
        "SM-S916B",  "SM-S721U",       "Pixel 10 Pro XL", "Pixel 9 Pro XL", "Pixel 9 Pro", "Pixel 9",
        "Pixel 8 Pro", "Pixel 8",      "Pixel 8a",      "Pixel 7 Pro",   "moto g - 2025", "moto g(5G) - 2025",
        "moto g 2025"};
    return models;
}

const char* AudienceSegment::SegmentText(Segment segment) {
    switch (segment) {
    case Segment::NonPaying: return "non_paying";
    case Segment::HighPaying: return "high_paying";
    case Segment::PotentialBuyer: return "potential_buyer";
    }
    return "non_paying";
}

void AudienceSegment::LoadTopPayingDevicesFromRemote(const std::string& text) {
    if (text.empty()) {
        _topPayingDevices.reset();
        return;
    }
    // Drops a list loaded earlier too, so a bad document brings the built-in models back.
    auto failed = [this](const std::string& message) {
        engine::Log::warning(kTag, "AudienceSegment: Failed to parse top_paying_devices JSON: " + message);
        _topPayingDevices.reset();
    };
    try {
        engine::JsonText::Result<nlohmann::json> read = engine::JsonText::read<nlohmann::json>(text, "top_paying_devices");
        if (!read.json) return failed(read.reason);
        const nlohmann::json& document = *read.json;
        if (!document.is_object()) return failed("the document is not an object");
        StringArrayWrapper wrapper;
        // A missing "items" reads as an empty list, as the engine's reader leaves it.
        if (auto items = document.find("items"); items != document.end() && !items->is_null())
            wrapper.items = items->get<std::vector<std::string>>();
        // A document with no items still sets the list, so no model matches and the built-in list
        // is not used; an empty text, in contrast, goes back to the built-in one.
        _topPayingDevices = lowered(wrapper.items);
        engine::Log::info(kTag, "AudienceSegment: " + std::to_string(_topPayingDevices->size()) +
                                    " top paying devices from remote");
    } catch (const nlohmann::json::exception& e) {
        // get throws on an item that is not a string; that ends here and leaves no partial list.
        failed(e.what());
    }
}

void AudienceSegment::OnAudienceSegmentDataReady() {
    _audienceSegmentDataReady = true;
    TrySetAudienceSegment();
}

void AudienceSegment::OnAudienceSegmentSessionReady(int sessionsCount) {
    if (sessionsCount < 2) return;
    _audienceSegmentSessionReady = true;
    TrySetAudienceSegment();
}

bool AudienceSegment::IsTopPayingDevice() const {
    const std::string model = engine::toLowerInvariant(platform::services().device->deviceModel());
    if (model.empty()) return false;
    static const std::vector<std::string> defaults = lowered(DefaultTopPayingDevices());
    const std::vector<std::string>& list = _topPayingDevices ? *_topPayingDevices : defaults;
    // The entry may be a part of the model: "pixel 9" is found in "pixel 9a", so a short entry
    // covers its longer variants.
    for (const std::string& entry : list)
        if (model.find(entry) != std::string::npos) return true;
    return false;
}

AudienceSegment::Segment AudienceSegment::GetAudienceSegment() const {
    const int memoryMB = platform::services().device->systemMemoryMB();
    // The tests run from the highest segment down. 8192 MB gives HighPaying on any model, 6144 MB
    // gives PotentialBuyer, and exactly 4096 MB gives NonPaying, unless the model or the country
    // lifts it.
    if (IsTopPayingDevice() || memoryMB >= 8192 || Constants::isUserInTier1Country) return Segment::HighPaying;
    if (memoryMB > 4096) return Segment::PotentialBuyer;
    return Segment::NonPaying;
}

void AudienceSegment::TrySetAudienceSegment() {
    if (_audienceSegmentSet || !_audienceSegmentDataReady || !_audienceSegmentSessionReady) return;
    // Set before the hooks run, so a signal that comes in from one of them cannot send the segment
    // again.
    _audienceSegmentSet = true;
    const Segment segment = GetAudienceSegment();
    const std::string text = SegmentText(segment);
    const auto& device = *platform::services().device;
    engine::Log::info(kTag, "AudienceSegment: " + text + " (RAM: " + std::to_string(device.systemMemoryMB()) +
                                " MB, Model: " + device.deviceModel() +
                                ", Tier1: " + (Constants::isUserInTier1Country ? "True" : "False") + ")");
    // An empty hook is skipped and not tried later, since the flag above is set; fill both before
    // the second signal.
    if (setUserProperty) setUserProperty(kUserProperty, text);
    if (forceFetchWithDelay) forceFetchWithDelay(kForceFetchDelaySeconds);
}

} // namespace game

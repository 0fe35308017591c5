/*
 * Records attribution calls as JSON lines, in memory and in a file if there is one, and answers
 * start() with conversion data or an error from the profile. The order matters: initialize(), then
 * data collection switched on, then start(). Events, revenue and tokens that arrive before that
 * are dropped, not queued.
 */
#include "platform/attribution/LocalAttribution.h"

#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "platform/core/MainThread.h"

namespace platform {

namespace {

constexpr const char* kTag = "LocalAttribution";

} // namespace

LocalAttribution::LocalAttribution(const Json& section, const std::filesystem::path& dataDir) {
    const std::string name = profileValue<std::string>(section, "file", "attribution.jsonl");
    if (!dataDir.empty() && !name.empty()) file_ = dataDir / std::filesystem::path(name).filename();
    conversion_ = {{"af_status", "Organic"}};
    if (section.is_object() && section.contains("conversion")) {
        const Json& data = section["conversion"];
        if (data.is_object()) {
            // A given object replaces the default entirely: {"campaign": "x"} leaves no af_status.
            // Members that are not text are skipped.
            conversion_.clear();
            for (const auto& [key, value] : data.items())
                if (value.is_string()) conversion_[key] = value.get<std::string>();
        } else {
            engine::Log::error(kTag, "profile attribution.conversion is not an object; an organic install is reported");
        }
    }
    conversionError_ = profileValue<std::string>(section, "conversionError", "");
}

void LocalAttribution::initialize(const AttributionSettings& settings, ConversionListener listener) {
    initialized_ = true;
    listener_ = std::move(listener);
    engine::Log::info(kTag, std::string("set up") + (settings.devKey.empty() ? " without a key" : "") + (settings.debug ? ", debug" : ""));
}

void LocalAttribution::start() {
    if (!initialized_) {
        engine::Log::error(kTag, "start before set-up: ignored");
        return;
    }
    // A second start returns here, so the listener is answered at most once. A start with
    // collection off counts too: later events are recorded once it is switched on, but no
    // conversion answer follows.
    if (started_) return;
    started_ = true;
    if (!collecting_) {
        engine::Log::info(kTag, "started with data collection off: nothing is recorded");
        return;
    }
    record({{"start", true}});
    // The posted work holds copies because it runs later, when this object may be gone or
    // setConversion() may have changed the answer.
    ConversionListener listener = listener_;
    ConversionData data = conversion_;
    std::string error = conversionError_;
    postToMainThread([listener, data, error] {
        // A non-empty error wins over the data, so at most one of the two functions runs.
        if (!error.empty()) {
            if (listener.failure) listener.failure(error);
        } else if (listener.success) {
            listener.success(data);
        }
    });
}

void LocalAttribution::setUninstallToken(const std::string& token) {
    // The token itself stays out of the record; only whether one was given is noted.
    if (started_ && collecting_) record({{"uninstallToken", token.empty() ? "" : "set"}});
}

void LocalAttribution::logEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    if (!started_ || !collecting_) return;
    record({{"event", name}, {"values", values}});
}

void LocalAttribution::logAdRevenue(const AdRevenueRecord& r) {
    if (!started_ || !collecting_) return;
    record({{"adRevenue", r.value},
            {"currency", r.currency},
            {"monetizationNetwork", r.monetizationNetwork},
            {"mediationNetwork", r.mediationNetwork},
            {"extra", r.extra}});
}

void LocalAttribution::record(Json line) {
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Memory gets the line first, so recorded() has it even with no file or a failed append.
    recorded_.push_back(text);
    if (file_.empty()) return;
    std::string error;
    if (!engine::appendToFile(file_, text + "\n", &error) && !warned_) {
        warned_ = true;
        engine::Log::error(kTag, error + "; attribution goes to memory only");
    }
}

} // namespace platform

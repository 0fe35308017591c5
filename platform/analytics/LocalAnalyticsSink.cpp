/*
 * Turns each event or user property into one JSON object and passes it to write(), which appends
 * it to a file chosen once, in the constructor.
 */
#include "platform/analytics/LocalAnalyticsSink.h"

#include "engine/log/Log.h"
#include "engine/files/FileIO.h"

#include <chrono>

namespace platform {

namespace {

constexpr const char* kTag = "LocalAnalytics";

double utcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

LocalAnalyticsSink::LocalAnalyticsSink(const Json& section, const std::filesystem::path& dataDir,
                                       const std::string& defaultFile) {
    std::string name = profileValue<std::string>(section, "file", defaultFile);
    // filename() drops folders, so "logs/a.jsonl" becomes a.jsonl directly in dataDir. If either
    // part is empty, file_ stays empty and write() appends nothing.
    if (!dataDir.empty() && !name.empty()) file_ = dataDir / std::filesystem::path(name).filename();
}

void LocalAnalyticsSink::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json params = Json::object();
    // visit stores the variant's own type, so a bool stays a JSON bool and not text. A repeated
    // key keeps its last value.
    for (const auto& [key, value] : parameters) std::visit([&, &key = key](const auto& v) { params[key] = v; }, value);
    write({{"time", utcSeconds()}, {"event", name}, {"parameters", std::move(params)}});
}

void LocalAnalyticsSink::setUserProperty(const std::string& name, const std::string& value) {
    write({{"time", utcSeconds()}, {"userProperty", name}, {"value", value}});
}

void LocalAnalyticsSink::write(Json line) {
    // Invalid UTF-8 is replaced here; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (file_.empty()) return;
    std::string error;
    // Every line is still tried after a failure; warned_ only limits the error message to one.
    if (!engine::appendToFile(file_, text + "\n", &error) && !warned_) {
        warned_ = true;
        engine::Log::error(kTag, error + "; analytics go to the log only");
    }
}

} // namespace platform

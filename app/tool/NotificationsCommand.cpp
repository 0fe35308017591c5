#include "app/tool/NotificationsCommand.h"

#include "engine/core/FieldCodec.h"
#include "engine/files/FileIO.h"
#include "engine/util/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app {

namespace {

constexpr const char* kUsage = "usage: deskbound-tool notifications list|icons --data DIR\n";

std::string localTime(long long utcSeconds) {
    const engine::DateTime t = engine::DateTime::fromUnixSeconds(utcSeconds).toLocalTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                  t.minute(), t.second());
    return text;
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The JSON object of a file; nullopt (and a message) when it exists but is not one.
std::optional<engine::Json> readObject(const std::filesystem::path& file, std::ostream& err, bool& missing) {
    std::error_code ec;
    missing = !std::filesystem::exists(file, ec);
    if (missing) return engine::Json::object();
    std::optional<std::string> text = engine::readFile(file);
    engine::Json json = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    if (!json.is_object()) {
        err << file.string() << ": not a JSON object\n";
        return std::nullopt;
    }
    return json;
}

int list(const std::filesystem::path& data, std::ostream& out, std::ostream& err) {
    bool missing = false;
    std::optional<engine::Json> schedule = readObject(data / "notifications.json", err, missing);
    if (!schedule) return 1;
    const engine::Json entries = schedule->value("scheduled", engine::Json::array());
    if (!entries.is_array()) {
        err << (data / "notifications.json").string() << ": \"scheduled\" is not a list\n";
        return 1;
    }
    std::vector<engine::Json> sorted;
    for (const engine::Json& e : entries)
        if (e.is_object() && e.contains("id")) sorted.push_back(e);
    std::stable_sort(sorted.begin(), sorted.end(), [](const engine::Json& a, const engine::Json& b) {
        return a.value("fireTimeUtc", 0LL) < b.value("fireTimeUtc", 0LL);
    });
    for (const engine::Json& e : sorted)
        out << e["id"].dump() << '\t' << localTime(e.value("fireTimeUtc", 0LL)) << '\t'
            << oneLine(e.value("title", std::string())) << '\t' << oneLine(e.value("text", std::string())) << '\n';
    std::optional<engine::Json> intent = readObject(data / "notification-opened.json", err, missing);
    if (intent && !missing && intent->contains("id")) out << "opened-from\t" << (*intent)["id"].dump() << '\n';
    return 0;
}

int icons(const std::filesystem::path& data, std::ostream& out, std::ostream& err) {
    bool missing = false;
    std::optional<engine::Json> record = readObject(data / "icon-schedule.json", err, missing);
    if (!record) return 1;
    out << "running\t" << (record->value("running", false) ? "true" : "false") << '\n';
    for (auto it = record->begin(); it != record->end(); ++it)
        if (it.key() != "running") out << it.key() << '\t' << it.value().dump() << '\n';
    return 0;
}

} // namespace

int runNotificationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3 || args[1] != "--data" || args[2].empty() || (args[0] != "list" && args[0] != "icons")) {
        err << kUsage;
        return 2;
    }
    const std::filesystem::path data = args[2];
    return args[0] == "list" ? list(data, out, err) : icons(data, out, err);
}

} // namespace app

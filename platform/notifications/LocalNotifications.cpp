#include "platform/notifications/LocalNotifications.h"

#include "engine/log/Log.h"
#include "engine/files/FileIO.h"
#include "platform/core/MainThread.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

constexpr const char* kTag = "LocalNotifications";

long long systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

LocalNotifications::LocalNotifications(const Json& section, const std::filesystem::path& dataDir,
                                       std::function<long long()> nowUtc)
    : allowed_(profileValue(section, "permission", true)), now_(nowUtc ? std::move(nowUtc) : systemNow) {
    if (auto it = section.find("openedFrom"); it != section.end() && it->is_number_integer())
        openedFrom_ = it->get<int>();
    if (!dataDir.empty()) file_ = dataDir / "notifications.json";
    load();
}

void LocalNotifications::load() {
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
    std::optional<std::string> text = engine::readFile(file_);
    Json json = text ? Json::parse(*text, nullptr, false) : Json();
    auto list = json.is_object() ? json.find("scheduled") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        std::filesystem::path aside = file_;
        aside += ".bad";
        std::filesystem::rename(file_, aside, ec);
        engine::Log::error(kTag, file_.string() + ": not a notification schedule; set aside as " + aside.string() +
                                     ", starting with none");
        return;
    }
    for (const Json& entry : *list) {
        if (!entry.is_object() || !entry.contains("id")) {
            engine::Log::error(kTag, file_.string() + ": an entry without an id is dropped");
            continue;
        }
        scheduled_.push_back({profileValue(entry, "id", 0), profileValue<std::string>(entry, "title", ""),
                              profileValue<std::string>(entry, "text", ""),
                              profileValue<long long>(entry, "fireTimeUtc", 0)});
    }
}

void LocalNotifications::save() const {
    if (file_.empty()) return;
    Json list = Json::array();
    for (const Notification& n : scheduled_)
        list.push_back({{"id", n.id}, {"title", n.title}, {"text", n.text}, {"fireTimeUtc", n.fireTimeUtc}});
    std::string error;
    if (!engine::writeFileAtomic(file_, Json({{"scheduled", list}}).dump(2), &error))
        engine::Log::error(kTag, error + "; the schedule is kept in memory");
}

void LocalNotifications::requestPermission(std::function<void(bool)> done) {
    granted_ = allowed_;
    postToMainThread([done = std::move(done), ok = granted_] {
        if (done) done(ok);
    });
}

void LocalNotifications::schedule(const Notification& notification) {
    std::erase_if(scheduled_, [&](const Notification& n) { return n.id == notification.id; });
    scheduled_.push_back(notification);
    engine::Log::info(kTag, "notification " + std::to_string(notification.id) + " at " +
                                std::to_string(notification.fireTimeUtc) + ": " + notification.title);
    save();
}

NotificationStatus LocalNotifications::status(int id) const {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const Notification& n) { return n.id == id; });
    if (it == scheduled_.end()) return NotificationStatus::Unknown;
    return it->fireTimeUtc <= now_() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::cancel(int id) {
    if (std::erase_if(scheduled_, [&](const Notification& n) { return n.id == id; }) > 0) save();
}

void LocalNotifications::cancelAll() {
    scheduled_.clear();
    save();
}

} // namespace platform

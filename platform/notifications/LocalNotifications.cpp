/*
 * Keeps a list of notifications, mirrors it to a JSON file after a change, and derives a
 * notification's status from the clock at the moment of asking. Construction loads the schedule
 * before the opening intent, because the intent takes its fire time from the loaded entries. No
 * timer runs here: due entries reach the desktop only when showDue() is called, and a mark stored
 * with each entry keeps a restart from showing it again.
 */
#include "platform/notifications/LocalNotifications.h"
#include "engine/core/JsonText.h"

#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "platform/core/MainThread.h"
#include "platform/notifications/DesktopNotifier.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

constexpr const char* kTag = "LocalNotifications";

// Whole seconds since 1970, the unit of fireTimeUtc, so the two compare directly.
long long systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

LocalNotifications::LocalNotifications(const Json& section, const std::filesystem::path& dataDir,
                                       std::function<long long()> nowUtc, bool desktop)
    : allowed_(profileValue(section, "permission", true)), dataDir_(dataDir),
      now_(nowUtc ? std::move(nowUtc) : systemNow) {
    if (!dataDir.empty()) file_ = dataDir / kScheduleFile;
    load();
    loadIntent(section);
    if (desktop) desktop_ = std::make_unique<DesktopNotifier>();
}

// Defined here because unique_ptr needs the complete DesktopNotifier to delete it, and the header
// only declares that class.
LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::load() {
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
    std::optional<std::string> text = engine::readFile(file_);
    // A failed read becomes empty text, which does not parse, so unreadable and malformed files
    // both take the set-aside path below.
    engine::JsonText::Result<Json> read = engine::JsonText::readObject(text.value_or(""), file_.string());
    Json json = read.json.value_or(Json());
    auto list = json.is_object() ? json.find("scheduled") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        // Without the rename, the next save() would overwrite the old content.
        std::filesystem::path aside = file_;
        aside += ".bad";
        std::filesystem::rename(file_, aside, ec);
        engine::Log::error(kTag, file_.string() + ": not a notification schedule (" + (read.json ? "no \"scheduled\" list" : read.reason) +
                                     "); set aside as " + aside.string() + ", starting with none");
        return;
    }
    for (const Json& entry : *list) {
        if (!entry.is_object() || !entry.contains("id")) {
            engine::Log::error(kTag, file_.string() + ": an entry without an id is dropped");
            continue;
        }
        // A missing field costs only its default: {"id": 7} loads with empty texts and fire time
        // 0, and so counts as already due.
        scheduled_.push_back({{profileValue(entry, "id", 0), profileValue<std::string>(entry, "title", ""),
                               profileValue<std::string>(entry, "text", ""),
                               profileValue<long long>(entry, "fireTimeUtc", 0)},
                              profileValue(entry, "shown", false)});
    }
}

// The intent file outranks the profile: with "openedFrom" 3 and a file holding {"id": 7}, the
// intent is 7. A file without an integer id leaves the profile's value in force. A good file stays
// on disk until clearOpeningIntent(), so an unhandled tap survives a restart.
void LocalNotifications::loadIntent(const Json& section) {
    std::optional<int> id;
    if (auto it = section.find("openedFrom"); it != section.end() && it->is_number_integer()) id = it->get<int>();
    std::error_code ec;
    const std::filesystem::path intentFile = dataDir_.empty() ? std::filesystem::path() : dataDir_ / kIntentFile;
    if (!intentFile.empty() && std::filesystem::exists(intentFile, ec)) {
        std::optional<std::string> text = engine::readFile(intentFile);
        engine::JsonText::Result<Json> read = engine::JsonText::readObject(text.value_or(""), intentFile.string());
        Json json = read.json.value_or(Json());
        auto it = json.is_object() ? json.find("id") : json.end();
        if (it != json.end() && it->is_number_integer()) {
            id = it->get<int>();
        } else {
            engine::Log::error(kTag, intentFile.string() + ": not an opening intent (" + (read.json ? "no \"id\" number" : read.reason) +
                                         "); ignored and removed");
            std::filesystem::remove(intentFile, ec);
        }
    }
    if (!id) return;
    // Stays 0, the intent's value for an unknown time, when no scheduled entry has the id.
    long long fireTime = 0;
    for (const Entry& e : scheduled_)
        if (e.notification.id == *id) fireTime = e.notification.fireTimeUtc;
    intent_ = OpeningIntent{*id, fireTime};
    engine::Log::info(kTag, "opened from notification " + std::to_string(*id));
}

// Static, so the intent can be written before an object exists to read it. A folder that cannot be
// created surfaces as the failure of the write.
bool LocalNotifications::writeOpeningIntent(const std::filesystem::path& dataDir, int id, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    return engine::writeFileAtomic(dataDir / kIntentFile, Json({{"id", id}}).dump(), error);
}

void LocalNotifications::save() const {
    if (file_.empty()) return;
    Json list = Json::array();
    for (const Entry& e : scheduled_) {
        const Notification& n = e.notification;
        Json entry = {{"id", n.id}, {"title", n.title}, {"text", n.text}, {"fireTimeUtc", n.fireTimeUtc}};
        // Written only when true, since load() takes a missing mark as false.
        if (e.shown) entry["shown"] = true;
        list.push_back(std::move(entry));
    }
    std::string error;
    // A failed write loses nothing in this run: the next change writes the whole list again.
    if (!engine::writeFileAtomic(file_, Json({{"scheduled", list}}).dump(2), &error))
        engine::Log::error(kTag, error + "; the schedule is kept in memory");
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    channel_ = channel;
    engine::Log::info(kTag, "channel " + channel.id + " (" + channel.name + ")");
}

void LocalNotifications::requestPermission(std::function<void(bool)> done) {
    granted_ = allowed_;
    // granted_ is set before posting, so permissionGranted() already agrees when done runs. The
    // lambda carries the value and not the object, which may be gone by then.
    postToMainThread([done = std::move(done), ok = granted_] {
        if (done) done(ok);
    });
}

void LocalNotifications::schedule(const Notification& notification) {
    // Dropping the old entry also drops its shown mark, so a reused id can be shown again at its
    // new time.
    std::erase_if(scheduled_, [&](const Entry& e) { return e.notification.id == notification.id; });
    scheduled_.push_back({notification, false});
    engine::Log::info(kTag, "notification " + std::to_string(notification.id) + " at " +
                                std::to_string(notification.fireTimeUtc) + ": " + notification.title);
    save();
}

std::vector<Notification> LocalNotifications::scheduled() const {
    std::vector<Notification> list;
    for (const Entry& e : scheduled_) list.push_back(e.notification);
    return list;
}

// Entries stay listed after their time until cancelled or replaced, so Delivered means due,
// whether shown or not. For fire time 100, a clock at 99 gives Scheduled and at 100 Delivered.
NotificationStatus LocalNotifications::status(int id) const {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const Entry& e) { return e.notification.id == id; });
    if (it == scheduled_.end()) return NotificationStatus::Unknown;
    return it->notification.fireTimeUtc <= now_() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::cancel(int id) {
    // An unknown id changes nothing and costs no write.
    if (std::erase_if(scheduled_, [&](const Entry& e) { return e.notification.id == id; }) > 0) save();
}

void LocalNotifications::cancelAll() {
    scheduled_.clear();
    save();
}

void LocalNotifications::clearOpeningIntent() {
    intent_.reset();
    if (dataDir_.empty()) return;
    std::error_code ec;
    // A file left behind would bring the same intent back at the next start.
    std::filesystem::remove(dataDir_ / kIntentFile, ec);
}

void LocalNotifications::showDue() {
    // Nothing is marked without a working notifier, so a later run that has one can still show
    // these entries.
    if (!desktop_ || !desktop_->available()) return;
    bool changed = false;
    const long long now = now_();
    for (Entry& e : scheduled_) {
        if (e.shown || e.notification.fireTimeUtc > now) continue;
        // The mark does not depend on what show() answers, so each entry gets one attempt.
        e.shown = true;
        changed = true;
        desktop_->show(e.notification.title, e.notification.text);
    }
    // One write covers the whole pass, however many entries fell due.
    if (changed) save();
}

} // namespace platform

/*
 * Runs a player's part in a live event as chains of asynchronous store calls, each callback
 * starting the next step. A join goes from the store's clock through a search for an open table to
 * the player's row, then either fills and opens a new table or loads the one found. Loading
 * replaces the local mirror of people and, by the origin passed along, tells the controller what
 * to do next. Points gather in the settings first and are uploaded one batch at a time, with a
 * read of the player's row before each write. The chains share databaseKey, which a join must set
 * before rows can be read or written, and the flags joining_ and uploadInFlight_, which stay set
 * until their chain ends.
 */
#include "game/liveops/LiveEventTables.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/log/Log.h"
#include "engine/util/StringHash.h"
#include "engine/util/Utf.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/level/SingleLevel.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/liveops/LiveEventSchedule.h"
#include "game/liveops/LiveOpsController.h"
#include "game/startup/VersionController.h"
#include "platform/Services.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace game {

namespace {

using platform::FieldValue;
using platform::Fields;
using platform::Precondition;
using platform::StoredDocument;
using platform::StoreResult;
using platform::StoreStatus;
using platform::StoreTime;
using platform::WriteMode;

constexpr const char* kTag = "LiveEventTables";

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// a reference to the work would dangle by the time the wait is over.
engine::Routine waitThen(float seconds, std::function<void()> work) {
    co_await engine::WaitRealSeconds{seconds};
    work();
}

std::string statusText(StoreStatus status) { return platform::storeStatusName(status); }

// The field readers treat a missing field and one of another type alike: null here, false, 0 or
// nullopt in the others. The pointer returned points into the document, so it lasts no longer than
// the document does.
const std::string* textField(const StoredDocument& d, const char* name) {
    auto it = d.fields.find(name);
    return it == d.fields.end() ? nullptr : std::get_if<std::string>(&it->second);
}

bool boolField(const StoredDocument& d, const char* name) {
    auto it = d.fields.find(name);
    const bool* b = it == d.fields.end() ? nullptr : std::get_if<bool>(&it->second);
    return b && *b;
}

// Takes whole numbers and doubles and squeezes both into an int. A double is clamped before the
// cast, since casting one outside the 64-bit range is undefined. A stored integer 3000000000 comes
// out as 2147483647, while a stored double 3e9 comes out as 2000000000.
int intField(const StoredDocument& d, const char* name) {
    auto it = d.fields.find(name);
    if (it == d.fields.end()) return 0;
    std::int64_t v = 0;
    if (const auto* i = std::get_if<std::int64_t>(&it->second)) v = *i;
    else if (const auto* f = std::get_if<double>(&it->second)) v = static_cast<std::int64_t>(std::clamp(*f, -2e9, 2e9));
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<StoreTime> timeField(const StoredDocument& d, const char* name) {
    auto it = d.fields.find(name);
    if (it == d.fields.end()) return std::nullopt;
    if (const auto* t = std::get_if<StoreTime>(&it->second)) return *t;
    return std::nullopt;
}

engine::DateTime fromStoreTime(StoreTime t) { return engine::DateTime::fromUnixMilliseconds(t.unixMillis); }

LiveOpsController* controller() { return LiveOpsController::instance.get(); }

bool online() { return platform::services().device->networkReachable(); }

} // namespace

// Wraps a callback so that it does nothing once this object is gone. The wrapper holds a weak
// pointer to alive_, which expires with the object, so a late store reply or timer returns before
// it touches `this`. Callbacks that capture `this` and may run later have to go through here.
template <class F> auto LiveEventTables::guarded(F f) {
    return [alive = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... args) mutable {
        if (alive.expired()) return;
        f(std::forward<decltype(args)>(args)...);
    };
}

LiveEventTables::LiveEventTables(engine::Behaviour& host, LiveEventSchedule& schedule) : host_(host), schedule_(schedule) {}

LiveEventTables::~LiveEventTables() = default;

// A store set in `documents` wins over the platform's. The result may be null, so the methods that
// begin a chain test it before the first call.
platform::DocumentStore* LiveEventTables::store() {
    return documents ? documents.get() : platform::services().documents.get();
}

// Returns a reference, so the fallback is a static that outlives the call. Without a controller,
// callers read default-built settings and need no null check.
const LiveOpsField& LiveEventTables::settings() const {
    static const LiveOpsField off{};
    const LiveOpsController* c = LiveOpsController::instance.get();
    return c ? c->liveOpsSettings.first() : off;
}

// The work is guarded before it is handed to the host, because the host may outlive this object
// and still finish the wait.
void LiveEventTables::later(float seconds, std::function<void()> work) {
    host_.startRoutine(waitThen(seconds, guarded(std::move(work))));
}

// ---- names and paths

std::string LiveEventTables::eventDocumentId(const std::string& name) {
    std::string id;
    bool replaced = false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (allowed) id += c;
        else if (c == ':') id += '-';
        else {
            id += '_';
            replaced = true;
        }
    }
    // The cut comes before the hash is added, so the hash stays whole and the longest id is 100 +
    // 1 + 8 = 109 characters.
    if (id.size() > 100) {
        id.resize(100);
        replaced = true;
    }
    if (replaced || id.empty()) {
        char hash[16];
        std::snprintf(hash, sizeof hash, "%08x", engine::stringHash(name));
        id += "-" + std::string(hash);
    }
    return id;
}

std::string LiveEventTables::cleanName(const std::string& name) {
    return platform::PlayerTextRules::playerName(name).value_or(std::string());
}

std::string LiveEventTables::cleanAvatar(const std::string& link) {
    if (link == "localAvatar") return link;
    return platform::PlayerTextRules::httpsHost(link).empty() ? std::string() : link;
}

// The choice is made at the first call and kept, so that later changes of the settings do not move
// the paths between two steps of a chain. The test root is taken in the development test mode, or
// when a test version name is set and equals the current version name, ignoring case.
std::string LiveEventTables::GetRootCollectionName() {
    if (_rootCollectionNameSet) return rootCollectionName;
    rootCollectionName = "live_ops";
    const std::string testVersion = Constants::testVersionName;
    if (settings().devTestActive || (!testVersion.empty() && engine::equalsIgnoreCase(VersionController::GetCurrentVersionName(), testVersion)))
        rootCollectionName = "test_users";
    _rootCollectionNameSet = true;
    return rootCollectionName;
}

std::string LiveEventTables::tablesPath() { return GetRootCollectionName() + "/" + eventDocumentId(eventName) + "/" + tablesCollName; }

std::string LiveEventTables::playersPath() { return tablesPath() + "/" + databaseKey + "/" + playersCollName; }

std::string LiveEventTables::getNameByID(const std::string& id) const {
    for (const LeaderboardPerson& p : liveOpsLeaderboardData.listOfPeople)
        if (engine::equalsIgnoreCase(p.playfabID, id)) return p.displayName;
    return "Noname";
}

// The pointer goes into the mirror's list and is void as soon as the list is replaced or grows, so
// it must be used at once and not kept across a callback.
LeaderboardPerson* LiveEventTables::localPerson() {
    for (LeaderboardPerson& p : liveOpsLeaderboardData.listOfPeople)
        if (p.isLocalPerson) return &p;
    return nullptr;
}

std::string LiveEventTables::playerName() {
    // A reference, so the number added to the plain name "Player" is written back to Constants,
    // and later calls find the same numbered name instead of drawing a new one. The cleaned form
    // is only returned, not written back.
    std::string& name = Constants::myPlayerName;
    if (name.empty()) return "Me";
    if (name == "Player") name = "Player" + std::to_string(opponents.random.range(1000, 1000000));
    const std::string clean = cleanName(name);
    return clean.empty() ? "Me" : clean;
}

// ---- server time and gate

void LiveEventTables::CheckServerTime() {
    if (!store()) return;
    store()->serverTime(guarded([this](StoreResult<StoreTime> r) {
        if (!r.ok()) {
            engine::Log::warning(kTag, "the store's clock could not be read: " + statusText(r.status));
            return;
        }
        const std::int64_t device = Constants::ReturnCurrentDateTime().toUnixMilliseconds();
        // Positive when the device is ahead of the store. Exactly 10000 ms either way still
        // passes; 10001 does not. The device clock is read when the answer arrives, so the
        // answer's travel time counts in the offset. A failed read returns earlier and leaves both
        // the offset and the flag as they were.
        const std::int64_t offset = device - r.value.unixMillis;
        Constants::serverOffsetTimespan = offset;
        if (offset < -kMaxClockOffsetMillis || offset > kMaxClockOffsetMillis) {
            engine::Log::warning(kTag, "the device clock is " + std::to_string(offset) + " ms from the store's; the live event is off for this run");
            Constants::cheatingDetected = true;
            if (LiveOpsController* c = controller()) c->LiveOpsDisabled();
        }
    }));
}

void LiveEventTables::LiveOpsRemoteConfigLoaded() {
    liveOpsRemoteConfigLoaded = true;
    TryActivateLiveOps();
}

void LiveEventTables::LiveOpsPlayerLoggedIn() {
    liveOpsPlayerLoggedIn = true;
    TryActivateLiveOps();
}

// The two signals may come in either order: each sets its flag and calls this, and the first call
// ends at the test below because the other flag is still missing. A clock found too far off keeps
// the gate shut as well.
void LiveEventTables::TryActivateLiveOps() {
    if (!liveOpsRemoteConfigLoaded || !liveOpsPlayerLoggedIn || Constants::cheatingDetected) return;
    if (!store()) {
        engine::Log::warning(kTag, "no document store; the live event stays closed");
        return;
    }
    const LiveOpsController* c = controller();
    if (!c) return;
    // A copy, so the loop does not depend on the controller's list staying unchanged while
    // CheckLiveOps runs.
    const std::vector<LiveOpsField> entries = c->liveOpsSettings.field.liveOpsList;
    for (const LiveOpsField& entry : entries)
        if (entry.eventActive) schedule_.CheckLiveOps();
}

// ---- the event document

void LiveEventTables::SetupEventNameOnFirestore() {
    engine::SettingsStore& s = settingsStore();
    // The event name is saved only once its document is known to exist. A saved name that matches
    // therefore lets a later run enable the event below without asking the store.
    const auto ready = [this] {
        settingsStore().setString(kEventNameKey, eventName);
        settingsStore().save();
        if (LiveOpsController* c = controller()) c->LiveOpsEnabled();
    };
    if (engine::equalsIgnoreCase(s.getString(kEventNameKey, "asd"), eventName)) {
        if (LiveOpsController* c = controller()) c->LiveOpsEnabled();
        return;
    }
    if (!store()) return;
    const std::string path = GetRootCollectionName() + "/" + eventDocumentId(eventName);
    const auto retry = [this](const std::string& why) {
        engine::Log::warning(kTag, "the event document could not be made sure of (" + why + "); tried again in 60 s");
        // The retry goes back through the gate instead of repeating the read, so the flags and the
        // clock verdict are tested again after the wait.
        later(60, [this] { TryActivateLiveOps(); });
    };
    store()->get(path, guarded([this, path, ready, retry](StoreResult<std::optional<StoredDocument>> r) {
        if (!r.ok()) return retry(statusText(r.status));
        if (r.value) return ready();
        store()->set(path, {}, WriteMode::Replace, Precondition::missing(), guarded([ready, retry](StoreStatus st) {
            // Another player making it first is as good.
            if (st == StoreStatus::Ok || st == StoreStatus::ConditionFailed) ready();
            else retry(statusText(st));
        }));
    }));
}

// ---- joining

void LiveEventTables::OptedInLiveOpsEvent() {
    if (joining_) {
        engine::Log::info(kTag, "a join is already under way");
        return;
    }
    if (LiveOpsController* c = controller()) {
        c->EnableLoader();
        c->OptedInLOEvent();
    }
    schedule_.SetUpLiveOpsDateTimeVars();
    // Set before the store is tested, so that each way out from here on has a flag to release:
    // joinFailed on an error, or the end of the first load on success. Until then a second opt-in
    // is turned away above.
    joining_ = true;
    if (!store()) return joinFailed("no document store");
    // The join uses the store's clock because a table's "Created" is stamped by the store too; the
    // age compared in tryTable then does not depend on the device's clock.
    store()->serverTime(guarded([this](StoreResult<StoreTime> r) {
        if (!r.ok()) return joinFailed("the store's clock: " + statusText(r.status));
        searchTables(fromStoreTime(r.value));
    }));
}

void LiveEventTables::searchTables(engine::DateTime serverNow) {
    platform::StoreQuery open;
    open.whereEquals = std::pair<std::string, FieldValue>("Full", false);
    open.limit = kSearchLimit;
    store()->query(tablesPath(), open, guarded([this, serverNow](StoreResult<std::vector<StoredDocument>> r) {
        if (!r.ok()) return joinFailed("the open tables: " + statusText(r.status));
        tryTable(std::move(r.value), 0, serverNow);
    }));
}

// Walks the candidates one by one, calling itself with the next index, and creates a table when
// none is left. With a limit of 10 minutes, a table opened 8 minutes ago goes on to the seat count
// and one opened 12 minutes ago is passed over, as is one without "Created". A limit below 1
// accepts a table of whatever age.
void LiveEventTables::tryTable(std::vector<StoredDocument> tables, std::size_t index, engine::DateTime serverNow) {
    if (index >= tables.size()) return createTable();
    const StoredDocument& table = tables[index];
    const int limit = settings().devTestActive ? 10 : (controller() ? controller()->GetTimeLimitToEnterTableOn() : 0);
    const std::optional<StoreTime> created = timeField(table, "Created");
    bool open = limit < 1;
    if (!open && created) open = (serverNow - fromStoreTime(*created)) <= engine::TimeSpan::fromMinutes(limit);
    if (!open) return tryTable(std::move(tables), index + 1, serverNow);
    const std::string id = table.id;
    // A table is taken only with a free seat: the flag "Full" is its creator's to write.
    store()->count(tablesPath() + "/" + id + "/" + playersCollName,
                   guarded([this, tables = std::move(tables), index, serverNow, id](StoreResult<std::int64_t> r) mutable {
                       const int capacity = controller() ? controller()->GetMaxNumberOfParticipantsPerTable() : 0;
                       // A count that fails skips this table instead of ending the join. A
                       // capacity of 0 means no limit: with a capacity of 20, a count of 19 leaves
                       // a seat and 20 does not.
                       if (!r.ok() || (capacity > 0 && r.value >= capacity)) return tryTable(std::move(tables), index + 1, serverNow);
                       databaseKey = id;
                       writePlayer(false);
                   }));
}

void LiveEventTables::createTable() {
    // The document starts empty. Without "Full" set to false it does not match the search of other
    // players, so the table stays hidden until finishNewTable writes its fields.
    store()->add(tablesPath(), {}, guarded([this](StoreResult<std::string> r) {
        if (!r.ok()) return joinFailed("a new table: " + statusText(r.status));
        databaseKey = r.value;
        writePlayer(true);
    }));
}

// Writes the row at databaseKey, which the caller must have set. The sequence starts at 0, below
// the first batch's number, which is at least 1. In the development test mode the row gets a
// "Tester" name made from the player's id, while the mirror first shows the real name until a load
// replaces it.
void LiveEventTables::writePlayer(bool newTable) {
    const std::string name = playerName();
    const std::string stored = settings().devTestActive
                                   ? "Tester " + [] {
                                         char tag[16];
                                         std::snprintf(tag, sizeof tag, "%08x", engine::stringHash(Constants::GetMyID()));
                                         return std::string(tag);
                                     }()
                                   : name;
    const std::string avatar = cleanAvatar(Constants::myAvatarUrl).empty() ? "localAvatar" : cleanAvatar(Constants::myAvatarUrl);
    const SingleLevel* level = SingleLevelController::staticLevel.get();
    Constants::LiveOpsScore = level ? level->GetLiveOpsPointsForCurrentLevel(settings()) : 0;
    const int score = Constants::LiveOpsScore;
    const Fields fields{{"Name", stored},
                        {"Bot", false},
                        {"Score", std::int64_t{score}},
                        {"ScoreSeq", std::int64_t{0}},
                        {"MoneySpent", std::int64_t{0}},
                        {"Finished", false},
                        {"AvatarUrl", avatar},
                        {"TimeEntered", LiveEventSchedule::eventDateText(Constants::ReturnCurrentDateTime())}};
    const std::string path = playersPath() + "/" + Constants::GetMyID();
    store()->set(path, fields, WriteMode::Replace, Precondition::none(),
                 guarded([this, newTable, name, avatar, score](StoreStatus st) {
                     if (st != StoreStatus::Ok) return joinFailed("the player's row: " + statusText(st));
                     engine::SettingsStore& s = settingsStore();
                     // The seat goes into the settings only after the row is confirmed, so a join
                     // that fails leaves no saved key for a row that was never written.
                     s.setString(kDatabaseKey, databaseKey);
                     s.setString(kDbEndDateKey, std::to_string(schedule_.GetDBEventEndTime(Constants::LiveOpsEventStartTime, 0).toBinary()));
                     s.save();
                     LeaderboardPerson me;
                     me.displayName = name;
                     me.avatarLocation = avatar;
                     me.statValue = score;
                     me.playfabID = Constants::GetMyID();
                     me.isLocalPerson = true;
                     liveOpsLeaderboardData.listOfPeople = {me};
                     // Start of the floor that tableLoaded applies to the player's own score.
                     confirmedScore_ = score;
                     scoreUpdateTime = Constants::ReturnCurrentDateTime();
                     if (newTable) {
                         opponents.botcount = controller() ? controller()->GetNumberOfBotsPerTable() : 0;
                         opponents.botLOUser.reset();
                         addBots();
                     } else {
                         LoadUsersFromDatabase(loadUsersOrigin::LiveOpsStart);
                     }
                 }));
}

// Adds one opponent per call, and the reply starts the next, so the rows are written in sequence.
// The chain ends when botcount is no longer above zero, then opens the table. BotAdded is called
// after a failed add as well, so a failure moves the chain on instead of repeating the same
// opponent.
void LiveEventTables::addBots() {
    if (opponents.botcount <= 0) return finishNewTable(0);
    LeaderboardPerson bot = opponents.ReturnBotData();
    const Fields fields{{"Name", bot.displayName},
                        {"Bot", true},
                        {"Score", std::int64_t{bot.statValue}},
                        {"MoneySpent", std::int64_t{0}},
                        {"Finished", false},
                        {"AvatarUrl", bot.avatarLocation},
                        {"TimeEntered", LiveEventSchedule::eventDateText(Constants::ReturnCurrentDateTime())}};
    store()->add(playersPath(), fields, guarded([this, bot](StoreResult<std::string> r) mutable {
        if (r.ok()) {
            // The store's document id becomes the opponent's id, the same one that tableLoaded
            // later takes from the row.
            bot.playfabID = r.value;
            liveOpsLeaderboardData.listOfPeople.push_back(bot);
        } else {
            engine::Log::warning(kTag, "an opponent could not be added (" + statusText(r.status) + "); the table gets one fewer");
        }
        opponents.BotAdded();
        addBots();
    }));
}

// Merges the two fields that make the table findable. "Created" is stamped here and not at
// creation, so the time spent adding opponents does not use up the entry limit. Attempts 0, 1 and
// 2 make three tries; after the last the player goes on to load the table all the same.
void LiveEventTables::finishNewTable(int attempt) {
    const std::string path = tablesPath() + "/" + databaseKey;
    const Fields fields{{"Created", platform::ServerTimestamp{}}, {"Full", false}};
    store()->set(path, fields, WriteMode::Merge, Precondition::exists(), guarded([this, attempt](StoreStatus st) {
        if (st != StoreStatus::Ok) {
            if (attempt < 2) {
                engine::Log::warning(kTag, "the new table could not be opened (" + statusText(st) + "); trying again");
                return later(retryDelaySeconds, [this, attempt] { finishNewTable(attempt + 1); });
            }
            engine::Log::error(kTag, "the new table stays closed to other players: " + statusText(st));
        }
        LoadUsersFromDatabase(loadUsersOrigin::LiveOpsStart);
    }));
}

void LiveEventTables::joinFailed(const std::string& why) {
    engine::Log::warning(kTag, "joining the live event failed: " + why);
    joining_ = false;
    // With no key, readTable and uploadPending turn back at once. The settings need no undoing,
    // since the join steps that end here all come before writePlayer saves the seat.
    databaseKey.clear();
    if (LiveOpsController* c = controller()) c->JoinFailed();
}

// ---- loading

void LiveEventTables::LoadUsersFromDatabase(loadUsersOrigin origin) {
    // Gives each load its own number. If load 1 is still waiting for its reply or its retry when
    // load 2 begins, the numbers differ and load 1 is dropped, so an old answer cannot overwrite a
    // newer mirror. Retries call readTable directly and keep their number.
    ++loadSequence_;
    readTable(origin, 0);
}

void LiveEventTables::readTable(loadUsersOrigin origin, int attempt) {
    if (!store() || databaseKey.empty()) {
        engine::Log::warning(kTag, "no table to load");
        return;
    }
    const int sequence = loadSequence_;
    store()->query(playersPath(), {}, guarded([this, origin, attempt, sequence](StoreResult<std::vector<StoredDocument>> r) {
        if (sequence != loadSequence_) return; // a later load replaces this one
        if (r.ok()) return tableLoaded(origin, std::move(r.value));
        // Attempts count from 0, so the default of 5 retries allows six reads in all, with
        // retryDelaySeconds between them.
        if (attempt < maxReadRetries) {
            engine::Log::warning(kTag, "the table could not be read (" + statusText(r.status) + "); the seat is kept and it is read again");
            return later(retryDelaySeconds, [this, origin, attempt, sequence] {
                if (sequence == loadSequence_) readTable(origin, attempt + 1);
            });
        }
        engine::Log::error(kTag, "the table could not be read; the seat is kept");
        if (origin == loadUsersOrigin::LiveOpsStart) {
            // The player's row is written: the event runs on what is known of the table.
            joining_ = false;
            if (LiveOpsController* c = controller()) c->NewEventStartedSetupTimer();
        }
    }));
}

void LiveEventTables::tableLoaded(loadUsersOrigin origin, std::vector<StoredDocument> rows) {
    const int capacity = controller() ? controller()->GetMaxNumberOfParticipantsPerTable() : 0;
    if (capacity > 0 && static_cast<int>(rows.size()) >= capacity) {
        // This callback captures nothing from the object, so it needs no guard. Its result only
        // reaches the log, and the load goes on without waiting for it.
        store()->set(tablesPath() + "/" + databaseKey, {{"Full", true}}, WriteMode::Merge, Precondition::exists(), [](StoreStatus st) {
            if (st == StoreStatus::NotOwner) engine::Log::info(kTag, "a full table is marked by its creator");
            else if (st != StoreStatus::Ok) engine::Log::warning(kTag, "the table could not be marked full: " + statusText(st));
        });
    }
    const std::string myId = Constants::GetMyID();
    std::vector<LeaderboardPerson> people;
    for (const StoredDocument& d : rows) {
        LeaderboardPerson p;
        const std::string* name = textField(d, "Name");
        // Names and avatars are cleaned again on reading, because the rows were written by other
        // players' devices and this is where their text enters the mirror.
        p.displayName = name ? cleanName(*name) : std::string();
        p.statValue = intField(d, "Score");
        p.isBot = boolField(d, "Bot");
        p.finished = boolField(d, "Finished");
        const std::string* avatar = textField(d, "AvatarUrl");
        p.avatarLocation = avatar ? cleanAvatar(*avatar) : std::string();
        p.playfabID = d.id;
        p.isLocalPerson = d.id == myId;
        // A row read may be older than the player's last confirmed write. With 150 confirmed and
        // 120 in the row, the mirror keeps 150, so the player's score does not drop on a reload.
        if (p.isLocalPerson) p.statValue = std::max(p.statValue, confirmedScore_);
        people.push_back(std::move(p));
    }
    liveOpsLeaderboardData.listOfPeople = std::move(people);
    // Looked up after the new list is in place, since localPerson searches the mirror. The flag in
    // Constants is set before the controller is called below.
    const bool found = localPerson() != nullptr;
    Constants::foundPlayerinLiveOpsLeaderboard = found;
    LiveOpsController* c = controller();
    switch (origin) {
    case loadUsersOrigin::LiveOpsOldFinish:
        if (c) c->OldEventFinished();
        break;
    case loadUsersOrigin::LiveOpsCurrentFinish:
        if (found) {
            if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogLiveEventCompleted(eventName);
            if (c) c->CurrentEventFinished();
        } else {
            engine::Log::info(kTag, "the finished table does not hold the player; the seat is forgotten");
            // Reached only after a successful read, so a network failure does not cost the player
            // the saved seat.
            settingsStore().deleteKey(kDatabaseKey);
            settingsStore().save();
        }
        break;
    case loadUsersOrigin::LiveOpsStart:
        joining_ = false;
        if (c) c->NewEventStartedSetupTimer();
        break;
    case loadUsersOrigin::LiveOpsRefresh: break;
    case loadUsersOrigin::LiveOpsOldContinue:
        if (c) c->LiveOpsOldEventSetupTimer();
        break;
    }
    if (!found) return;
    // Points earned while there was no table, or while the device was offline, are sent after this
    // load. The two finishing origins are left out, so a load for a finished event starts no
    // upload.
    if (origin != loadUsersOrigin::LiveOpsCurrentFinish && origin != loadUsersOrigin::LiveOpsOldFinish && online()) uploadPending();
}

// ---- score

void LiveEventTables::UpdateScoreLiveOps(int points) {
    engine::SettingsStore& s = settingsStore();
    // Added in 64 bits so the sum cannot overflow, then clamped: 2147483640 + 20 is kept as
    // 2147483647, and 5 - 8 as 0. The total is saved before the network is tested, so points
    // earned offline survive a restart.
    const std::int64_t total = std::int64_t{s.getInt(kTempScoreKey, 0)} + points;
    s.setInt(kTempScoreKey, static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max())));
    s.save();
    if (!online()) return;
    uploadPending();
}

// Points are sent in batches, each under a sequence number of its own kept
// in the settings before its write ("liveEventScoreSequence", with its points
// in "liveEventScoreBatch"); the write stores the sequence in the row's
// "ScoreSeq" and holds only if the row is still as read. A row that already
// carries the batch's sequence took it before a restart: its points are
// lowered from the waiting ones and not sent again.
void LiveEventTables::uploadPending() {
    // One upload at a time: two at once could both send the same saved batch. Each end of the
    // chain must clear the flag, or no later points would be sent in this run.
    if (uploadInFlight_ || databaseKey.empty() || !store()) return;
    if (settingsStore().getInt(kTempScoreKey, 0) <= 0 && settingsStore().getInt(kScoreBatchKey, 0) <= 0) return;
    uploadInFlight_ = true;
    readOwnRow(0);
}

// Reads the row anew for each attempt, because sendBatch builds both the new score and the write's
// condition from it.
void LiveEventTables::readOwnRow(int attempt) {
    const std::string path = playersPath() + "/" + Constants::GetMyID();
    store()->get(path, guarded([this, path, attempt](StoreResult<std::optional<StoredDocument>> r) {
        if (!r.ok() || !r.value) {
            uploadInFlight_ = false;
            if (!r.ok()) engine::Log::warning(kTag, "points not written (" + statusText(r.status) + "); they wait for the next upload");
            else engine::Log::warning(kTag, "the player is not in the table; the points wait");
            return;
        }
        sendBatch(path, *r.value, attempt);
    }));
}

// Say 30 points wait, and the row has Score 100 and ScoreSeq 4. The batch is 30 under sequence 5,
// and the write sets 130 on condition that ScoreSeq is still 4. If the game stops before the
// reply, the next run finds batch 30 and sequence 5 saved and ScoreSeq 5 in the row, so it just
// takes 30 off the waiting points.
void LiveEventTables::sendBatch(const std::string& path, const StoredDocument& row, int attempt) {
    engine::SettingsStore& s = settingsStore();
    const int pending = std::max(0, s.getInt(kTempScoreKey, 0));
    // An unfinished batch keeps its size even when more points have come in since; those go in the
    // next one. It is capped by what waits, as a negative change may have lowered that total.
    int batch = std::min(s.getInt(kScoreBatchKey, 0), pending);
    const auto seqField = row.fields.find("ScoreSeq");
    const std::int64_t rowSequence = intField(row, "ScoreSeq");
    if (batch <= 0) {
        if (pending <= 0) {
            uploadInFlight_ = false;
            return;
        }
        // A new batch: all the points that wait, under a sequence the row has not seen.
        batch = pending;
        // Goes above both the saved number and the row's. With 0 saved and 7 in the row the batch
        // gets 8; with 4 saved and a new table's row at 0 it gets 5.
        s.setInt(kScoreSequenceKey, std::max(s.getInt(kScoreSequenceKey, 0), static_cast<int>(rowSequence)) + 1);
        s.setInt(kScoreBatchKey, batch);
        s.save();
    }
    const int sequence = s.getInt(kScoreSequenceKey, 0);
    const std::int64_t stored = intField(row, "Score");
    if (rowSequence >= sequence) return batchApplied(static_cast<int>(stored), batch);
    const int score = static_cast<int>(std::clamp<std::int64_t>(stored + batch, 0, std::numeric_limits<int>::max()));
    // The row as read: its sequence, or its score while it has none.
    const Precondition asRead = seqField != row.fields.end()      ? Precondition::fieldEquals("ScoreSeq", seqField->second)
                                : row.fields.count("Score") != 0 ? Precondition::fieldEquals("Score", row.fields.at("Score"))
                                                                 : Precondition::exists();
    store()->set(path, {{"Score", std::int64_t{score}}, {"ScoreSeq", std::int64_t{sequence}}}, WriteMode::Merge, asRead,
                 guarded([this, attempt, score, batch](StoreStatus st) {
                     if (st == StoreStatus::Ok) return batchApplied(score, batch);
                     // The row changed between read and write, so it is read again, up to three
                     // times more, with the flag still set. Batch and sequence stay in the
                     // settings, so a later upload sends the same batch under the same number.
                     if (st == StoreStatus::ConditionFailed && attempt < 3) return readOwnRow(attempt + 1);
                     uploadInFlight_ = false;
                     engine::Log::warning(kTag, "points not written (" + statusText(st) + "); they wait for the next upload");
                 }));
}

void LiveEventTables::batchApplied(int score, int points) {
    // Cleared first, because the call to uploadPending at the end would otherwise turn back at
    // once.
    uploadInFlight_ = false;
    confirmedScore_ = score;
    if (LeaderboardPerson* p = localPerson()) p->statValue = std::max(p->statValue, score);
    engine::SettingsStore& s = settingsStore();
    // Subtracts the batch rather than setting zero, since points may have come in during the
    // write: with 40 waiting and 30 sent, 10 are left and start the next batch below.
    const int left = std::max(0, s.getInt(kTempScoreKey, 0) - points);
    s.setInt(kTempScoreKey, left);
    s.setInt(kScoreBatchKey, 0);
    s.save();
    const engine::DateTime now = Constants::ReturnCurrentDateTime();
    // Asks for a reload of the table at most once per interval, 30 seconds by default, however
    // many batches are confirmed. CheckRefresh does the reload.
    if (now - scoreUpdateTime > howLongUntilRefreshLiveOps) {
        scoreUpdateTime = now;
        shouldRefreshscores = true;
    }
    if (left > 0 && online()) uploadPending();
}

void LiveEventTables::LiveOpsFinished() { LoadUsersFromDatabase(loadUsersOrigin::LiveOpsCurrentFinish); }

void LiveEventTables::RefreshLiveOpsDatabase() { LoadUsersFromDatabase(loadUsersOrigin::LiveOpsRefresh); }

void LiveEventTables::CheckRefresh() {
    if (!shouldRefreshscores) return;
    // Lowered before the load starts, so one request leads to one load.
    shouldRefreshscores = false;
    LoadUsersFromDatabase(loadUsersOrigin::LiveOpsRefresh);
}

// ---- finished mark

void LiveEventTables::SetDatabaseFinishedAfterReward() {
    // Finds the player's row through the mirror, so a table holding the player must have been
    // loaded or joined first; otherwise nothing is written.
    if (!store() || databaseKey.empty()) return;
    for (const LeaderboardPerson& p : liveOpsLeaderboardData.listOfPeople)
        if (p.isLocalPerson) {
            writeFinishedAt(playersPath() + "/" + p.playfabID, 0);
            break;
        }
}

// The path is passed along rather than rebuilt, so a retry marks the same row even if databaseKey
// has changed during the wait. Only Unavailable is tried again; other failures end here with a log
// entry. Repeating the merge is harmless, as it sets the same single field.
void LiveEventTables::writeFinishedAt(const std::string& path, int attempt) {
    store()->set(path, {{"Finished", true}}, WriteMode::Merge, Precondition::exists(), guarded([this, path, attempt](StoreStatus st) {
        if (st == StoreStatus::Ok) return;
        if (attempt < maxReadRetries && st == StoreStatus::Unavailable) {
            engine::Log::warning(kTag, "the finished mark could not be written; trying again");
            return later(retryDelaySeconds, [this, path, attempt] { writeFinishedAt(path, attempt + 1); });
        }
        engine::Log::error(kTag, "the finished mark could not be written: " + statusText(st));
    }));
}

} // namespace game

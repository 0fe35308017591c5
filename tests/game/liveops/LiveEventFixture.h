#pragma once
// A running engine on the fake clock with the economy, the live-event
// controller and the backend on a document store. The store comes from a
// maker, so a test runs on each backend in storeMakers(); a player is an
// install id with its own view of the shared store, and switchPlayer lets a
// second install join the same tables. Every backend stamps times with the
// game's fake clock; a PostgreSQL view's answers are waited for before each
// frame, so that they arrive in the frame they would on SQLite.

#include "game/economy/EconomyFixture.h"

#include "engine/util/DateTime.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "engine/core/Time.h"
#include "platform/docstore/PostgresDocumentStore.h"
#include "platform/docstore/SqliteDocumentStore.h"
#include "platform/doubles/DocumentStoreDouble.h"
#include "support/PostgresTestServer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace liveevent_test {

namespace fs = std::filesystem;
using platform::DocumentStore;
using platform::DocumentStoreDouble;
using platform::FieldValue;
using platform::StoredDocument;
using platform::StoreStatus;
using Origin = game::LiveEventTables::loadUsersOrigin;

// Opens a backend in a folder and gives views of it for one owner each.
struct StoreMaker {
    std::string name;
    std::function<std::function<std::shared_ptr<DocumentStore>(const std::string& owner)>(const fs::path& folder)> open;
    bool needsPostgres = false; // runs only with the tests' PostgreSQL server
};

// The store's time is the game's clock.
inline platform::StoreTime gameClockTime() { return platform::StoreTime{engine::Time::utcUnixMicros() / 1000}; }

inline void PrintTo(const StoreMaker& maker, std::ostream* os) { *os << maker.name; }

inline std::vector<StoreMaker> storeMakers() {
    std::vector<StoreMaker> makers;
    makers.push_back({"memory", [](const fs::path&) {
                          auto contents = std::make_shared<DocumentStoreDouble::Contents>();
                          return [contents](const std::string& owner) -> std::shared_ptr<DocumentStore> {
                              return std::make_shared<DocumentStoreDouble>(owner, contents);
                          };
                      }});
    makers.push_back({"sqlite", [](const fs::path& folder) {
                          fs::create_directories(folder);
                          const fs::path file = folder / "documents.sqlite3";
                          return [file](const std::string& owner) -> std::shared_ptr<DocumentStore> {
                              return std::make_shared<platform::SqliteDocumentStore>(file, owner, gameClockTime);
                          };
                      }});
    // A schema of the test's own, dropped once its last view is gone.
    makers.push_back({"postgres",
                      [](const fs::path&) {
                          auto schema = std::make_shared<test_support::PostgresTestSchema>(
                              test_support::postgresServer().value_or(""));
                          return [schema](const std::string& owner) -> std::shared_ptr<DocumentStore> {
                              return std::shared_ptr<DocumentStore>(
                                  new platform::PostgresDocumentStore(schema->conninfo(), owner, gameClockTime),
                                  [schema](DocumentStore* view) { delete view; });
                          };
                      },
                      true});
    return makers;
}

// Unix microseconds of a UTC time.
inline int64_t micros(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::DateTime(y, mo, d, h, mi, s, engine::DateTimeKind::Utc).toUnixMilliseconds() * 1000;
}

// Settings of a weekday event: 24 h workday and 48 h weekend lengths, tables of
// `capacity` with five opponents, open to join for an hour, rewards per place.
inline game::LiveOpsField eventSettings(int capacity = 20) {
    game::LiveOpsField f;
    f.LiveOpsName = "Spring";
    f.eventActive = true;
    f.numberToStartEvent = 0;
    f.maxNumberToStartEvent = 1000;
    f.maxParticipantsPerTable = capacity;
    f.initialNumberOfBotsPerTable = 5;
    f.scoreForSkippedLevel = 3;
    f.scoreForRepeatLevel = 7;
    f.scoreMinimum = 10;
    f.userApplicationTimeLimitInMinutes = 60;
    f.liveOpsSettings.WorkdayEventLengthDefault = 24;
    f.liveOpsSettings.WeekendEventLengthDefault = 48;
    using R = game::LiveOpsReward::ItemType;
    f.reward1stPlace = {{R::Coins, 500}, {R::Hints, 5}};
    f.reward2ndPlace = {{R::Coins, 300}};
    f.reward3rdPlace = {{R::Coins, 200}};
    f.rewardNthPlace = {{R::Coins, 50}, {R::Skips, 1}};
    f.workdayreward1stPlace = {{R::Coins, 400}};
    f.workdayreward2ndPlace = {{R::Coins, 250}};
    f.workdayreward3rdPlace = {{R::Coins, 150}};
    f.workdayrewardNthPlace = {{R::Coins, 40}, {R::Hints, 1}};
    return f;
}

class LiveEventFixture : public economy_test::EconomyFixture {
protected:
    static constexpr int kFramesPerSecond = 4;
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    void SetUp() override {
        clock.setUtcUnixMicros(micros(2026, 3, 3, 10, 0)); // a Tuesday
        economy_test::EconomyFixture::SetUp();
        engine->loop().setFixedFrameStep(kStep);
        useStore(storeMakers().front());
        addLiveEvent();
    }
    void useStore(const StoreMaker& maker) {
        views = [this, open = maker.open(tmp.path() / ("store-" + maker.name))](const std::string& owner) {
            std::shared_ptr<DocumentStore> view = open(owner);
            if (std::dynamic_pointer_cast<platform::PostgresDocumentStore>(view)) workerViews.push_back(view);
            return view;
        };
        reader = views("reader");
    }
    // Waits until every call made to a view with a worker thread has its answer posted.
    void awaitStoreAnswers() {
        for (auto it = workerViews.begin(); it != workerViews.end();) {
            if (auto view = std::dynamic_pointer_cast<platform::PostgresDocumentStore>(it->lock())) {
                EXPECT_TRUE(view->waitUntilAnswered(std::chrono::seconds(20))) << "the store did not answer";
                ++it;
            } else {
                it = workerViews.erase(it);
            }
        }
    }
    // The controller and the backend on a fresh world, seated with the current player's view.
    void addLiveEvent(game::LiveOpsField settings = eventSettings()) {
        liveOps = add<game::LiveOpsController>("LiveOps");
        liveOps->liveOpsSettings.field.liveOpsList = {settings};
        backend = add<game::FirebaseCustomController>("Backend");
        tables().documents = views(game::Constants::GetMyID());
        tables().retryDelaySeconds = 1;
        tables().opponents.random = engine::Random(39);
        game::Constants::liveOpsTimerEvent->add([this](int s, bool running, bool finished) { broadcasts.push_back({s, running, finished}); });
        frames(2);
    }
    game::LiveEventTables& tables() { return backend->liveEventTables; }
    game::LiveEventSchedule& schedule() { return backend->liveEventSchedule; }

    // Another install on this machine: a new id, no seat, its own view of the store.
    void switchPlayer(const std::string& id) {
        store().setString("MyID", id);
        for (const char* key : {"databaseKey", "DB_liveOpsEndDate", "liveEventTempScore", "liveOpsEndDate", "liveOpsStartDate"})
            store().deleteKey(key);
        tables().documents = views(id);
        tables().databaseKey.clear();
        tables().liveOpsLeaderboardData.listOfPeople.clear();
    }
    // Frames until the store is quiet (at most `seconds` of game time).
    void settle(int seconds = 3) { advance(seconds); }
    // Game time and the wall clock both move.
    void advance(double seconds) {
        const int n = static_cast<int>(seconds * kFramesPerSecond + 0.5);
        for (int i = 0; i < n; ++i) {
            awaitStoreAnswers();
            clock.advance(kStep);
            engine->frame();
        }
    }
    void optIn() {
        if (tables().eventName.empty()) tables().eventName = "Spring_D_02-03-2026_00:00_07-03-2026_00:00";
        backend->OptedInLiveOpsEvent();
        settle();
    }

    // A level list of `total` rooms whose first `completed` are completed.
    void completeLevels(int completed, int total = 20) {
        if (!order) {
            order = add<game::LevelOrder>("Order");
            order->setEnabled(false); // holds the list given here, loads none
        }
        order->finalLevels.clear();
        for (int i = 0; i < total; ++i) {
            auto level = std::make_shared<game::SingleLevel>();
            level->levelName = "Room " + std::to_string(i);
            level->levelState = i < completed ? game::SingleLevel::LevelState::Completed : game::SingleLevel::LevelState::Locked;
            order->finalLevels.push_back(level);
        }
    }

    // Reads through a view of its own, as a third party would.
    std::vector<StoredDocument> readCollection(const std::string& path) {
        std::vector<StoredDocument> out;
        bool done = false;
        reader->query(path, {}, [&](platform::StoreResult<std::vector<StoredDocument>> r) {
            EXPECT_TRUE(r.ok()) << path;
            out = std::move(r.value);
            done = true;
        });
        for (int i = 0; i < 20 && !done; ++i) {
            awaitStoreAnswers();
            frames(1);
        }
        EXPECT_TRUE(done);
        return out;
    }
    std::vector<StoredDocument> tablesOfEvent() { return readCollection(tables().tablesPath()); }
    std::vector<StoredDocument> playersOfTable() { return readCollection(tables().playersPath()); }
    std::optional<StoredDocument> myRow() {
        for (StoredDocument& d : playersOfTable())
            if (d.id == game::Constants::GetMyID()) return d;
        return std::nullopt;
    }
    static int64_t intOf(const StoredDocument& d, const std::string& field) {
        auto it = d.fields.find(field);
        return it != d.fields.end() && std::holds_alternative<int64_t>(it->second) ? std::get<int64_t>(it->second) : -1;
    }
    static bool boolOf(const StoredDocument& d, const std::string& field) {
        auto it = d.fields.find(field);
        return it != d.fields.end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
    }
    static std::string textOf(const StoredDocument& d, const std::string& field) {
        auto it = d.fields.find(field);
        return it != d.fields.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : "";
    }

    struct Broadcast {
        int seconds;
        bool running, finished;
        bool operator==(const Broadcast&) const = default;
    };
    std::function<std::shared_ptr<DocumentStore>(const std::string&)> views;
    std::shared_ptr<DocumentStore> reader; // a third party's view
    std::vector<std::weak_ptr<DocumentStore>> workerViews;
    game::LiveOpsController* liveOps = nullptr;
    game::FirebaseCustomController* backend = nullptr;
    game::LevelOrder* order = nullptr;
    std::vector<Broadcast> broadcasts;
};

} // namespace liveevent_test

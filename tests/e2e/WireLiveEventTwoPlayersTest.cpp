// Two game processes on one PostgreSQL server join one live event over the
// wire: each player, a returning player who has done the one level the last
// event set-up asked for, opens the event from the main menu's button, joins
// in the entrance dialog, plays Room A1 again for points, and each process's
// loaded table then holds the other player's points, which its leaderboard
// dialog shows on the other player's row.
//
// DESKBOUND_TEST_PG names the server (scripts/pg-server.sh starts a private
// one); the test makes a database of its own for the run with the
// administrator's connection, provisions the document store's schema in it,
// and hands it to both games through DESKBOUND_DOCUMENTS_POSTGRES.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"
#include "platform/docstore/DocumentCodec.h"
#include "support/PostgresTestServer.h"

#include <libpq-fe.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A provisioned database of its own on the test server, dropped when the
// test ends.
class ScratchDatabase {
public:
    explicit ScratchDatabase(std::string server)
        : server_(std::move(server)), admin_(test_support::postgresAdmin(server_)) {
        std::string id = platform::DocumentCodec::newId();
        id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return !std::isalnum(c); }), id.end());
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        name_ = "wire_live_event_" + id;
        made_ = run("CREATE DATABASE " + name_);
        if (!made_) return;
        PGconn* c = PQconnectdb((admin_ + " dbname=" + name_).c_str());
        error_ = PQstatus(c) == CONNECTION_OK ? test_support::provisionDocuments(c) : PQerrorMessage(c);
        PQfinish(c);
        provisioned_ = error_.empty();
    }
    ~ScratchDatabase() {
        if (made_) run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    }
    bool made() const { return made_ && provisioned_; }
    const std::string& error() const { return error_; }
    // Later keywords of a connection string win over earlier ones.
    std::string conninfo() const { return server_ + " dbname=" + name_; }

private:
    bool run(const std::string& sql) {
        PGconn* c = PQconnectdb(admin_.c_str());
        bool ok = PQstatus(c) == CONNECTION_OK;
        if (ok) {
            PGresult* r = PQexec(c, sql.c_str());
            ok = PQresultStatus(r) == PGRES_COMMAND_OK;
            if (!ok) error_ = PQresultErrorMessage(r);
            PQclear(r);
        } else {
            error_ = PQerrorMessage(c);
        }
        PQfinish(c);
        return ok;
    }
    std::string server_, admin_, name_, error_;
    bool made_ = false;
    bool provisioned_ = false;
};

// The shipped device profile with the player's own name on its game services.
std::string writeProfile(const fs::path& folder, const std::string& playerName) {
    json profile = json::parse(std::ifstream(std::string(DESKBOUND_SOURCE_DIR) + "/content/config/device-profile.json"));
    profile["gameServices"]["playerName"] = playerName;
    const fs::path file = folder / "device-profile.json";
    std::ofstream(file) << profile.dump(1);
    return file.string();
}

// One row of a leaderboard dialog as the driver reads it.
struct ShownRow {
    std::string name, points;
};

// One player: a data folder of a player past the first room's tutorial, the game on it, the driver.
struct Player {
    explicit Player(std::string who) : name(std::move(who)) {}

    std::string name; // also the name the game services sign in with
    TempDir data, config;
    std::unique_ptr<GameProcess> game;
    std::unique_ptr<driver::CorvaneTestClient> client;

    void start() {
        ASSERT_NO_FATAL_FAILURE(shop_wire::seedReturningPlayer(DESKBOUND_TOOL_EXE, data.path().string()));
        // The level count the live event asked for when it was last set up (at no level done).
        ASSERT_NO_FATAL_FAILURE(shop_wire::seed(DESKBOUND_TOOL_EXE, data.path().string(), "liveOpsNumberToStart", "1", "int"));
        std::vector<std::string> args = shop_wire::gameArgs(data.path().string());
        args.push_back("--device-profile");
        args.push_back(writeProfile(config.path(), name));
        game = std::make_unique<GameProcess>(DESKBOUND_GAME_EXE, args);
        const int port = game->waitForTestServerPort(60);
        ASSERT_GT(port, 0) << name;
        client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_TRUE(client) << name;
        ASSERT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 30000)) << name << ": the main menu did not open";
    }

    std::string pref(const std::string& key) {
        try {
            return client->GetPlayerPref(key);
        } catch (const std::exception&) {
            return {};
        }
    }

    // Waits for `ready`, polling the game every half second.
    template <class Ready> bool waitFor(Ready ready, int seconds) {
        for (int i = 0; i < seconds * 2; ++i) {
            if (ready()) return true;
            client->Wait(500);
        }
        return ready();
    }

    // The event button shows once the event is open; the entrance dialog joins.
    void join() {
        ASSERT_NO_THROW(client->WaitForObject("LiveOpsButton", 30000)) << name << ": the live-event button did not show";
        client->Wait(500);
        client->Tap("LiveOpsButton");
        ASSERT_NO_THROW(client->WaitForObject("LiveOpsJoinButton", 5000)) << name << ": the entrance dialog did not open";
        client->Wait(500);
        client->Tap("LiveOpsJoinButton");
        ASSERT_TRUE(waitFor([&] { return !pref("databaseKey").empty(); }, 30)) << name << ": no seat at a table";
        client->Wait(1000);
        // The new table's leaderboard opens over the menu; the level is played from the menu.
        client->CallMethod("TestGameAdapter", "CloseDialog", {"LiveOpsLeaderboardDialog"});
        client->Wait(500);
    }

    void replayRoomA1() {
        EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
        client->CallMethod("TestGameAdapter", "SpawnLevelByID", {"Room A1"});
        ASSERT_NO_THROW(client->WaitForObject("drawer", 20000)) << name << ": Room A1 did not start";
        ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(*client));
        ASSERT_FALSE(e2e::waitForLevelDone(*client, 5000).empty()) << name << ": no level-done dialog";
    }

    json table() { return json::parse(client->CallMethod("TestGameAdapter", "GetLiveEventTable"), nullptr, false); }

    // The points of the row `me` (this player) or of the row with `id`; -1 when absent.
    static int pointsOf(const json& rows, bool me, const std::string& id = {}) {
        if (!rows.is_array()) return -1;
        for (const json& row : rows)
            if (me ? row.value("me", false) : row.value("id", "") == id) return row.value("points", -1);
        return -1;
    }
    // The active rows of the open leaderboard dialog by their row object.
    std::map<std::string, ShownRow> shownRows() {
        const std::string board = "/LiveOpsLeaderboardDialog/";
        std::map<std::string, std::string> texts; // debug path -> shown text
        for (const auto& o : client->GetObjectTree(10).objects)
            if (o.active && o.debugPath.find(board) != std::string::npos) texts[o.debugPath] = o.displayText;
        std::map<std::string, ShownRow> rows;
        for (const auto& [path, text] : texts) {
            const std::size_t slash = path.rfind('/');
            const std::string row = path.substr(0, slash), leaf = path.substr(slash + 1);
            if (row.substr(row.rfind('/') + 1).rfind("LeaderboardRow", 0) != 0) continue;
            if (leaf == "Name" || leaf == "AltName") rows[row].name = text;
            if (leaf == "Points") rows[row].points = text;
        }
        return rows;
    }

    std::string myId() {
        const json rows = table();
        if (rows.is_array())
            for (const json& row : rows)
                if (row.value("me", false)) return row.value("id", "");
        return {};
    }
};

TEST(WireLiveEventTwoPlayers, EachPlayerSeesTheOthersPointsOnOneServer) {
    const char* server = std::getenv("DESKBOUND_TEST_PG");
    if (!server || !*server) {
        const char* ci = std::getenv("CI");
        if (ci && std::string(ci) == "true") FAIL() << "CI=true needs a PostgreSQL server in DESKBOUND_TEST_PG";
        GTEST_SKIP() << "no PostgreSQL server: set DESKBOUND_TEST_PG to a connection string (scripts/pg-server.sh)";
    }
    ScratchDatabase database(server);
    ASSERT_TRUE(database.made()) << database.error();
    ASSERT_EQ(setenv("DESKBOUND_DOCUMENTS_POSTGRES", database.conninfo().c_str(), 1), 0);

    // Anna's join makes the table; Ben's finds it.
    Player anna("Anna"), ben("Ben");
    ASSERT_NO_FATAL_FAILURE(anna.start());
    ASSERT_NO_FATAL_FAILURE(anna.join());
    ASSERT_NO_FATAL_FAILURE(ben.start());
    unsetenv("DESKBOUND_DOCUMENTS_POSTGRES");
    ASSERT_NO_FATAL_FAILURE(ben.join());
    EXPECT_EQ(anna.pref("databaseKey"), ben.pref("databaseKey")) << "both sit at one table";
    const std::string annaId = anna.myId(), benId = ben.myId();
    ASSERT_FALSE(annaId.empty());
    ASSERT_FALSE(benId.empty());
    ASSERT_NE(annaId, benId);

    // Each plays Room A1 again; the level-done dialog hands its points over and they are written.
    for (Player* p : {&anna, &ben}) {
        SCOPED_TRACE(p->name);
        ASSERT_NO_FATAL_FAILURE(p->replayRoomA1());
        ASSERT_TRUE(p->waitFor([&] { return p->pref("liveEventTempScore") == "0" && Player::pointsOf(p->table(), true) > 0; }, 20))
            << "the points were not written: " << p->table().dump();
    }
    const int annaPoints = Player::pointsOf(anna.table(), true), benPoints = Player::pointsOf(ben.table(), true);

    // Each reads the table again and finds the other's points.
    const auto seesOther = [](Player& viewer, const std::string& otherId, int points) {
        return viewer.waitFor([&] {
            viewer.client->CallMethod("TestGameAdapter", "RefreshLiveEventTable");
            viewer.client->Wait(1000);
            return Player::pointsOf(viewer.table(), false, otherId) == points;
        }, 20);
    };
    EXPECT_TRUE(seesOther(anna, benId, benPoints)) << "anna's table: " << anna.table().dump();
    EXPECT_TRUE(seesOther(ben, annaId, annaPoints)) << "ben's table: " << ben.table().dump();

    // Each opens the leaderboard and finds the other's row, name and points.
    const auto showsOther = [](Player& viewer, const Player& other, int points) {
        viewer.client->CallMethod("TestGameAdapter", "OpenDialog", {"LiveOpsLeaderboardDialog"});
        std::string seen;
        const bool shown = viewer.waitFor([&] {
            seen.clear();
            for (const auto& [row, shownRow] : viewer.shownRows()) {
                seen += "[" + shownRow.name + " " + shownRow.points + "] ";
                if (shownRow.name == other.name && shownRow.points == std::to_string(points) + " pts") return true;
            }
            return false;
        }, 10);
        EXPECT_TRUE(shown) << viewer.name << "'s leaderboard shows " << seen;
        viewer.client->CallMethod("TestGameAdapter", "CloseDialog", {"LiveOpsLeaderboardDialog"});
    };
    showsOther(anna, ben, benPoints);
    showsOther(ben, anna, annaPoints);

    for (Player* p : {&anna, &ben}) {
        p->client.reset();
        EXPECT_EQ(p->game->stop(), 0) << p->name;
    }
}

} // namespace

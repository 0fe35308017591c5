// The whole game played over the wire as a player plays it, from a fresh
// data folder: the first start, Room A1 with its tutorial, then every room of
// the play order from its walkthrough (its envelope picked up where it has
// one), each through its level-done dialog into the next, to the dialog that
// says every level is done, with the evidence counter full. No cheat, no
// skip, no room spawned: each room is the one the last one's dialog opened.
// The game runs unpaced on its fixed-step clock, each frame 1/60 s of game
// time as at 60 fps, and the driver's waits count game time; a table of each
// room's real and game seconds is printed as the rooms go by and at the end.
// It runs when DESKBOUND_WHOLE_GAME=1 is set (docs/testing.md says why):
//   DESKBOUND_WHOLE_GAME=1 build/bin/test_e2e --gtest_filter='WholeGame.*'
#include "WirePlayOrder.h"
#include "WireRoomA1Play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// A button of the dialog that says every level is done.
const std::string kAllLevelsCompleted = "AllLevelsCompletedAgainButton";

// The last room's finish as a player meets it: stored as the final level's,
// then its level-done dialog's continue pressed until the dialog that says
// every level is done shows; whether it did.
bool finishTheGame(e2e::Client& client, const std::string& lastRoom) {
    for (int i = 0; i < 240 && e2e::stateOf(client, lastRoom) != "FinalFinished"; ++i) client.Wait(e2e::kLookMs);
    EXPECT_EQ(e2e::stateOf(client, lastRoom), "FinalFinished") << "the last room's finish is not stored as the game's";
    for (int i = 0; i < 240; ++i) {
        const e2e::Showing now(client);
        if (now.has(kAllLevelsCompleted)) return true;
        if (e2e::tapStoryAway(client, now) || e2e::closeAPopUp(client, now)) continue;
        for (const std::string& id : {e2e::kLevelDoneContinue, e2e::kBattlePassContinue})
            if (now.has(id) && (id != e2e::kBattlePassContinue || !now.has(e2e::kBattlePassBlockPanel))) {
                e2e::errorCodeOf([&] { client.Tap(id); });
                break;
            }
        client.Wait(e2e::kLookMs);
    }
    return false;
}

// Where the whole game's time goes: for each room the real seconds until it
// is up with its pop-ups closed, of its steps, until its finish is stored and
// until the next room's dialog took the player on, and the game seconds
// (frames / 60) of it all. Each row is printed once its room is left, the
// table again when the test ends, passed or not.
class RoomTimes {
public:
    explicit RoomTimes(e2e::Client& client) : client_(client), frames_(e2e::framesRun(client)) {}
    ~RoomTimes() {
        std::printf("\nwhole game: seconds per room (real; game = frames / 60)\n%s", header().c_str());
        for (const std::string& row : rows_) std::printf("%s", row.c_str());
        std::printf("%-6s %6.1f %6.1f %6.1f %6.1f %7.1f %7.1f\n", "all", sums_[0], sums_[1], sums_[2], sums_[3],
                    sums_[0] + sums_[1] + sums_[2] + sums_[3], gameSeconds_);
        std::fflush(stdout);
    }
    RoomTimes(const RoomTimes&) = delete;
    RoomTimes& operator=(const RoomTimes&) = delete;

    enum Phase { Up, Steps, Stored, GoOn };
    // Ends phase `phase` of the room being played.
    void lap(Phase phase) {
        const auto now = std::chrono::steady_clock::now();
        laps_[phase] = std::chrono::duration<double>(now - start_).count();
        start_ = now;
    }
    // Ends the row of Room `room`.
    void room(const std::string& room) {
        const long long frames = e2e::framesRun(client_);
        const double game = frames >= 0 && frames_ >= 0 ? static_cast<double>(frames - frames_) / 60.0 : 0;
        frames_ = frames;
        char row[128];
        std::snprintf(row, sizeof row, "%-6s %6.1f %6.1f %6.1f %6.1f %7.1f %7.1f\n", room.c_str(), laps_[0], laps_[1],
                      laps_[2], laps_[3], laps_[0] + laps_[1] + laps_[2] + laps_[3], game);
        if (rows_.empty()) std::printf("%s", header().c_str());
        std::printf("%s", row);
        std::fflush(stdout);
        rows_.push_back(row);
        for (int i = 0; i < 4; ++i) sums_[i] += laps_[i];
        gameSeconds_ += game;
        for (double& lap : laps_) lap = 0;
    }

private:
    static std::string header() { return "room       up  steps stored  go on   total    game\n"; }

    e2e::Client& client_;
    long long frames_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double laps_[4] = {0, 0, 0, 0};
    double sums_[4] = {0, 0, 0, 0};
    double gameSeconds_ = 0;
    std::vector<std::string> rows_;
};

TEST(WholeGame, ADriverPlaysEveryRoomOfThePlayOrderFromTheFirstStartToTheLastDialog) {
    const char* asked = std::getenv("DESKBOUND_WHOLE_GAME");
    if (!asked || std::string(asked) != "1") GTEST_SKIP() << "DESKBOUND_WHOLE_GAME=1 plays the whole game";
    const std::vector<std::string> rooms = e2e::playOrder();
    ASSERT_FALSE(rooms.empty()) << "the level list is missing";
    std::vector<e2e::Walkthrough> walkthroughs;
    std::string problems;
    for (const std::string& room : rooms) {
        walkthroughs.push_back(e2e::readWalkthrough(room));
        for (const std::string& p : walkthroughs.back().problems) problems += p + "\n";
    }
    ASSERT_TRUE(problems.empty()) << "rooms of the play order that cannot be played:\n" << problems;

    // The first start, its onboarding passed, unpaced: game time moves a
    // frame step a frame as at 60 fps, the driver's waits count it.
    e2e::WireGame wire(true, e2e::Pacing::Unpaced);
    ASSERT_TRUE(wire.client) << "the test server did not start";
    e2e::Client& client = *wire.client;
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister"); // actions and waits see the game's readiness
    RoomTimes times(client);
    for (size_t i = 0; i < rooms.size(); ++i) {
        const e2e::Walkthrough& w = walkthroughs[i];
        SCOPED_TRACE("Room " + w.room);
        ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(w), 30000)) << "Room " << w.room << " did not come up; dialog buttons showing:" << e2e::dialogButtons(client);
        EXPECT_EQ(e2e::stateOf(client, w.room), "Active");
        e2e::closePopUps(client);
        times.lap(RoomTimes::Up);
        ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, w));
        times.lap(RoomTimes::Steps);
        if (i + 1 == rooms.size()) {
            EXPECT_TRUE(finishTheGame(client, w.room)) << "the last room did not open the all-levels-completed dialog";
            times.lap(RoomTimes::Stored);
            times.room(w.room);
            break;
        }
        e2e::expectStoredFinish(client, w.room);
        times.lap(RoomTimes::Stored);
        ASSERT_TRUE(e2e::goOnAfterFinish(client, e2e::goneMarkOf(w, rooms[i + 1]), e2e::firstObjectOf(walkthroughs[i + 1])))
            << "Room " << w.room << " stays after its finish; dialog buttons showing:" << e2e::dialogButtons(client);
        times.lap(RoomTimes::GoOn);
        times.room(w.room);
    }
    for (size_t i = 0; i + 1 < rooms.size(); ++i) EXPECT_EQ(e2e::stateOf(client, rooms[i]), "Completed") << "Room " << rooms[i];
    // Every room's envelope was picked up on the way: the HUD's evidence counter is full.
    std::string counter = "<none>";
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == "EvidenceCounterText") counter = o.displayText;
    EXPECT_EQ(counter, "16/16") << "the evidence counter at the end of the game";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace

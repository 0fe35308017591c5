// The whole game played over the wire as a player plays it, from a fresh
// data folder: the first start, Room A1 with its tutorial, then every room of
// the play order from its walkthrough, each through its level-done dialog
// into the next, to the dialog that says every level is done. No cheat, no
// skip, no room spawned: each room is the one the last one's dialog opened.
// The game runs unpaced on its fixed-step clock, each frame 1/60 s of game
// time as at 60 fps, and the driver's waits count game time; a table of each
// room's real and game seconds is printed as the rooms go by and at the end.
// It runs when DESKBOUND_WHOLE_GAME=1 is set (docs/testing.md says why):
//   DESKBOUND_WHOLE_GAME=1 build/bin/test_e2e --gtest_filter='WholeGame.*'
#include "RoomWalkthrough.h"
#include "WireLevelDone.h"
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

// The rooms of the play order ("A1", "A2", ...), from the shipped level list.
std::vector<std::string> playOrder() {
    std::ifstream file(e2e::kContent + "/levels/LevelList.json");
    const e2e::Json list = e2e::Json::parse(file, nullptr, false);
    std::vector<std::string> rooms;
    if (list.is_discarded() || !list.contains("levels")) return rooms;
    for (const e2e::Json& level : list.at("levels")) {
        const std::string path = level.get<std::string>(); // "Levels/Room A1"
        rooms.push_back(path.substr(path.rfind(' ') + 1));
    }
    return rooms;
}

std::set<std::string> objectsOf(const std::string& room) {
    std::set<std::string> names;
    e2e::walkthrough_detail::namesIn(e2e::walkthrough_detail::readJson(e2e::roomFolder(room) + "/InteractableAssets.json"),
                                     names);
    return names;
}

// The close buttons of the dialogs the game opens by itself at a room's
// start (live events, offers, the rating, the wheel); a player closes them.
const char* const kPopUpCloses[] = {
    "LiveOpsEntranceClose", "LiveOpsPreStartClose", "LiveOpsBackupClose", "OfferCloseButton", "CouponClose",
    "DiscountClose", "XmasClose", "KinoaDarkClose", "KinoaOneCtaDialogClose", "KinoaProgressionDialogClose",
    "KinoaRollingThreeCtaDialogClose", "KinoaRollingTwoCtaDialogClose", "KinoaThreeCtaDialogClose",
    "KinoaTwoCtaDialogClose", "RateCloseButton", "SpinCloseButton", "RemoveBannerCloseButton"};

// The test ids that show now, from one look at the object tree.
class Showing {
public:
    explicit Showing(e2e::Client& client) {
        for (const auto& o : client.GetObjectTree().objects)
            if (o.active) ids_.insert(o.id);
    }
    // Whether `id` shows: its own key or one that ends in "--<id>", as the
    // registry finds it.
    bool has(const std::string& id) const {
        if (ids_.count(id)) return true;
        const std::string dashed = "--" + id;
        return std::any_of(ids_.begin(), ids_.end(), [&](const std::string& key) {
            return key.size() > dashed.size() && key.compare(key.size() - dashed.size(), dashed.size(), dashed) == 0;
        });
    }

private:
    std::set<std::string> ids_;
};

// Closes one of them if it shows; whether it did.
bool closeAPopUp(e2e::Client& client, const Showing& now) {
    for (const char* close : kPopUpCloses)
        if (now.has(close)) {
            e2e::errorCodeOf([&] { client.Tap(close); });
            return true;
        }
    return false;
}

// The buttons of the dialogs that show, for a failure's message.
std::string dialogButtons(e2e::Client& client) {
    std::string out;
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && o.type == "Button" && o.debugPath.find("DialogCanvas/") != std::string::npos &&
            o.debugPath.find("/Track/") == std::string::npos)
            out += " " + o.id;
    return out.empty() ? " none" : out;
}

// Taps a story line away if one shows; whether one did.
bool tapStoryAway(e2e::Client& client, const Showing& now) {
    if (!now.has("StoryTapToContinue")) return false;
    e2e::tapUntilGone(client, "StoryTapToContinue", "StoryDialogText");
    return true;
}

// Each look at the object tree (a whole tree over the wire) costs more than
// the game time between looks, in the sanitized builds most of all.
constexpr int kLookMs = 250;

// Closes what opens over a room that has just come up, story lines tapped
// away, until nothing has opened for a few looks.
void closePopUps(e2e::Client& client) {
    e2e::errorCodeOf([&] { client.WaitForCondition("ready", 10000); });
    for (int quiet = 0, polls = 0; quiet < 3 && polls < 48; ++polls) {
        const Showing now(client);
        const bool closed = tapStoryAway(client, now) || closeAPopUp(client, now);
        quiet = closed ? 0 : quiet + 1;
        if (!closed) client.Wait(kLookMs);
    }
}

// An object of Room `from` that Room `to` lacks, whose going means the room
// changed: its walkthrough's first object where it can be.
std::string goneMarkOf(const e2e::Walkthrough& from, const std::string& to) {
    const std::set<std::string> next = objectsOf(to);
    const e2e::WalkthroughStep& first = from.steps.front();
    const std::string name = first.kind == e2e::WalkthroughStep::Kind::CloseUp ? first.closeUp.trigger : first.object;
    if (name.find(':') == std::string::npos && !next.count(name)) return e2e::walkthroughId(name);
    for (const std::string& own : objectsOf(from.room))
        if (!next.count(own)) return e2e::walkthroughId(own);
    return {};
}

// Goes on from a finished room as a player does until the next room is up:
// a story line that opens is tapped away, the level-done dialog's continue
// pressed once its battle-pass animation no longer blocks it. The next room
// is up once a continue was pressed, no such dialog shows, `nextMark` (the
// next room's first object) shows and `goneMark` (one the next room lacks)
// is gone.
bool goOnAfterFinish(e2e::Client& client, const std::string& goneMark, const std::string& nextMark) {
    bool pressed = false;
    auto press = [&](const std::string& id) {
        if (e2e::errorCodeOf([&] { client.Tap(id); }) == "<no error>") pressed = true;
    };
    for (int i = 0; i < 240; ++i) {
        const Showing now(client);
        const bool dialog = now.has(e2e::kLevelDoneContinue) || now.has(e2e::kBattlePassContinue) || now.has(e2e::kA1Continue);
        if (pressed && !dialog && now.has(nextMark) && (goneMark.empty() || !now.has(goneMark))) return true;
        if (tapStoryAway(client, now) || closeAPopUp(client, now)) continue;
        if (now.has(e2e::kA1Continue)) {
            press(e2e::kA1Continue);
        } else if (now.has(e2e::kLevelDoneContinue)) {
            press(e2e::kLevelDoneContinue);
        } else if (now.has(e2e::kBattlePassContinue) && !now.has(e2e::kBattlePassBlockPanel)) {
            press(e2e::kBattlePassContinue);
        }
        client.Wait(kLookMs);
    }
    return false;
}

std::string stateOf(e2e::Client& client, const std::string& room) {
    std::string state;
    e2e::errorCodeOf([&] { state = client.GetPlayerPref("LevelStateRoom" + room.substr(0, 1) + "Room " + room); });
    return state;
}

// A button of the dialog that says every level is done.
const std::string kAllLevelsCompleted = "AllLevelsCompletedAgainButton";

// The last room's finish as a player meets it: stored as the final level's,
// then its level-done dialog's continue pressed until the dialog that says
// every level is done shows; whether it did.
bool finishTheGame(e2e::Client& client, const std::string& lastRoom) {
    for (int i = 0; i < 240 && stateOf(client, lastRoom) != "FinalFinished"; ++i) client.Wait(kLookMs);
    EXPECT_EQ(stateOf(client, lastRoom), "FinalFinished") << "the last room's finish is not stored as the game's";
    for (int i = 0; i < 240; ++i) {
        const Showing now(client);
        if (now.has(kAllLevelsCompleted)) return true;
        if (tapStoryAway(client, now) || closeAPopUp(client, now)) continue;
        for (const std::string& id : {e2e::kLevelDoneContinue, e2e::kBattlePassContinue})
            if (now.has(id) && (id != e2e::kBattlePassContinue || !now.has(e2e::kBattlePassBlockPanel))) {
                e2e::errorCodeOf([&] { client.Tap(id); });
                break;
            }
        client.Wait(kLookMs);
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
    const std::vector<std::string> rooms = playOrder();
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
        ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(w), 30000)) << "Room " << w.room << " did not come up; dialog buttons showing:" << dialogButtons(client);
        EXPECT_EQ(stateOf(client, w.room), "Active");
        closePopUps(client);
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
        ASSERT_TRUE(goOnAfterFinish(client, goneMarkOf(w, rooms[i + 1]), e2e::firstObjectOf(walkthroughs[i + 1])))
            << "Room " << w.room << " stays after its finish; dialog buttons showing:" << dialogButtons(client);
        times.lap(RoomTimes::GoOn);
        times.room(w.room);
    }
    for (size_t i = 0; i + 1 < rooms.size(); ++i) EXPECT_EQ(stateOf(client, rooms[i]), "Completed") << "Room " << rooms[i];
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace

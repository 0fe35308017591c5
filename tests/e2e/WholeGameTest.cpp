// The whole game played over the wire as a player plays it, from a fresh
// data folder: the first start, Room A1 with its tutorial, then every room of
// the play order from its walkthrough, each through its level-done dialog
// into the next, to the dialog that says every level is done. No cheat, no
// skip, no room spawned: each room is the one the last one's dialog opened.
// It takes about half an hour on the optimised build, so it runs only with
// DESKBOUND_WHOLE_GAME=1 in the environment:
//   DESKBOUND_WHOLE_GAME=1 build/bin/test_e2e --gtest_filter='WholeGame.*'
#include "RoomWalkthrough.h"
#include "WireLevelDone.h"
#include "WireRoomA1Play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// Closes what opens over a room that has just come up, story lines tapped
// away, until nothing has opened for a few looks.
void closePopUps(e2e::Client& client) {
    e2e::errorCodeOf([&] { client.WaitForCondition("ready", 10000); });
    for (int quiet = 0, polls = 0; quiet < 3 && polls < 120; ++polls) {
        const Showing now(client);
        const bool closed = tapStoryAway(client, now) || closeAPopUp(client, now);
        quiet = closed ? 0 : quiet + 1;
        if (!closed) client.Wait(100);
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

// Goes on from a finished room as a player does until the room is gone: a
// story line that opens is tapped away, the level-done dialog's continue
// pressed once its battle-pass animation no longer blocks it.
bool goOnAfterFinish(e2e::Client& client, const std::string& goneMark) {
    for (int i = 0; i < 600; ++i) {
        const Showing now(client);
        if (!goneMark.empty() && !now.has(goneMark)) return true;
        if (goneMark.empty() && i > 0 && !now.has(e2e::kLevelDoneContinue) && !now.has(e2e::kBattlePassContinue) &&
            !now.has(e2e::kA1Continue))
            return true;
        if (tapStoryAway(client, now) || closeAPopUp(client, now)) continue;
        if (now.has(e2e::kA1Continue)) {
            e2e::errorCodeOf([&] { client.Tap(e2e::kA1Continue); });
        } else if (now.has(e2e::kLevelDoneContinue)) {
            e2e::errorCodeOf([&] { client.Tap(e2e::kLevelDoneContinue); });
        } else if (now.has(e2e::kBattlePassContinue) && !now.has(e2e::kBattlePassBlockPanel)) {
            e2e::errorCodeOf([&] { client.Tap(e2e::kBattlePassContinue); });
        }
        client.Wait(100);
    }
    return false;
}

std::string stateOf(e2e::Client& client, const std::string& room) {
    std::string state;
    e2e::errorCodeOf([&] { state = client.GetPlayerPref("LevelStateRoom" + room.substr(0, 1) + "Room " + room); });
    return state;
}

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

    e2e::WireGame wire; // the first start, its onboarding passed
    ASSERT_TRUE(wire.client) << "the test server did not start";
    e2e::Client& client = *wire.client;
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister"); // actions and waits see the game's readiness
    for (size_t i = 0; i < rooms.size(); ++i) {
        const e2e::Walkthrough& w = walkthroughs[i];
        SCOPED_TRACE("Room " + w.room);
        ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(w), 30000)) << "Room " << w.room << " did not come up; dialog buttons showing:" << dialogButtons(client);
        EXPECT_EQ(stateOf(client, w.room), "Active");
        closePopUps(client);
        ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, w));
        e2e::expectStoredFinish(client, w.room);
        if (i + 1 == rooms.size()) break;
        ASSERT_TRUE(goOnAfterFinish(client, goneMarkOf(w, rooms[i + 1])))
            << "Room " << w.room << " stays after its finish; dialog buttons showing:" << dialogButtons(client);
    }
    EXPECT_NO_THROW(client.WaitForObject("AllLevelsCompletedDialog", 10000))
        << "the last room did not open the all-levels-completed dialog";
    for (const std::string& room : rooms) EXPECT_EQ(stateOf(client, room), "Completed") << "Room " << room;
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace

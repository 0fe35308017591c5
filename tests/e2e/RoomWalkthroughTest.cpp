// Every room with a walkthrough, played from a fresh game to its stored finish.
//
// content/rooms/<room>/walkthrough.json holds the room's solution as data:
//
//   {
//     "steps": [
//       {"trigger": "Locker", "closeUp": "LockerLock"},
//       {"trigger": "Drawer", "closeUp": "DrawerKeypad", "player": "ScrollWheelsStepped"},
//       {"tap": "Lamp"},
//       {"tap": "Painting", "until": "Note"},
//       {"tap": "ui:ShowcaseClose", "untilGone": "ui:ShowcaseClose"},
//       {"drag": "bar:Key", "to": "KeyHole"},
//       {"waitFor": "SecretPanel"},
//       {"waitGone": "bar:Key"}
//     ]
//   }
//
// The steps are played in order. A close-up step taps its trigger (a room
// object, by name), waits for the close-up to open, plays the close-up's
// object (by its name in ZoomZoneAssets.json) and waits for the trigger's
// "<trigger>Open" mark before closing it. Its moves come from a player of
// tests/e2e/players, which works them out from the room package: the player
// named after the controller type the object carries, or the one `player`
// names where a room plays that type another way (closeUpPlayers() lists
// them). `tap`, `drag` (onto `to`), `waitFor` and `waitGone` are driver
// steps outside a close-up. A tap with `until` (or `untilGone`) is repeated
// until that object shows (or goes): a painting moved by three taps, a dialog
// that ignores taps while it opens. Each names a room object by its name, an
// item in the bar as "bar:<item>" or a HUD or dialog object by its test id as
// "ui:<test id>". The room is spawned and is up once Room A1, where the game
// starts, has gone and the first step's object shows; a walkthrough with
// "from": "firstStart" is played from the game's first start instead, its
// onboarding passed. After the last step the room's level state
// must read "Completed".
#include "RoomWalkthrough.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

class RoomWalkthrough : public ::testing::TestWithParam<std::string> {};

TEST_P(RoomWalkthrough, ADriverPlaysItFromAFreshGameToItsStoredFinish) {
    const e2e::Walkthrough walkthrough = e2e::readWalkthrough(GetParam());
    ASSERT_TRUE(walkthrough.problems.empty()) << joined(walkthrough.problems);
    e2e::playWalkthrough(walkthrough);
}

INSTANTIATE_TEST_SUITE_P(, RoomWalkthrough, ::testing::ValuesIn(e2e::roomsWithWalkthroughs()),
                         [](const ::testing::TestParamInfo<std::string>& room) { return room.param; });

// A walkthrough that cannot be played is refused before a game starts, with
// what is wrong in it.
struct BadWalkthrough {
    const char* what;
    const char* json; // a walkthrough of Room A5 (trigger Locker, close-up LockerLock)
    const char* problem;
};

void PrintTo(const BadWalkthrough& b, std::ostream* out) { *out << b.what; }

class RoomWalkthroughRefused : public ::testing::TestWithParam<BadWalkthrough> {};

TEST_P(RoomWalkthroughRefused, NamesWhatIsWrong) {
    const e2e::Walkthrough w = e2e::walkthroughFrom("A5", e2e::Json::parse(GetParam().json));
    ASSERT_FALSE(w.problems.empty()) << "the walkthrough passed the check";
    EXPECT_NE(joined(w.problems).find(GetParam().problem), std::string::npos) << joined(w.problems);
}

INSTANTIATE_TEST_SUITE_P(
    , RoomWalkthroughRefused,
    ::testing::Values(
        BadWalkthrough{"UnknownPlayer", R"({"steps": [{"trigger": "Locker", "closeUp": "LockerLock", "player": "NoSuchPlayer"}]})",
                       "Room A5: step 1: player \"NoSuchPlayer\" is not in the registry of close-up players"},
        BadWalkthrough{"PlayerOfATypeTheCloseUpLacks",
                       R"({"steps": [{"trigger": "Locker", "closeUp": "LockerLock", "player": "Room_G5_CandlesMinigame"}]})",
                       "player \"Room_G5_CandlesMinigame\" plays Room_G5_CandlesMinigame, which close-up \"LockerLock\" does not carry"},
        BadWalkthrough{"UnknownCloseUp", R"({"steps": [{"trigger": "Locker", "closeUp": "NoSuchLock"}]})",
                       "step 1: close-up \"NoSuchLock\" is not in the room's close-ups"},
        BadWalkthrough{"UnknownTrigger",
                       R"({"steps": [{"trigger": "Locker", "closeUp": "LockerLock"}, {"trigger": "NoSuchThing", "closeUp": "SinkValve"}]})",
                       "step 2: trigger \"NoSuchThing\" is not an object of the room"},
        BadWalkthrough{"CloseUpWithoutTrigger", R"({"steps": [{"closeUp": "LockerLock"}]})", "names no trigger"},
        BadWalkthrough{"UnknownStep", R"({"steps": [{"press": "Locker"}]})",
                       "step 1: a step is a \"closeUp\", \"tap\", \"drag\", \"waitFor\" or \"waitGone\""},
        BadWalkthrough{"TapUntilAndUntilGone", R"({"steps": [{"tap": "Locker", "untilGone": "Sink", "until": "Sink"}]})",
                       "step 1: unknown field \"until\""},
        BadWalkthrough{"UnknownKindOfReference", R"({"steps": [{"tap": "hud:Coins"}]})",
                       "\"hud:Coins\" is a room object's name, \"bar:<item>\" or \"ui:<test id>\""},
        BadWalkthrough{"UnknownStart", R"({"from": "menu", "steps": [{"tap": "Locker"}]})",
                       "\"from\" is \"firstStart\" or left out"},
        BadWalkthrough{"UnknownFieldOfAStep", R"({"steps": [{"tap": "Locker", "times": "2"}]})",
                       "step 1: unknown field \"times\""},
        BadWalkthrough{"DragWithoutTarget", R"({"steps": [{"drag": "Locker"}]})", "drag of \"Locker\" names no \"to\""},
        BadWalkthrough{"NoSteps", R"({"steps": []})", "\"steps\" list the room's steps"},
        BadWalkthrough{"UnknownField", R"({"room": "A5", "steps": [{"tap": "Locker"}]})", "unknown field \"room\""}),
    [](const ::testing::TestParamInfo<BadWalkthrough>& b) { return std::string(b.param.what); });

TEST(RoomWalkthroughCheck, AcceptsEveryKindOfStep) {
    const e2e::Walkthrough w = e2e::walkthroughFrom("A5", e2e::Json::parse(R"({"from": "firstStart", "steps": [
        {"waitFor": "Locker"}, {"tap": "Locker"}, {"drag": "bar:Key", "to": "Sink"},
        {"trigger": "Locker", "closeUp": "LockerLock", "player": "ScrollWheelsStepped"},
        {"tap": "Sink", "until": "SinkValve"}, {"tap": "ui:ShowcaseClose", "untilGone": "ui:ShowcaseClose"},
        {"waitGone": "bar:Key"}]})"));
    EXPECT_TRUE(w.problems.empty()) << joined(w.problems);
    EXPECT_TRUE(w.fromFirstStart);
    ASSERT_EQ(w.steps.size(), 7u);
    EXPECT_EQ(e2e::firstObjectOf(w), "locker");
    EXPECT_EQ(w.steps[2].to, "Sink");
    EXPECT_EQ(w.steps[3].closeUp.player, "ScrollWheelsStepped");
    EXPECT_EQ(w.steps[4].until, "SinkValve");
    EXPECT_FALSE(w.steps[4].untilGone);
    EXPECT_TRUE(w.steps[5].untilGone);
    EXPECT_EQ(w.steps[6].kind, e2e::WalkthroughStep::Kind::WaitGone);
}

// A reference names a room object, a bar item or a HUD object, as test ids.
TEST(RoomWalkthroughCheck, ReferencesResolveToTestIds) {
    EXPECT_EQ(e2e::walkthroughId("DrawerCloseUp"), e2e::idOf("DrawerCloseUp"));
    EXPECT_EQ(e2e::walkthroughId("bar:Key"), "game-canvas/key-clone");
    EXPECT_EQ(e2e::walkthroughId("bar:LitLantern"), "game-canvas/lit-lantern-clone");
    EXPECT_EQ(e2e::walkthroughId("ui:ShowcaseClose"), "ShowcaseClose");
    // a trigger with its place under the room's objects, which no dialog's object of its name shares
    EXPECT_EQ(e2e::roomObjectId("A1", "Drawer"), "room-a1-interactable-assets-clone--drawer");
    EXPECT_EQ(e2e::roomObjectId("M5", "Panel"), "room-m5-interactable-assets-clone--panel");
    EXPECT_EQ(e2e::roomObjectId("M5", "NoSuchObject"), "");
    EXPECT_EQ(e2e::roomObjectId("NoSuchRoom", "Panel"), "");
}

TEST(RoomWalkthroughCheck, EveryRoomsWalkthroughPassesIt) {
    EXPECT_FALSE(e2e::roomsWithWalkthroughs().empty());
    for (const std::string& room : e2e::roomsWithWalkthroughs()) {
        const e2e::Walkthrough w = e2e::readWalkthrough(room);
        EXPECT_TRUE(w.problems.empty()) << joined(w.problems);
    }
}

} // namespace

// Room A1's story over the wire from a fresh start: the onboarding is played
// through, the opening blink opens the story dialog, which types the first
// room's line, a tap ends it, the envelope is picked up, the showcase is
// dismissed and the HUD's evidence counter reads one collected item. The
// room's diary turns into the HUD's diary button, which opens it. Later
// rooms' envelopes grow the counter and the evidence board.
#include "DriverErrors.h"
#include "RoomWalkthrough.h"
#include "ScreenshotOut.h"
#include "ShopWire.h"
#include "WirePlayOrder.h"
#include "WireOnboarding.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string textOf(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == id) return o.displayText;
    return "<none>";
}

// Polls the tagged text until `done` holds for it (at most 20 s); what it read last.
template <class Done>
std::string waitForText(driver::CorvaneTestClient& client, const std::string& id, Done done) {
    std::string seen = textOf(client, id);
    for (int i = 0; i < 100 && !done(seen); ++i) {
        client.Wait(200);
        seen = textOf(client, id);
    }
    return seen;
}

TEST(WireStory, RoomA1EnvelopeIsCollectedAfterTheTypedLineAndTheCounterReadsOne) {
    e2e::WireGame wire(false);
    ASSERT_TRUE(wire.client);
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_THROW(client.WaitForObject("DodCatNext", 20000)) << "the onboarding did not start";
    ASSERT_GT(e2e::playOnboarding(client), 1) << "the onboarding is played through to the HUD";
    ASSERT_NO_THROW(client.WaitForObject("EnvelopeA1", 5000)) << "the envelope was not placed";
    ASSERT_NO_THROW(client.WaitForObject("StoryDialogText", 10000)) << "the opening did not open the story dialog";
    const std::string line = "An envelope with my name on it... Tap it to see what is inside.";
    // The tagged text is read once it is first set: part of the line, typed from its start.
    const std::string typed = waitForText(client, "StoryDialogText", [](const std::string& t) { return !t.empty(); });
    EXPECT_FALSE(typed.empty());
    EXPECT_EQ(line.rfind(typed, 0), 0u) << "the line is typed from its start: " << typed;
    EXPECT_TRUE(e2e::tapUntilGone(client, "StoryTapToContinue", "StoryDialogText")) << "the tutorial line ends with a tap";

    ASSERT_TRUE(e2e::tapUntilGone(client, "EnvelopeA1", "EnvelopeA1")) << "the envelope is not picked up";
    ASSERT_NO_THROW(client.WaitForObject("ShowcaseClose", 5000)) << "the showcase did not open";
    EXPECT_EQ(client.GetPlayerPref("StoryAssetsCollected"),
              R"({"collectedStoryAssets":[{"evidenceID":1,"assetType":3,"assetGroup":1,"lvlOrderType":2}]})");
    EXPECT_TRUE(e2e::tapUntilGone(client, "ShowcaseClose", "ShowcaseClose")) << "the showcase takes the tap once the envelope is open";
    EXPECT_EQ(waitForText(client, "EvidenceCounterText", [](const std::string& t) { return t == "1/16"; }), "1/16");
    EXPECT_NO_THROW(client.AssertNotVisible("StoryDialogText")) << "the first room's evidence opens no story";

    EXPECT_EQ(wire.stop(), 0);
}

// The diary on Room A1's floor, tapped, turns into the HUD's diary button,
// which opens the diary at its first spread.
TEST(WireStory, RoomA1DiaryTurnsIntoTheHudButtonThatOpensTheFirstSpread) {
    e2e::WireGame wire(false);
    ASSERT_TRUE(wire.client);
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(client));
    ASSERT_TRUE(e2e::tapUntilGone(client, "diary", "diary")) << "the diary is not picked up";
    ASSERT_NO_THROW(client.WaitForObject("HudDiaryButton", 5000)) << "the diary button did not show";
    client.Tap("HudDiaryButton");
    ASSERT_NO_THROW(client.WaitForObject("DiaryPageLeft", 5000)) << "the button did not open the diary";
    const auto read = [](const std::string& t) { return !t.empty(); };
    EXPECT_EQ(waitForText(client, "DiaryPageLeft", read), "1");
    EXPECT_EQ(waitForText(client, "DiaryPageRight", read), "2");
    EXPECT_TRUE(e2e::tapUntilGone(client, "DiaryClose", "DiaryPageLeft")) << "the diary stays open";

    EXPECT_EQ(wire.stop(), 0);
}

// Picks up the envelope of the room that is up, dismisses the showcase and,
// when the evidence has a story, taps its line away; the counter's text then.
std::string collectEnvelope(driver::CorvaneTestClient& client, const std::string& room, bool hasStory,
                            const std::string& expected) {
    const std::string envelope = "Envelope" + room;
    EXPECT_NO_THROW(client.WaitForObject(envelope, 20000)) << "Room " << room << "'s envelope was not placed";
    EXPECT_TRUE(e2e::tapUntilGone(client, envelope, envelope)) << "Room " << room << "'s envelope is not picked up";
    EXPECT_NO_THROW(client.WaitForObject("ShowcaseClose", 5000)) << "the showcase did not open";
    EXPECT_TRUE(e2e::tapUntilGone(client, "ShowcaseClose", "ShowcaseClose"));
    if (hasStory) {
        EXPECT_NO_THROW(client.WaitForObject("StoryDialogText", 10000)) << "Room " << room << "'s story did not follow";
        EXPECT_TRUE(e2e::tapUntilGone(client, "StoryTapToContinue", "StoryDialogText"));
    }
    return waitForText(client, "EvidenceCounterText", [&](const std::string& t) { return t == expected; });
}

// Spawns Room `room` from the room that is up (`leaving`, one of its test
// ids) and waits for the new room's first walkthrough object.
void spawnFrom(driver::CorvaneTestClient& client, const std::string& leaving, const std::string& room) {
    client.CallMethod("TestGameAdapter", "SpawnLevelByID", {"Room " + room});
    bool left = false;
    for (int i = 0; i < 200 && !left; ++i) {
        left = e2e::errorCodeOf([&] { client.AssertNotVisible(leaving); }) == "<no error>";
        if (!left) client.Wait(100);
    }
    ASSERT_TRUE(left) << "the room before Room " << room << " stays";
    const e2e::Walkthrough w = e2e::readWalkthrough(room);
    ASSERT_TRUE(w.problems.empty()) << w.problems.front();
    ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(w), 20000)) << "Room " << room << " did not load";
}

// The envelopes of Room A1 and of later rooms as the play order reaches them
// (A3; A5, whose envelope comes with the screen blocker; B5's photo for the
// recordings tab): each pick-up adds one to the HUD counter's "n/16", each
// later one tells its story, and the evidence board, opened from the
// counter, shows a tile for each piece found and none for the rest.
TEST(WireStory, EnvelopesThroughTheRoomsGrowTheCounterAndTheEvidenceBoard) {
    e2e::WireGame wire(false);
    ASSERT_TRUE(wire.client);
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_THROW(client.WaitForObject("DodCatNext", 20000)) << "the onboarding did not start";
    ASSERT_GT(e2e::playOnboarding(client), 1);
    ASSERT_NO_THROW(client.WaitForObject("StoryDialogText", 10000)) << "the opening did not open the story dialog";
    EXPECT_TRUE(e2e::tapUntilGone(client, "StoryTapToContinue", "StoryDialogText"));
    EXPECT_EQ(collectEnvelope(client, "A1", false, "1/16"), "1/16");
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");

    struct Room {
        const char* id;
        const char* counter;
    } rooms[] = {{"A3", "2/16"}, {"A5", "3/16"}, {"B5", "4/16"}};
    std::string leaving = "drawer";
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.id);
        ASSERT_NO_FATAL_FAILURE(spawnFrom(client, leaving, r.id));
        EXPECT_NO_THROW(client.AssertNotVisible("ComicNext")) << "with the story on its envelope, not a comic, ends a chapter";
        EXPECT_EQ(collectEnvelope(client, r.id, true, r.counter), r.counter);
        leaving = e2e::firstObjectOf(e2e::readWalkthrough(r.id));
    }
    const std::string record = client.GetPlayerPref("StoryAssetsCollected");
    EXPECT_NE(record.find(R"("evidenceID":10,"assetType":12,"assetGroup":2)"), std::string::npos)
        << "B5's photo is level 10's evidence in the recordings tab: " << record;

    client.Tap("EvidenceCounter");
    ASSERT_NO_THROW(client.WaitForObject("EvidenceBack", 5000)) << "the counter does not open the evidence board";
    for (const char* found : {"EvidenceTileA1", "EvidenceTileA3", "EvidenceTileA5", "EvidenceTileB5"})
        EXPECT_NO_THROW(client.WaitForObject(found, 3000)) << found << " is not on the board";
    for (const char* missing : {"EvidenceTileC5", "EvidenceTileN5"})
        EXPECT_NO_THROW(client.AssertNotVisible(missing)) << missing << " shows before its envelope was found";
    EXPECT_TRUE(e2e::tapUntilGone(client, "EvidenceBack", "EvidenceBack"));

    EXPECT_EQ(wire.stop(), 0);
}

// The alpha of the tagged object `id` as the tree reports it, -1 when it is not there.
float alphaOf(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == id && o.active) return o.alpha;
    return -1;
}

// Waits (at most 5 s) for `id` to show fully.
bool waitOpaque(driver::CorvaneTestClient& client, const std::string& id) {
    for (int i = 0; i < 50; ++i) {
        if (alphaOf(client, id) > 0.99f) return true;
        client.Wait(100);
    }
    return false;
}

// With the story mode off and the shipped remote switches (comics on:
// "noComic" false), a player who plays Room A4 from the main menu (Rooms A1
// to A3 done) and goes on from its level-done dialog into the first
// chapter's last level meets its chapter comic over the room: its two captioned panels in turn, the next
// control ending it on the last, and the room is playable after it. No
// story envelope is placed.
TEST(WireStory, WithTheStoryOffTheChaptersLastLevelPlaysItsComic) {
    TempDir data;
    for (const char* room : {"A1", "A2", "A3"})
        ASSERT_NO_FATAL_FAILURE(shop_wire::seed(DESKBOUND_TOOL_EXE, data.path(), std::string("LevelStateRoomARoom ") + room, "Completed"));
    ASSERT_NO_FATAL_FAILURE(shop_wire::seed(DESKBOUND_TOOL_EXE, data.path(), "LevelStateRoomARoom A4", "Active"));
    ASSERT_NO_FATAL_FAILURE(shop_wire::seed(DESKBOUND_TOOL_EXE, data.path(), "TutorialCompleted", "1", "int"));
    GameProcess game(DESKBOUND_GAME_EXE, e2e::wireGameArgs(e2e::Pacing::RealTime, data.path()));
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0) << "the test server did not start";
    std::unique_ptr<driver::CorvaneTestClient> connected = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_TRUE(connected);
    driver::CorvaneTestClient& client = *connected;
    ASSERT_NO_THROW(client.WaitForObject("MainMenuPlayButton", 30000)) << "the main menu did not open";
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client.Wait(1500);
    client.Tap("MainMenuPlayButton");

    const e2e::Walkthrough a4 = e2e::readWalkthrough("A4"), a5 = e2e::readWalkthrough("A5");
    ASSERT_TRUE(a4.problems.empty() && a5.problems.empty());
    ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(a4), 30000)) << "Room A4 did not come up";
    e2e::closePopUps(client);
    EXPECT_NO_THROW(client.AssertNotVisible("ComicNext")) << "a comic opened at a level that has none";
    // The story off as the remote switch turns it off, once the remote values are read.
    client.CallMethod("TestGameAdapter", "DisableStory");
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, a4));
    e2e::expectStoredFinish(client, "A4");
    ASSERT_TRUE(e2e::goOnAfterFinish(client, e2e::goneMarkOf(a4, "A5"), e2e::firstObjectOf(a5)))
        << "Room A4 stays after its finish; dialog buttons showing:" << e2e::dialogButtons(client);
    ASSERT_NO_THROW(client.WaitForObject("ComicNext", 10000)) << "no comic opened at the chapter's end";
    EXPECT_TRUE(waitOpaque(client, "Comic5Caption1")) << "the first panel does not show";
    e2e::savePicture(client, data.path(), "comic-level5.png");
    EXPECT_LT(alphaOf(client, "Comic5Caption2"), 0.01f) << "the second panel shows before its turn";
    client.Tap("ComicNext");
    EXPECT_TRUE(waitOpaque(client, "Comic5Caption2")) << "the next control does not turn to the second panel";
    EXPECT_TRUE(e2e::tapUntilGone(client, "ComicNext", "ComicNext")) << "the last panel's next control does not end it";
    EXPECT_NO_THROW(client.AssertNotVisible("EnvelopeA5")) << "with the story off no envelope is placed";
    // The room plays on after the comic: its first close-up is played.
    e2e::closePopUps(client);
    const auto closeUp = std::find_if(a5.steps.begin(), a5.steps.end(),
                                      [](const e2e::WalkthroughStep& s) { return s.kind == e2e::WalkthroughStep::Kind::CloseUp; });
    ASSERT_NE(closeUp, a5.steps.end());
    ASSERT_NO_FATAL_FAILURE(e2e::playStep(client, e2e::closeUpsOf("A5"), *closeUp));
    connected.reset();
    EXPECT_EQ(game.stop(), 0);
    std::ifstream log(std::filesystem::path(data.path()) / "logs" / "deskbound.log");
    for (std::string line; std::getline(log, line);) EXPECT_EQ(line.find("no comic with id"), std::string::npos) << line;
}

// Room A5, the first chapter's last level, finished while the diary was
// never picked up or opened: the chapter is kept all the same, the stored
// diary progress reads 2 and the diary button, once it exists, opens on it.
TEST(WireStory, FinishingTheFirstChapterBeforeTheDiaryWasOpenedIsKept) {
    e2e::WireGame wire; // its onboarding passed
    ASSERT_TRUE(wire.client);
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room A5", e2e::firstObjectOf(e2e::readWalkthrough("A5"))));
    std::string before;
    e2e::errorCodeOf([&] { before = client.GetPlayerPref("DiaryIndex"); }); // absent before a chapter
    EXPECT_NE(before, "2") << "no chapter yet";
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, e2e::readWalkthrough("A5")));
    e2e::expectStoredFinish(client, "A5");
    std::string index;
    for (int i = 0; i < 50 && index != "2"; ++i) {
        if (i > 0) client.Wait(100);
        e2e::errorCodeOf([&] { index = client.GetPlayerPref("DiaryIndex"); });
    }
    EXPECT_EQ(index, "2") << "the first chapter is lost while the diary lies unopened";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace

// Room A1's story over the wire: the story dialog types the first room's
// line, a tap ends it, the envelope is picked up, the showcase is dismissed
// and the HUD's evidence counter reads one collected item.
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string textOf(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == id) return o.displayText;
    return "<none>";
}

// Polls the tagged text until it reads `expected`; what it read last.
std::string waitForText(driver::CorvaneTestClient& client, const std::string& id, const std::string& expected) {
    std::string seen;
    for (int i = 0; i < 50 && seen != expected; ++i) {
        seen = textOf(client, id);
        if (seen != expected) client.Wait(100);
    }
    return seen;
}

TEST(WireStory, RoomA1EnvelopeIsCollectedAfterTheTypedLineAndTheCounterReadsOne) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client);
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_THROW(client.WaitForObject("EnvelopeA1", 5000)) << "the envelope was not placed";
    client.Wait(1500); // the loading panel lifts

    client.CallMethod("TestGameAdapter", "OpenDialog", {"StoryDialog"});
    ASSERT_NO_THROW(client.WaitForObject("StoryDialogText", 5000));
    EXPECT_EQ(waitForText(client, "StoryDialogText", "An envelope with my name on it... Tap it to see what is inside."),
              "An envelope with my name on it... Tap it to see what is inside.");
    client.Tap("StoryTapToContinue");
    ASSERT_NO_THROW(client.AssertNotVisible("StoryDialogText")) << "the tutorial line ends with the tap";

    client.Tap("EnvelopeA1");
    ASSERT_NO_THROW(client.WaitForObject("ShowcaseClose", 5000)) << "the showcase did not open";
    EXPECT_EQ(client.GetPlayerPref("StoryAssetsCollected"),
              R"({"collectedStoryAssets":[{"evidenceID":1,"assetType":3,"assetGroup":1,"lvlOrderType":2}]})");
    client.Wait(2000); // the envelope opens
    client.Tap("ShowcaseClose");
    EXPECT_EQ(waitForText(client, "EvidenceCounterText", "1/16"), "1/16");
    EXPECT_NO_THROW(client.AssertNotVisible("StoryDialogText")) << "the first room's evidence opens no story";

    EXPECT_EQ(wire.stop(), 0);
}

} // namespace

// Room A2's wiring, played over the test protocol: the room's openers carry
// their highlights; the solved container hands its name to the room's relay,
// whose answer closes the close-up and leaves the container inactive, so
// its highlight goes and a tap no longer opens it; the pry bar it shows
// finishes the sliding blocks through its mini-game finisher, raises the
// shelf's dust (instantiated by reference, gone after a moment), and the
// room ends.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::idOf;

const std::string kContainerHighlight = "highlight-container";
const std::string kShelfHighlight = "highlight-shelf";
const std::string kDust = "A2ShelfDust";

TEST(WireRoomA2Relays, TheSolvedContainerShutsItselfAndThePryBarFinishesTheShelf) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room A2", idOf("Container")));

    ASSERT_NO_THROW(client.WaitForObject(kContainerHighlight, 8000)) << "the container's opener shows no highlight";
    ASSERT_NO_THROW(client.WaitForObject(kShelfHighlight, 8000)) << "the shelf's opener shows no highlight";
    EXPECT_NO_THROW(client.AssertNotVisible(idOf("PryBar"))) << "the pry bar shows before the container is open";

    const e2e::Json closeUps = e2e::closeUpsOf("A2");
    const e2e::Json* tiles = e2e::findNamed(closeUps, "ContainerTiles");
    ASSERT_TRUE(tiles);
    const e2e::CloseUpPlayer* player = e2e::playerFor(*tiles);
    ASSERT_TRUE(player) << "no player for the container's tiles";
    const std::string containerOpen = idOf("ContainerOpen");
    client.Tap(idOf("Container"));
    ASSERT_NO_THROW(client.WaitForObject(e2e::kCloseButton, 4000)) << "the container's close-up did not open";
    client.Wait(600);
    player->play(client, *tiles, containerOpen);
    ASSERT_NO_THROW(client.WaitForObject(containerOpen, 5000)) << "the tiles' finish did not complete their task";

    // Nobody closes it: the relay's answer does, and the opener goes inactive.
    e2e::waitFor(client, [&] { return !e2e::shows(client, e2e::kCloseButton); }, 6000);
    ASSERT_NO_THROW(client.AssertNotVisible(e2e::kCloseButton)) << "the solved close-up stays open";
    e2e::waitFor(client, [&] { return !e2e::shows(client, kContainerHighlight); }, 3000);
    EXPECT_NO_THROW(client.AssertNotVisible(kContainerHighlight)) << "the inactive opener keeps its highlight";
    EXPECT_NO_THROW(client.AssertVisible(kShelfHighlight)) << "the shelf lost its highlight with the container";
    e2e::settle(client);
    client.Tap(idOf("Container"));
    e2e::settle(client);
    EXPECT_NO_THROW(client.AssertNotVisible(e2e::kCloseButton)) << "the inactive opener opens its close-up again";

    ASSERT_NO_THROW(client.WaitForObject(idOf("PryBar"), 3000)) << "the open container shows no pry bar";
    EXPECT_NO_THROW(client.WaitForObject("highlight-pry-bar", 8000)) << "the pry bar shows no highlight";
    EXPECT_NO_THROW(client.AssertNotVisible(idOf("ShelfOpen")));
    game::testing::Command pry = client.CreateCommand("tap", idOf("PryBar"));
    pry.postActionTimeoutMs = 1; // the dust lasts only a moment
    ASSERT_NO_THROW(client.SendAndWait(pry));
    EXPECT_NO_THROW(client.WaitForObject(kDust, 1400)) << "the pry bar raised no dust";
    ASSERT_NO_THROW(client.WaitForObject(idOf("ShelfOpen"), 4000)) << "the pry bar did not finish the sliding blocks";
    e2e::waitFor(client, [&] { return !e2e::shows(client, idOf("PryBar")); }, 3000);
    EXPECT_NO_THROW(client.AssertNotVisible(idOf("PryBar"))) << "the pry bar stays once the shelf is open";
    e2e::waitFor(client, [&] { return !e2e::shows(client, kDust); }, 4000);
    EXPECT_NO_THROW(client.AssertNotVisible(kDust)) << "the dust does not go";
    ASSERT_NO_FATAL_FAILURE(e2e::expectStoredFinish(client, "A2"));

    EXPECT_EQ(wire.stop(), 0);
}

} // namespace

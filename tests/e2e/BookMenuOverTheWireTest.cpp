// Over the wire: a returning player's book menu turns to the levels page,
// a finished room is chosen in the level list and played again.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;

TEST(BookMenuOverTheWire, TheLevelsPageReplaysAFinishedRoom) {
    TempDir data;
    // Room A1 finished, Room A2 next: the game opens on the book menu.
    shop_wire::seedReturningPlayer(kTool, data.path());

    GameProcess game(kGame, shop_wire::gameArgs(data.path()));
    std::unique_ptr<driver::CorvaneTestClient> client;
    ASSERT_NO_FATAL_FAILURE(shop_wire::openBookMenu(game, client, "BookLevelsTab"));
    EXPECT_NO_THROW(client->AssertNotVisible("drawer")) << "Room A1 is not loaded yet";
    EXPECT_NO_THROW(client->AssertNotVisible("LevelsPlayButton")) << "the levels page is not turned up";

    client->Tap("BookLevelsTab");
    ASSERT_NO_THROW(client->WaitForObject("LevelsPlayButton", 10000));
    // The level buttons are made when the page first shows; the game's
    // tagger gives them ids a moment later.
    std::string firstRoom;
    for (int attempt = 0; attempt < 20 && firstRoom.empty(); ++attempt) {
        for (const auto& o : client->GetObjectTree(10).objects)
            if (o.name == "Level 1 button" && o.active) firstRoom = o.id;
        if (firstRoom.empty()) client->Wait(500);
    }
    ASSERT_FALSE(firstRoom.empty()) << "no button for the first room";
    client->Wait(600); // the page change ends
    client->Tap("LevelsLeftArrow"); // the strip starts at the next room; glide back to the first
    client->Wait(800);

    // The tagger gives the buttons copied from one template ids of their own
    // once it has seen them: the id is read again after the glide.
    for (const auto& o : client->GetObjectTree(10).objects)
        if (o.name == "Level 1 button" && o.active) firstRoom = o.id;
    client->Tap(firstRoom); // Room A1, finished: a press on the page mesh
    client->Tap("LevelsPlayButton");
    ASSERT_NO_THROW(client->WaitForObject("drawer", 30000)) << "Room A1 did not load";
    EXPECT_NO_THROW(client->AssertNotVisible("BookLevelsTab")) << "the book gives way to the room";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Completed") << "a replay keeps the room finished";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A2"), "Active");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace

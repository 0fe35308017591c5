// The hover cursor in Room A1 over the wire: with the opening passed and
// the envelope collected, the driver moves the mouse (no button down) onto
// the drawer (a close-up trigger), the door (a drop spot) and the painting,
// straight from one to the next, where the window shows the hover cursor,
// and onto the bare wall and the HUD's home button, where it shows the
// arrow; the cursor the game reports follows. Nothing is pressed: the
// drawer's close-up stays shut.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "WireOnboarding.h"

#include "support/TempDir.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
// Right of the painting, above the lamp: the bare wall (the room's
// background, which pans and is used for nothing else), under no HUD.
const float kWallX = 1500, kWallY = 560;

class HoverCursorOverTheWire : public ::testing::Test {
protected:
    std::string call(const std::string& method, const std::string& argument = {}) {
        return argument.empty() ? client->CallMethod("TestGameAdapter", method)
                                : client->CallMethod("TestGameAdapter", method, {argument});
    }
    std::string cursor() { return call("GetCursor"); }

    test_support::TempDir data;
    GameProcess game{kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent}};
    std::unique_ptr<driver::CorvaneTestClient> client;
};

TEST_F(HoverCursorOverTheWire, TheCursorTurnsToTheHoverCursorOverWhatCanBeUsedAndBackOverTheWall) {
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_NO_THROW(client->WaitForObject("drawer", 30000)) << "Room A1 did not come up";
    ASSERT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
    ASSERT_NO_FATAL_FAILURE(e2e::collectEnvelopeA1(*client));
    EXPECT_EQ(cursor(), "arrow") << "nothing hovered yet";

    const std::string wall = std::to_string(static_cast<int>(kWallX)) + "," + std::to_string(static_cast<int>(kWallY));
    ASSERT_EQ(call("GetObjectAt", wall), "room-background") << "the wall point is on an object";

    struct Move {
        std::string target; // test id, or "" for the wall
        std::string cursor;
    };
    const Move moves[] = {
        {"drawer", "hover"}, {"", "arrow"},       {"door", "hover"}, {"painting", "hover"},
        {"drawer", "hover"}, {"home-button", "arrow"}, {"drawer", "hover"}, {"", "arrow"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.target.empty() ? "the wall" : m.target);
        if (m.target.empty())
            ASSERT_NO_THROW(client->PointerMoveAt(kWallX, kWallY));
        else
            ASSERT_NO_THROW(client->PointerMove(m.target));
        EXPECT_EQ(cursor(), m.cursor);
    }
    EXPECT_NO_THROW(client->AssertNotVisible("close-zoom-zone")) << "a move pressed the drawer";
    EXPECT_EQ(e2e::errorCodeOf([&] { client->PointerMove("no-such-object"); }), "NOT_FOUND");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace

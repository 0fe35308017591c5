#pragma once
// A game for the wire tests: started headless on the test server in a fresh
// data folder with the shipped content, the driver connected and, unless
// asked not to, the onboarding skipped; and bringing a room up on it once
// Room A1 has started.

#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireOnboarding.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// How a wire game's frames run: paced at 60 a second, or unpaced on the game
// clock of --fixed-step, the driver's waits then counting game time. Either
// way each frame is 1/60 s of the game's time.
enum class Pacing { RealTime, Unpaced };

// The game's command line for a fresh data folder `data` and the shipped content.
inline std::vector<std::string> wireGameArgs(Pacing pacing, const std::string& data) {
    std::vector<std::string> args = {"--headless"};
    if (pacing == Pacing::Unpaced)
        args.push_back("--fixed-step");
    else
        args.insert(args.end(), {"--fps", "60"});
    args.insert(args.end(), {"--test-server=0", "--data", data, "--content", std::string(DESKBOUND_SOURCE_DIR) + "/content"});
    return args;
}

// Makes the client's waits count the game's own time. Unpaced, that time
// runs as fast as the game's frames do, which a debug build on a busy
// machine can make slower than real time: each wait then gets 30 s of real
// time beyond its length before it counts as lost.
inline void waitInGameTime(driver::CorvaneTestClient& client) {
    client.setWaitsInGameTime(true);
    client.setGraceMs(30000);
}

class WireGame {
public:
    explicit WireGame(bool skipOnboarding = true, Pacing pacing = Pacing::RealTime)
        : game(DESKBOUND_GAME_EXE, wireGameArgs(pacing, data.path())) {
        if (const int port = game.waitForTestServerPort(60); port > 0)
            client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        if (client && pacing == Pacing::Unpaced) waitInGameTime(*client);
        if (client && skipOnboarding) passOnboarding(*client);
    }
    // Disconnects and stops the game; its exit code.
    int stop() {
        client.reset();
        return game.stop();
    }

    TempDir data;
    GameProcess game;
    std::unique_ptr<driver::CorvaneTestClient> client; // none when the server did not start
};

// Registers the game's adapter, spawns `level`, waits for Room A1 to go (its
// lamp, which no other room has) and for `roomObject` of the new room, and
// for the loading panel to lift.
inline void spawnRoom(driver::CorvaneTestClient& client, const std::string& level, const std::string& roomObject) {
    ASSERT_NO_THROW(client.WaitForObject("lamp", 20000)) << "Room A1 did not start";
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client.CallMethod("TestGameAdapter", "SpawnLevelByID", {level});
    bool left = false;
    for (int i = 0; i < 200 && !left; ++i) {
        left = errorCodeOf([&] { client.AssertNotVisible("lamp"); }) == "<no error>";
        if (!left) client.Wait(100);
    }
    ASSERT_TRUE(left) << "Room A1 stays after " << level << " was spawned";
    ASSERT_NO_THROW(client.WaitForObject(roomObject, 20000)) << level << " did not load";
    client.Wait(1500);
    // A shop-wide offer that a level's entry opens (from the fourth level on)
    // is closed as a player closes it.
    for (const char* close : {"CouponClose", "DiscountClose", "XmasClose"})
        for (int i = 0; i < 20 && errorCodeOf([&] { client.AssertVisible(close); }) == "<no error>"; ++i) {
            (void)errorCodeOf([&] { client.Tap(close); });
            client.Wait(250);
        }
}

} // namespace e2e

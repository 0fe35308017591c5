#pragma once
// Steps the shop's and the offers' wire tests share: a data folder of a
// returning player (Room A1 done, so the game opens on the book menu) and
// the game started on it, Room A1 finished from the main menu, the stored
// inventory, and a coin pack of 500 bought in the open shop and collected.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "WireLevelDone.h"
#include "WireRoomA1Play.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shop_wire {

inline void seed(const std::string& tool, const std::string& data, const std::string& key, const std::string& value,
                 const char* type = "string") {
    const ProcessResult r = runProcess(tool, {"settings", "set", key, value, "--type", type, "--data", data});
    ASSERT_EQ(r.exitCode, 0) << r.output;
}

inline void seedReturningPlayer(const std::string& tool, const std::string& data) {
    seed(tool, data, "LevelStateRoomARoom A1", "Completed");
    seed(tool, data, "LevelStateRoomARoom A2", "Active");
    seed(tool, data, "isDiaryButtonActive", "1", "int");
    seed(tool, data, "TutorialCompleted", "1", "int");
}

inline std::vector<std::string> gameArgs(const std::string& data) {
    return {"--headless", "--fps", "60", "--test-server=0", "--data", data, "--content", std::string(DESKBOUND_SOURCE_DIR) + "/content"};
}

// Connects to the started game and waits for the book menu (its tab
// `bookTab`) and for the loading panel to lift.
inline void openBookMenu(GameProcess& game, std::unique_ptr<driver::CorvaneTestClient>& client, const std::string& bookTab) {
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_TRUE(client);
    ASSERT_NO_THROW(client->WaitForObject(bookTab, 30000)) << "the book menu did not open";
    client->Wait(3000); // the loading panel lifts
}

// From the main menu of a player past the first room's tutorial: Room A1
// played to its level-done dialog (the battle pass's while the pass is on).
inline void finishRoomA1FromTheMainMenu(driver::CorvaneTestClient& client) {
    ASSERT_NO_THROW(client.WaitForObject("MainMenuPlayButton", 20000)) << "the main menu did not open";
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client.Wait(1500);
    client.Tap("MainMenuPlayButton");
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(client));
    ASSERT_FALSE(e2e::waitForLevelDone(client, 5000).empty()) << "Room A1 did not end in a level-done dialog";
}

// The stored inventory record; not an object when none is stored.
inline nlohmann::json inventory(driver::CorvaneTestClient& client) {
    return nlohmann::json::parse(client.GetPlayerPref("LocalUserInventory"), nullptr, false);
}

// -1 when no inventory is stored.
inline int storedCoins(driver::CorvaneTestClient& client) {
    const nlohmann::json record = inventory(client);
    return record.is_object() ? record.value("coinsBalance", -1) : -1;
}

// Buys the 500-coin pack; the success dialog shows with the coins stored.
inline void buyCoinPack(driver::CorvaneTestClient& client, int before) {
    ASSERT_NO_THROW(client.WaitForObject("ShopBuy_coins_500", 4000)) << "the shop dialog opens";
    client.Wait(300);
    client.Tap("ShopBuy_coins_500");
    ASSERT_NO_THROW(client.WaitForObject("PurchaseSuccessCollectButton", 4000)) << "the success dialog shows";
    EXPECT_EQ(storedCoins(client), before + 500);
    client.Tap("PurchaseSuccessCollectButton");
    client.Wait(500);
    client.Tap("ShopCloseButton");
}

} // namespace shop_wire

#pragma once
// Steps the shop's wire tests share: a data folder of a returning player
// (Room A1 done, so the game opens on the book menu), the stored coin
// balance, and a coin pack of 500 bought in the open shop and collected.
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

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

// -1 when no inventory is stored.
inline int storedCoins(driver::CorvaneTestClient& client) {
    nlohmann::json record = nlohmann::json::parse(client.GetPlayerPref("LocalUserInventory"), nullptr, false);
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

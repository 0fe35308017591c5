// Over the wire with the shipped device profile: a first start's inventory
// (the record's own hints and skips, the shipped remote document's coins),
// and, on the next start, the help dialog's road at a zero balance: "Get
// hints" and "Get skips" open the shop on their page, whose video card
// shows on the run's first visit, and a watched video (the local ad
// stand-in) adds the help to the balance.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ShopWire.h"
#include "WireOnboarding.h"

#include "driver/CorvaneTestClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;

std::unique_ptr<driver::CorvaneTestClient> connect(GameProcess& game) {
    const int port = game.waitForTestServerPort(60);
    if (port <= 0) return nullptr;
    return driver::CorvaneTestClient::Connect("127.0.0.1", port);
}

// The stored balance `field`; -1 while no record is stored.
int stored(driver::CorvaneTestClient& client, const char* field) {
    const nlohmann::json record = shop_wire::inventory(client);
    return record.is_object() ? record.value(field, -1) : -1;
}

bool waitFor(driver::CorvaneTestClient& client, const std::function<bool()>& met, int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 200) {
        if (met()) return true;
        client.Wait(200);
    }
    return met();
}

// From the HUD: the help dialog at a zero balance, its "get" button and the
// shop on that page; whether the page shows its video card.
bool openShopFromHelp(driver::CorvaneTestClient& client, const std::string& getButton, const std::string& videoCard) {
    client.Tap("HudHelpButton");
    EXPECT_NO_THROW(client.WaitForObject(getButton, 5000)) << "the help dialog shows no " << getButton << " at 0";
    client.Wait(300);
    client.Tap(getButton);
    const bool card = e2e::errorCodeOf([&] { client.WaitForObject(videoCard, 5000); }) == "<no error>";
    EXPECT_TRUE(e2e::shown(client, "ShopCloseButton")) << getButton << " did not open the shop";
    EXPECT_FALSE(e2e::shown(client, getButton)) << "the help dialog closed for the shop";
    return card;
}

// The road at a zero balance: the shop's video card of that page, the video
// watched; the balance grows by one. With `reopen`, a card hidden while the
// ads load the next video is looked for again on a later visit.
void getOneByVideo(driver::CorvaneTestClient& client, const std::string& getButton, const std::string& videoCard,
                   const char* field, bool reopen) {
    ASSERT_EQ(stored(client, field), 0);
    bool card = openShopFromHelp(client, getButton, videoCard);
    for (int visit = 0; !card && reopen && visit < 5; ++visit) {
        client.Tap("ShopCloseButton");
        client.Wait(2000);
        card = openShopFromHelp(client, getButton, videoCard);
    }
    ASSERT_TRUE(card) << "the shop's page shows no video card";
    client.Wait(300);
    client.Tap(videoCard);
    EXPECT_TRUE(waitFor(client, [&] { return stored(client, field) == 1; }, 15000))
        << "the watched video did not add one to " << field << " (" << stored(client, field) << ")";
    client.Wait(500);
    e2e::errorCodeOf([&] { client.Tap("ShopCloseButton"); });
}

TEST(WireHelpShopRoad, AtZeroTheHelpDialogLeadsToTheShopsVideoAndTheVideoPaysTheHelp) {
    TempDir data;
    {
        GameProcess game(kGame, shop_wire::gameArgs(data.path()));
        auto client = connect(game);
        ASSERT_TRUE(client) << "the test server did not start";
        ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));

        // A new player: the record's hints and skips, the remote document's coins.
        ASSERT_TRUE(waitFor(*client, [&] { return stored(*client, "coinsBalance") == 500; }, 10000))
            << "the remote starting inventory was not applied: " << client->GetPlayerPref("LocalUserInventory");
        EXPECT_EQ(stored(*client, "hintsBalance"), 10);
        EXPECT_EQ(stored(*client, "skipsBalance"), 1);

        // A player past the first room's tutorial who has used every hint and skip.
        client->SetPlayerPref("LocalUserInventory", R"({"coinsBalance": 500, "hintsBalance": 0, "skipsBalance": 0})");
        client->SetPlayerPrefInt("isDiaryButtonActive", 1);
        client.reset();
        ASSERT_EQ(game.stop(), 0);
    }
    GameProcess game(kGame, shop_wire::gameArgs(data.path()));
    auto client = connect(game);
    ASSERT_TRUE(client) << "the test server did not start";
    ASSERT_TRUE(waitFor(*client, [&] { return e2e::shown(*client, "HudHelpButton") || e2e::shown(*client, "MainMenuPlayButton"); },
                        30000))
        << "neither the room nor the main menu came up";
    if (e2e::shown(*client, "MainMenuPlayButton")) {
        client->Wait(1500);
        client->Tap("MainMenuPlayButton");
        ASSERT_NO_THROW(client->WaitForObject("HudHelpButton", 20000)) << "the room did not start";
    }
    e2e::errorCodeOf([&] { client->WaitForObject("StoryTapToContinue", 3000); });
    if (e2e::shown(*client, "StoryTapToContinue")) e2e::tapUntilGone(*client, "StoryTapToContinue", "StoryDialogText");
    client->Wait(1000);

    // The first shop visit of the run already has its video card.
    ASSERT_NO_FATAL_FAILURE(getOneByVideo(*client, "HelpGetHintsButton", "ShopBuy_hint_pack_video", "hintsBalance", false));
    EXPECT_EQ(stored(*client, "coinsBalance"), 500) << "a video costs no coins";
    client->Wait(1000);
    // The next video loads after the first was watched.
    ASSERT_NO_FATAL_FAILURE(getOneByVideo(*client, "HelpGetSkipsButton", "ShopBuy_skip_pack_video", "skipsBalance", true));

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace

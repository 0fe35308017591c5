// The UI shell's dialogs over the test protocol, in the shipped scenes: each
// dialog id of the table opens its dialog on the bus, shows its buttons and
// closes from its own close button (the level list's id turns the book to
// its levels page, each shop tab id opens the shop on that tab; the wheel's
// collect dialog with nothing won closes itself); the book's "More games" opens the
// promoted apps' list, which the remote "cross_promo" document replaces; a
// start from a tapped reward notification opens the reward dialog, whose
// collect grants the bundle; the main menu shows the evidence button and,
// once a coupon or discount runs, its button with the time left; the book
// turns to its settings page, which switches and stores as the full
// settings do and opens the feedback link, and turns back.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "SwitchedProfile.h"
#include "WireOnboarding.h"

#include "driver/CorvaneTestClient.h"
#include "engine/services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

// A player past the first room's tutorial on a data folder of its own
// (`prepare` may add files first), at the main menu once the loading panel
// has lifted.
struct MenuRun {
    explicit MenuRun(std::vector<std::string> extra = {}, const std::function<void(const std::string&)>& prepare = {}) {
        {
            engine::SettingsStore settings;
            EXPECT_TRUE(settings.open(data.path()));
            settings.setInt("isDiaryButtonActive", 1);
            EXPECT_TRUE(settings.save());
        }
        if (prepare) prepare(data.path());
        std::vector<std::string> args{"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent};
        args.insert(args.end(), extra.begin(), extra.end());
        game = std::make_unique<GameProcess>(kGame, args);
        const int port = game->waitForTestServerPort(60);
        EXPECT_GT(port, 0);
        if (port <= 0) return;
        client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        EXPECT_NO_THROW(client->WaitForObject("MainMenuPlayButton", 30000)) << "the game did not open on the main menu";
        client->Wait(2000); // the loading panel lifts
    }
    int stop() {
        client.reset();
        return game->stop();
    }
    TempDir data;
    std::unique_ptr<GameProcess> game;
    std::unique_ptr<driver::CorvaneTestClient> client;
};

// The display text of the tagged object `id` in the object tree (empty when absent).
std::string displayText(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == id) return o.displayText;
    return {};
}

int coins(driver::CorvaneTestClient& client) {
    const std::string stored = client.GetPlayerPref("LocalUserInventory");
    return stored.empty() ? -1 : nlohmann::json::parse(stored).value("coinsBalance", -1);
}

// Whether `id` is hidden within a few seconds.
bool becomesHidden(driver::CorvaneTestClient& client, const std::string& id) {
    for (int i = 0; i < 20; ++i) {
        if (e2e::errorCodeOf([&] { client.AssertNotVisible(id); }) == "<no error>") return true;
        client.Wait(150);
    }
    return false;
}

struct DialogCase {
    const char* id;                   // the DialogIDs name raised on the bus
    std::vector<const char*> buttons; // shown once it is open
    const char* close;                // its own close button
    std::vector<const char*> hidden = {}; // not shown while it is open
    const char* gone = nullptr;           // what the close takes away, when not the button itself
};

const std::vector<DialogCase> kDialogs = {
    {"StarterPackUnsuccessfulPurchaseDialog", {"StarterPurchaseFailedClose"}, "StarterPurchaseFailedClose"},
    {"SpecialOfferStandardUnsuccessfulPurchaseDialog", {"StandardPurchaseFailedClose"}, "StandardPurchaseFailedClose"},
    {"SpecialOfferTempUnsuccessfulPurchaseDialog", {"TempPurchaseFailedClose"}, "TempPurchaseFailedClose"},
    {"NewSpecialOfferUnsuccessfulPurchaseDialog", {"NewOfferPurchaseFailedClose"}, "NewOfferPurchaseFailedClose"},
    {"NoInternetLevelDialog", {"NoInternetLevelConnectButton", "NoInternetLevelCloseButton"}, "NoInternetLevelCloseButton"},
    {"MoreGamesDialog", {"MoreGamesEntry0", "MoreGamesEntry1", "MoreGamesEntry2", "MoreGamesClose"}, "MoreGamesClose"},
    // the book's levels page; the main tab turns back
    {"ChooseLevel", {"LevelsPlayButton", "LevelsRightArrow", "LevelsLeftArrow"}, "BookMainTab", {"BookMoreGamesButton"},
     "LevelsPlayButton"},
    // the shop, on the tab of the id
    {"CoinsShopDialog", {"ShopBuy_coins_500", "ShopTabHints", "ShopCloseButton"}, "ShopCloseButton",
     {"ShopBuy_hint_pack_3", "ShopBuy_skip_pack_1"}},
    {"HintsShopDialog", {"ShopBuy_hint_pack_3", "ShopHintsBalance", "ShopCloseButton"}, "ShopCloseButton",
     {"ShopBuy_coins_500", "ShopBuy_skip_pack_1"}},
    {"SkipsShopDialog", {"ShopBuy_skip_pack_1", "ShopSkipsBalance", "ShopCloseButton"}, "ShopCloseButton",
     {"ShopBuy_coins_500", "ShopBuy_hint_pack_3"}},
    // last: its close loads the final level again behind the menu
    {"AllLevelsCompletedDialog",
     {"AllLevelsCompletedEntry0", "AllLevelsCompletedEntry1", "AllLevelsCompletedEntry2", "AllLevelsCompletedMoreGamesButton",
      "AllLevelsCompletedAgainButton"},
     "AllLevelsCompletedAgainButton"},
};

TEST(WireShellDialogs, EachDialogIdOpensItsDialogWithItsButtonsAndClosesFromItsCloseButton) {
    MenuRun run;
    ASSERT_TRUE(run.client);
    auto& client = *run.client;
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.id);
        for (const char* b : c.buttons) EXPECT_NE(e2e::errorCodeOf([&] { client.AssertVisible(b); }), "<no error>") << b << " shows before its dialog opens";
        ASSERT_EQ(client.CallMethod("TestGameAdapter", "OpenDialog", {c.id}), "true");
        for (const char* b : c.buttons) EXPECT_NO_THROW(client.WaitForObject(b, 5000)) << b;
        for (const char* h : c.hidden) EXPECT_NO_THROW(client.AssertNotVisible(h)) << h << " shows with the dialog";
        EXPECT_TRUE(e2e::tapUntilGone(client, c.close, c.gone ? c.gone : c.close)) << "the close button does not close the dialog";
        for (const char* b : c.buttons) EXPECT_TRUE(becomesHidden(client, b)) << b << " stays after the close";
    }
    // The wheel's collect dialog with nothing won closes itself and pays nothing.
    const int before = coins(client);
    ASSERT_EQ(client.CallMethod("TestGameAdapter", "OpenDialog", {"SpinCollectRewardDialog"}), "true");
    client.Wait(1000);
    EXPECT_NO_THROW(client.AssertNotVisible("SpinCollectButton")) << "the collect dialog shows with nothing to collect";
    EXPECT_EQ(coins(client), before);
    EXPECT_EQ(run.stop(), 0);
}

TEST(WireShellDialogs, TheBookMoreGamesButtonOpensTheShippedListAndTheRemoteDocumentReplacesIt) {
    {
        MenuRun run;
        ASSERT_TRUE(run.client);
        auto& client = *run.client;
        client.Tap("BookMoreGamesButton");
        ASSERT_NO_THROW(client.WaitForObject("MoreGamesEntry2", 5000)) << "More games did not open the list";
        EXPECT_NE(displayText(client, "MoreGamesEntry0").find("Deskbound: The Attic"), std::string::npos);
        EXPECT_NE(displayText(client, "MoreGamesEntry2").find("Deskbound: Night Train"), std::string::npos);
        EXPECT_EQ(run.stop(), 0);
    }
    // A document of two entries: two rows, named as it names them, the third hidden.
    TempDir config;
    nlohmann::json entry = {{"gameNameAndroid", "Remote One"}, {"packageName", "com.deskbound.one"}, {"fileName", "attic"}};
    nlohmann::json second = entry;
    second["gameNameAndroid"] = "Remote Two";
    second["fileName"] = "lighthouse";
    const nlohmann::json document = {{"timeLimit", 12}, {"crossDatas", {entry, second}}};
    MenuRun run({"--device-profile", e2e::writeProfile(config.path(), {{"cross_promo", document}})});
    ASSERT_TRUE(run.client);
    auto& client = *run.client;
    client.Tap("BookMoreGamesButton");
    ASSERT_NO_THROW(client.WaitForObject("MoreGamesEntry1", 5000));
    EXPECT_NE(displayText(client, "MoreGamesEntry0").find("Remote One"), std::string::npos);
    EXPECT_NE(displayText(client, "MoreGamesEntry1").find("Remote Two"), std::string::npos);
    EXPECT_NO_THROW(client.AssertNotVisible("MoreGamesEntry2")) << "a row beyond the remote list shows";
    EXPECT_EQ(run.stop(), 0);
}

TEST(WireShellDialogs, AStartFromARewardNotificationOpensTheRewardDialogWhoseCollectGrantsTheBundle) {
    MenuRun run({}, [](const std::string& data) {
        std::ofstream(data + "/notification-opened.json") << R"({"id": 117, "fireTimeUtc": 1000})";
    });
    ASSERT_TRUE(run.client);
    auto& client = *run.client;
    ASSERT_NO_THROW(client.WaitForObject("RewardDialogCollect", 30000)) << "the free-coins notification opened no reward dialog";
    const int before = coins(client);
    EXPECT_TRUE(e2e::tapUntilGone(client, "RewardDialogCollect", "RewardDialogCollect"));
    client.Wait(1000);
    EXPECT_EQ(coins(client), std::max(before, 0) + 150) << "the collect did not grant the notification's 150 coins";
    EXPECT_EQ(run.stop(), 0);
}

// Whether the game's log holds `line`, waiting for it a while.
bool logShows(driver::CorvaneTestClient& client, const std::string& data, const std::string& line) {
    for (int i = 0; i < 40; ++i) {
        std::ifstream log(data + "/logs/deskbound.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        if (text.find(line) != std::string::npos) return true;
        client.Wait(250);
    }
    return false;
}

TEST(WireShellDialogs, TheBookTurnsToItsSettingsPageWhichSwitchesAndStoresOpensTheFeedbackLinkAndTurnsBack) {
    MenuRun run;
    ASSERT_TRUE(run.client);
    auto& client = *run.client;
    client.Tap("BookSettingsButton");
    ASSERT_NO_THROW(client.WaitForObject("BookSettingsSoundToggle", 5000)) << "the book's Settings did not turn to its page";
    EXPECT_TRUE(becomesHidden(client, "BookMoreGamesButton")) << "the main page stays under the settings page";
    for (const char* row : {"BookSettingsMusicToggle", "BookSettingsVibrationToggle", "BookSettingsLanguageButton",
                            "BookSettingsCreditsButton", "BookSettingsResetProgressButton", "BookSettingsSaveButton"})
        EXPECT_NO_THROW(client.AssertVisible(row)) << row;
    EXPECT_NO_THROW(client.AssertVisible("BookSettingsSoundOn"));
    EXPECT_NO_THROW(client.AssertNotVisible("BookSettingsSoundOff"));
    EXPECT_EQ(client.GetPlayerPref("SoundOn"), "sss");

    client.Tap("BookSettingsSoundToggle");
    EXPECT_NO_THROW(client.WaitForObject("BookSettingsSoundOff", 3000)) << "the sound pair does not follow the switch";
    EXPECT_NO_THROW(client.AssertNotVisible("BookSettingsSoundOn"));
    EXPECT_NE(e2e::errorCodeOf([&] { client.GetPlayerPref("SoundOn"); }), "<no error>") << "sound off keeps its stored key";

    client.Tap("BookSettingsDifficultyButton");
    ASSERT_NO_THROW(client.WaitForObject("BookSettingsEasyButton", 3000)) << "the difficulty choice did not open";
    client.Tap("BookSettingsEasyButton");
    EXPECT_TRUE(becomesHidden(client, "BookSettingsEasyButton")) << "the choice stays after Easy";
    EXPECT_EQ(client.GetPlayerPref("EasyModeOn"), "1");

    client.Tap("BookSettingsFeedbackButton");
    EXPECT_TRUE(logShows(client, run.data.path(), "https://deskbound.example/feedback")) << "the feedback link was not asked for";

    EXPECT_TRUE(e2e::tapUntilGone(client, "BookSettingsBackButton", "BookSettingsSoundToggle")) << "Back does not leave the page";
    EXPECT_NO_THROW(client.WaitForObject("BookMoreGamesButton", 5000)) << "the main page is not back";

    // Turned to again, it shows what was stored; a tab leaves it for its page.
    client.Tap("BookSettingsButton");
    ASSERT_NO_THROW(client.WaitForObject("BookSettingsSoundOff", 5000)) << "the page forgot the switch";
    EXPECT_TRUE(e2e::tapUntilGone(client, "BookShopTab", "BookSettingsSoundToggle")) << "the shop tab does not leave the page";
    EXPECT_NO_THROW(client.WaitForObject("BookShopOpenButton", 5000)) << "the shop tab did not turn to the shop page";
    EXPECT_EQ(run.stop(), 0);
}

struct RunningOfferCase {
    const char* document;  // the remote document that switches the offer on
    nlohmann::json fields; // its members beyond the shipped ones
    const char* dialogBuy; // the offer dialog's buy, which opens the shop
    const char* button, *timer, *percent; // the main menu's button, countdown and percent (or none)
    const char* otherButton;              // the form of the discount that stays hidden (or none)
};

// From the first level on: the coupon, the plain and the holiday discount.
const std::vector<RunningOfferCase> kRunningOffers = {
    {"specialOfferCoupon", {{"enabled", true}, {"activateOnLevel", 1}}, "CouponBuy", "MainMenuCouponButton", "MainMenuCouponTimer",
     nullptr, nullptr},
    {"specialOfferDiscount", {{"enabled", true}, {"activateOnLevel", 1}, {"discountPercent", 25}, {"isXmas", false}}, "DiscountBuy",
     "MainMenuDiscountButton", "MainMenuDiscountTimer", "MainMenuDiscountPercent", "MainMenuDiscountXmasButton"},
    {"specialOfferDiscount", {{"enabled", true}, {"activateOnLevel", 1}, {"discountPercent", 40}, {"isXmas", true}}, "XmasBuy",
     "MainMenuDiscountXmasButton", "MainMenuDiscountXmasTimer", "MainMenuDiscountXmasPercent", "MainMenuDiscountButton"},
};

// "HH:MM:SS" with hours of any length.
bool isCountdown(const std::string& text) {
    const size_t first = text.find(':'), second = text.rfind(':');
    if (first == std::string::npos || first == 0 || second != first + 3 || text.size() != second + 3) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != first && i != second && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

TEST(WireShellDialogs, TheMainMenuShowsARunningOffersButtonWithItsCountdownAndItsEvidenceButtonOpensTheBoard) {
    for (const RunningOfferCase& c : kRunningOffers) {
        SCOPED_TRACE(c.button);
        TempDir config;
            nlohmann::json document = {{"remoteConfigId", c.document}, {"maxActivationCount", 2}, {"duration", 86400},
                                   {"offerNorAvailableForXHours", 120}};
        document.update(c.fields);
        nlohmann::json switches = {{c.document, document}};
        // The shipped coupon runs first from its level on: off while a discount is met.
        if (std::string(c.document) != "specialOfferCoupon") switches["specialOfferCoupon"] = {{"enabled", false}};
        MenuRun run({"--device-profile", e2e::writeProfile(config.path(), switches)});
        ASSERT_TRUE(run.client);
        auto& client = *run.client;
        EXPECT_NO_THROW(client.AssertVisible("MainMenuEvidenceButton")) << "the story is on and the menu has no evidence button";
        EXPECT_NO_THROW(client.AssertNotVisible(c.button)) << "the button shows before its offer runs";

        // Room A4 tells no story, so entering it starts the offer and shows its dialog.
        client.CallMethod("TestGameAdapter", "SpawnLevelByID", {"Room A4"});
        ASSERT_NO_THROW(client.WaitForObject(c.dialogBuy, 60000)) << "the level entry showed no offer";
        ASSERT_TRUE(e2e::tapUntilGone(client, c.dialogBuy, c.dialogBuy));
        ASSERT_NO_THROW(client.WaitForObject("ShopCloseButton", 10000)) << "the offer's buy did not open the shop";
        ASSERT_TRUE(e2e::tapUntilGone(client, "ShopCloseButton", "ShopCloseButton"));
        ASSERT_NO_THROW(client.WaitForObject("home-button", 10000)) << "the game screen did not come back after the shop";
        ASSERT_TRUE(e2e::tapUntilGone(client, "home-button", "home-button")) << "the level is not left";

        ASSERT_NO_THROW(client.WaitForObject(c.button, 20000)) << "the main menu shows no button of the running offer";
        client.Wait(500);
        const std::string countdown = displayText(client, c.timer);
        EXPECT_TRUE(isCountdown(countdown)) << "countdown: " << countdown;
        EXPECT_EQ(countdown.substr(0, 3), "23:") << "a day's offer just started: " << countdown;
        if (c.percent) {
            EXPECT_EQ(displayText(client, c.percent), "-" + std::to_string(c.fields["discountPercent"].get<int>()) + "%");
        }
        if (c.otherButton) {
            EXPECT_NO_THROW(client.AssertNotVisible(c.otherButton)) << "both forms of the discount show";
        }
        client.Tap("MainMenuEvidenceButton");
        EXPECT_NO_THROW(client.WaitForObject("EvidenceBack", 5000)) << "the evidence button did not open the evidence board";
        EXPECT_EQ(run.stop(), 0);
    }
}

} // namespace

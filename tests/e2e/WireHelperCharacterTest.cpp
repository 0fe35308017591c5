// Over the wire with the shipped device profile and store: the helper's
// figure stands in Room A2; a tap opens its purchase dialog with the store's
// price and the number of levels it serves; "Help me!" buys it from the
// local store, the success dialog shows and the figure goes. The helper's
// free hint of the level is then used instead of the balance, once, and the
// next room shows no figure. DESKBOUND_SCREENSHOT_DIR, when set, receives
// the figure in its room and the purchase dialog.
#include "DriverErrors.h"
#include "ScreenshotOut.h"
#include "ShopWire.h"
#include "WireOnboarding.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kFigure = "helper-figure";

std::string shownText(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.active && o.id == id) return o.displayText;
    return "<" + id + " not shown>";
}

bool shown(driver::CorvaneTestClient& client, const std::string& id) {
    return e2e::errorCodeOf([&] { client.AssertVisible(id); }) == "<no error>";
}

// A stored setting, or "" when there is none.
std::string pref(driver::CorvaneTestClient& client, const std::string& key) {
    std::string value;
    (void)e2e::errorCodeOf([&] { value = client.GetPlayerPref(key); });
    return value;
}

int storedHints(driver::CorvaneTestClient& client) {
    const nlohmann::json record = shop_wire::inventory(client);
    return record.is_object() ? record.value("hintsBalance", -1) : -1;
}

TEST(WireHelperCharacter, TheFigureSellsTheHelperWhoseFreeHintIsUsedOnceAndTheFigureGoes) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room A2", kFigure));
    // The room's opening line, tapped away as a player does.
    if (shown(client, "StoryDialogText")) {
        ASSERT_TRUE(e2e::tapUntilGone(client, "StoryTapToContinue", "StoryDialogText")) << "the room's line stays";
    }
    e2e::savePicture(client, wire.data.path(), "helper-character.png");

    client.Tap(kFigure);
    ASSERT_NO_THROW(client.WaitForObject("QuenbyBuyButton", 5000)) << "a tap on the figure did not open its dialog";
    client.Wait(500);
    EXPECT_EQ(shownText(client, "QuenbyPrice"), "€4.99") << "the dialog shows the store's price";
    EXPECT_NE(shownText(client, "QuenbyInfo").find("20"), std::string::npos) << shownText(client, "QuenbyInfo");
    EXPECT_EQ(shownText(client, "QuenbyInfo").find("###"), std::string::npos);
    e2e::savePicture(client, wire.data.path(), "helper-purchase-dialog.png");

    client.Tap("QuenbyBuyButton");
    ASSERT_NO_THROW(client.WaitForObject("PurchaseSuccessCollectButton", 8000)) << "the store's purchase was not granted";
    EXPECT_EQ(pref(client, "QuenbyHelpPurchased"), "aaa");
    EXPECT_FALSE(shown(client, kFigure)) << "the figure stays after the purchase";
    EXPECT_FALSE(shown(client, "QuenbyBuyButton")) << "the purchase dialog stays";
    // Room A2 is the second level (index 1): it and the next 19 hold a free hint.
    EXPECT_EQ(pref(client, "QuenbyHelpAvailableOnLevel1"), "aaaa");
    EXPECT_EQ(pref(client, "QuenbyHelpAvailableOnLevel20"), "aaaa");
    EXPECT_EQ(pref(client, "QuenbyHelpAvailableOnLevel21"), "");
    client.Tap("PurchaseSuccessCollectButton");
    ASSERT_TRUE(e2e::walkthrough_detail::waitGone(client, "PurchaseSuccessCollectButton", 5000));

    // The level's free hint: the hint button shows whatever the balance, and is paid by the helper.
    const int hints = storedHints(client);
    client.Tap("HudHelpButton");
    ASSERT_NO_THROW(client.WaitForObject("HelpHintButton", 5000)) << "the help dialog offers no hint with the helper";
    client.Wait(300);
    client.Tap("HelpHintButton");
    std::string target;
    for (int i = 0; i < 60 && target.empty(); ++i) {
        target = client.CallMethod("TestGameAdapter", "GetHintTarget");
        if (target.empty()) client.Wait(100);
    }
    EXPECT_FALSE(target.empty()) << "the helper's hint showed nothing";
    EXPECT_EQ(pref(client, "QuenbyHelpAvailableOnLevel1"), "") << "the level's free hint is not used up";
    EXPECT_EQ(storedHints(client), hints) << "the helper's hint was paid from the balance";
    EXPECT_EQ(pref(client, "QuenbyHelpAvailableOnLevel2"), "aaaa");

    // Every later room starts without the figure.
    client.CallMethod("TestGameAdapter", "SpawnLevelByID", {"Room A3"});
    client.Wait(4000);
    EXPECT_FALSE(shown(client, kFigure)) << "Room A3 shows the figure of a bought helper";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace

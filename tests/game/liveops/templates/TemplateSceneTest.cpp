// The shipped template dialogs in the start scene, filled from the live-ops
// service's messages: the one-box dialog with its texts, rewards, buttons
// and countdown, the three-box dialog with boxes laid out by their size,
// a purchase from it, and the rolling boxes unlocking one after another. With DESKBOUND_WRITE_UI_SCREENSHOTS=1 it writes
// docs/screenshots/live-ops-one-cta.png and live-ops-three-cta.png.
#include "support/LevelTestUtil.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/templates/KinoaManager.h"
#include "game/liveops/templates/OneCtaSingleButtonField.h"
#include "game/ui/UIManager.h"

#include <cstdlib>

namespace {

using game::DialogIDs;

// Paths start at the dialog canvas, as at() demands, and the checks append the names of the
// children they look for.
constexpr const char* kOne = "UI/DialogCanvas/KinoaOneCtaDialog/Frame/Panel/Box";
constexpr const char* kThree = "UI/DialogCanvas/KinoaThreeCtaDialog/Frame/Panel/Box";

// Four messages, three of kinds the game knows and one it must refuse. The one-box resources name
// no button, while those of the other two kinds are tied by buttonID to the button of their box.
// The text is cut in two only to put the end time in as a number.
std::string messages(int64_t now) {
    // The end lies 7200 + 300 + 9 = 7509 seconds after now, which the dialog's timer writes as
    // 02:05:09.
    const std::string end = std::to_string(now + 2 * 3600 + 5 * 60 + 9);
    return R"([
      {"TemplateKey": "one_cta", "MessageId": "spring", "Order": 1, "PlacementID": 1,
       "countdownTimeVisible": true, "end_timestamp_timer": )" + end + R"(,
       "textsData": [{"txt_key": "header", "txt_value": "Spring sale"},
                     {"txt_key": "upper", "txt_value": "A bundle for the new rooms"},
                     {"txt_key": "resource_header", "txt_value": "You get"},
                     {"txt_key": "resource_badge", "txt_value": "x2"},
                     {"txt_key": "discount_badge", "txt_value": "-50%"},
                     {"txt_key": "old_price", "txt_value": "80 coins"},
                     {"txt_key": "fine_print", "txt_value": "Once per player."}],
       "buttonData": [{"label": "40 coins", "button_key": "main", "buttonsClickConfigData": {"clickConfig": "SoftBilling", "softBillingPrice": 40}},
                      {"label": "Watch", "button_key": "show_ad", "buttonsClickConfigData": {"clickConfig": "ShowAd"}},
                      {"label": "X", "button_key": "close", "buttonsClickConfigData": {"clickConfig": "Close"}}],
       "resourcesData": [{"res_Key": "coins", "res_Amount": 500}, {"res_Key": "hints", "res_Amount": 3},
                         {"res_Key": "skips", "res_Amount": 1}]},
      {"TemplateKey": "three_cta", "MessageId": "trio", "Order": 2, "PlacementID": 2,
       "textsData": [{"txt_key": "header", "txt_value": "Pick your pack"},
                     {"txt_key": "box1_size", "txt_value": "small"}, {"txt_key": "box2_size", "txt_value": "large"},
                     {"txt_key": "box3_size", "txt_value": "medium"},
                     {"txt_key": "box1_resource_header", "txt_value": "Starter"},
                     {"txt_key": "box2_resource_header", "txt_value": "Best value"},
                     {"txt_key": "box2_resource_badge", "txt_value": "TOP"},
                     {"txt_key": "box3_resource_header", "txt_value": "Helper"}],
       "buttonData": [{"label": "20 coins", "button_key": "box1_buy", "buttonsClickConfigData": {"clickConfig": "SoftBilling", "softBillingPrice": 20}},
                      {"label": "60 coins", "button_key": "box2_buy", "buttonsClickConfigData": {"clickConfig": "SoftBilling", "softBillingPrice": 60}},
                      {"label": "Free", "button_key": "box3_buy", "buttonsClickConfigData": {"clickConfig": "Collect"}},
                      {"label": "X", "button_key": "close", "buttonsClickConfigData": {"clickConfig": "Close"}}],
       "resourcesData": [{"res_Key": "coins", "res_Amount": 100, "buttonID": "box1_buy"},
                         {"res_Key": "coins", "res_Amount": 400, "buttonID": "box2_buy"},
                         {"res_Key": "hints", "res_Amount": 4, "buttonID": "box2_buy"},
                         {"res_Key": "skips", "res_Amount": 1, "buttonID": "box3_buy"}]},
      {"TemplateKey": "rolling_two_cta", "MessageId": "steps", "Order": 3, "PlacementID": 4,
       "textsData": [{"txt_key": "header", "txt_value": "Step by step"}],
       "buttonData": [{"label": "Free", "button_key": "box1_buy", "buttonsClickConfigData": {"clickConfig": "Collect"}},
                      {"label": "10 coins", "button_key": "box2_buy", "buttonsClickConfigData": {"clickConfig": "SoftBilling", "softBillingPrice": 10}}],
       "resourcesData": [{"res_Key": "skips", "res_Amount": 1, "buttonID": "box1_buy"},
                         {"res_Key": "coins", "res_Amount": 50, "buttonID": "box2_buy"}]},
      {"TemplateKey": "plugin_from_server", "MessageId": "refused", "PlacementID": 3}
    ])";
}

// Runs the shipped scene instead of dialogs built by hand, so object paths, texts and sizes are
// checked as they are in the content.
class TemplateSceneTest : public level_test::LevelFixture {
protected:
    // The screen size and the service's messages are set before the scene starts, because the
    // scene's own manager loads the messages during startup.
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Screen::setSize(1920, 1080);
        // Uses the fixture's clock, cut down to whole seconds, so the countdown does not hang on
        // the machine's time.
        doubles.liveOps->messagesText = messages(clock.utcUnixMicros() / 1'000'000);
        startShippedFirstRoom();
    }
    // Objects by path from the dialog canvas, active or not.
    engine::GameObject* at(const std::string& path) const {
        const std::string canvas = "UI/DialogCanvas/";
        engine::GameObject* root = engine->world().find("UI/DialogCanvas");
        // Cuts the canvas prefix off and searches below the canvas. A path outside the canvas
        // gives null, and so does a missing canvas. Inactive objects are found too, so a result
        // does not mean that the object is visible.
        return root && path.rfind(canvas, 0) == 0 ? root->findChild(path.substr(canvas.size())) : nullptr;
    }
    std::string textAt(const std::string& path) const {
        engine::GameObject* o = at(path);
        auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Does nothing unless the variable is set, so ordinary runs leave the images in the docs
    // alone.
    void screenshot(const char* file) {
        if (!std::getenv("DESKBOUND_WRITE_UI_SCREENSHOTS")) return;
        engine::SoftwareRenderer renderer;
        renderer.attach(engine->loop());
        // The renderer has to be attached while these frames run, so that there is a picture to
        // write; it is detached before it goes out of scope.
        frames(2);
        EXPECT_TRUE(renderer.writePng(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "docs/screenshots" / file));
        renderer.detach();
    }
    // As a member it exists before SetUp runs, so it also holds what is logged while the scene
    // starts, the refused message included.
    engine::LogCapture log;
};

TEST_F(TemplateSceneTest, TheServicesMessagesShowInTheirDialogs) {
    game::KinoaManager* manager = game::KinoaManager::instance.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->inAppMessageSO->templates.size(), 3u) << "the unknown kind is refused";
    bool refusedLogged = false;
    // Any entry that names the refused key in quotes will do; its wording and level are left open.
    for (const engine::LogEntry& e : log.entries()) refusedLogged |= e.message.find("\"plugin_from_server\"") != std::string::npos;
    EXPECT_TRUE(refusedLogged);

    ASSERT_TRUE(manager->ShowMessage("spring"));
    // Half a second lets the dialog open before its objects are read. The same wait follows each
    // later step that opens or closes one.
    seconds(0.5);
    // Checks the whole chain of parents, since the box itself can stay active under a hidden
    // dialog.
    ASSERT_TRUE(at(kOne)->activeInHierarchy());
    EXPECT_EQ(textAt(std::string(kOne) + "/Header"), "Spring sale");
    EXPECT_EQ(textAt(std::string(kOne) + "/Rewards/Reward_hints/Amount"), "3");
    EXPECT_EQ(textAt(std::string(kOne) + "/MainButton/Label"), "40 coins");
    // The loader stays on because no video is ready at this point.
    EXPECT_TRUE(at(std::string(kOne) + "/VideoButton/Loader")->activeSelf()) << "the video button waits for its video";
    EXPECT_EQ(textAt(std::string(kOne) + "/Timer/Time"), "02:05:09");
    EXPECT_TRUE(at(std::string(kOne) + "/DiscountBadge")->activeSelf());
    screenshot("live-ops-one-cta.png");
    at(std::string(kOne) + "/XButton")->getComponent<engine::Button>()->press();
    seconds(0.5);
    EXPECT_FALSE(at(kOne)->activeInHierarchy());

    game::EconomyManager* economy = game::EconomyManager::instance.get();
    ASSERT_NE(economy, nullptr);
    // Enough for the price of 60 whatever the scene starts with. The balances are read after this
    // and later compared by difference.
    economy->inventory.AddCoins(100);
    const int coins = economy->GetBalance(game::EconomyItemType::Coins);
    const int hints = economy->GetBalance(game::EconomyItemType::Hints);
    // Found by placement this time, where the first dialog was shown by its message id.
    ASSERT_TRUE(manager->ShowTemplateForPlacement(2));
    seconds(0.5);
    ASSERT_TRUE(at(kThree)->activeInHierarchy());
    const std::string row = std::string(kThree) + "/Row";
    EXPECT_EQ(textAt(row + "/Box2/ResourceHeader"), "Best value");
    // The message has a badge text for box 2 alone, and a badge without text is hidden.
    EXPECT_FALSE(at(row + "/Box1/ResourceBadge")->activeSelf());
    EXPECT_TRUE(at(row + "/Box2/ResourceBadge")->activeSelf());
    // Box sizes by name, with the header's variant (the message has a header).
    EXPECT_FLOAT_EQ(at(row + "/Box1")->getComponent<engine::RectTransform>()->sizeDelta.y, 360);
    // The message calls box 1 small and box 2 large, which gives heights of 360 and 420 here.
    EXPECT_FLOAT_EQ(at(row + "/Box2")->getComponent<engine::RectTransform>()->sizeDelta.y, 420);
    // Box 3 holds only a skip, so its coin cell is hidden although the scene has one.
    EXPECT_FALSE(at(row + "/Box3/FirstRow/Reward_coins")->activeSelf());
    EXPECT_EQ(textAt(row + "/Box2/FirstRow/Reward_coins/Amount"), "400");
    screenshot("live-ops-three-cta.png");

    at(row + "/Box2/Button")->getComponent<engine::Button>()->press();
    seconds(0.5);
    // The price of 60 and the 400 coins of box 2 make a net gain of 340. The 100 coins of box 1
    // would show here if boxes shared their rewards.
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), coins - 60 + 400);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Hints), hints + 4);
    EXPECT_FALSE(at(kThree)->activeInHierarchy());
    const std::string reward = "UI/DialogCanvas/KinoaRewardDialog/Frame/Panel/Box";
    // The purchase itself opens this dialog with the bought bundle. That holds coins and hints, so
    // the skips part stays hidden.
    ASSERT_TRUE(at(reward)->activeInHierarchy());
    EXPECT_EQ(textAt(reward + "/Coins/Amount"), "400");
    EXPECT_FALSE(at(reward + "/Skips")->activeSelf());
    at(reward + "/CollectButton")->getComponent<engine::Button>()->press();
    seconds(0.5);
    EXPECT_FALSE(at(reward)->activeInHierarchy());
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), coins - 60 + 400) << "collecting grants nothing more";
    // Covers the whole log since startup, so the refused message may be logged, but not as an
    // error under a LiveOps tag.
    for (const engine::LogEntry& e : log.entries())
        EXPECT_FALSE(e.level == engine::LogLevel::Error && e.tag.find("LiveOps") != std::string::npos) << e.tag << " " << e.message;
}

// Goes through the three states of a two-box message: first box open, second box open, both done.
// The reward dialog is closed between them and the rolling dialog opened anew, so each state is
// drawn from the stored progress.
TEST_F(TemplateSceneTest, RollingBoxesUnlockOneAfterAnother) {
    game::KinoaManager* manager = game::KinoaManager::instance.get();
    game::EconomyManager* economy = game::EconomyManager::instance.get();
    ASSERT_TRUE(manager && economy);
    economy->inventory.AddCoins(100);
    const std::string dialog = "UI/DialogCanvas/KinoaRollingTwoCtaDialog/Frame/Panel/Box";
    const std::string row = dialog + "/Row";
    // A failed ASSERT in here leaves only the lambda and not the test, so the lines after a call
    // still run.
    auto open = [&] {
        ASSERT_TRUE(manager->ShowTemplateForPlacement(4));
        seconds(0.5);
        ASSERT_TRUE(at(dialog)->activeInHierarchy());
    };
    // Boxes count from 1, as in the scene's object names.
    auto locked = [&](int box) { return at(row + "/Box" + std::to_string(box) + "/Locked")->activeSelf(); };
    auto press = [&](int box) {
        // Calls the cell directly and not the button, which is not interactable while locked. That
        // way the cell's own check of the lock is what gets tested.
        at(row + "/Box" + std::to_string(box) + "/Button/Cell")->getComponent<game::OneCtaSingleButtonField>()->Clicked();
        seconds(0.5);
    };
    // Closes without collecting. The reward was granted by the purchase, so nothing is lost and
    // the next box still unlocks.
    auto closeReward = [&] {
        game::UIManager::Close(DialogIDs::RewardDialogKinoa);
        seconds(0.5);
    };
    open();
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(locked(2));
    EXPECT_FALSE(at(row + "/Box2/Button")->getComponent<engine::Button>()->interactable);
    const int coins = economy->GetBalance(game::EconomyItemType::Coins);
    const int skips = economy->GetBalance(game::EconomyItemType::Skips);
    // Box 2 is still locked, so the click must neither take the 10 coins nor send a report.
    press(2);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), coins) << "a locked box sells nothing";
    EXPECT_TRUE(doubles.liveOps->reports.empty());
    // Box 1 is free: it grants 1 skip, moves the progress on and closes the dialog.
    press(1);
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Skips), skips + 1);
    EXPECT_FALSE(at(dialog)->activeInHierarchy());
    closeReward();

    open();
    // A finished box is locked as well, so the free box cannot be collected a second time.
    EXPECT_TRUE(locked(1));
    EXPECT_FALSE(locked(2));
    press(2);
    // Pays 10 and receives 50, a net gain of 40 coins.
    EXPECT_EQ(economy->GetBalance(game::EconomyItemType::Coins), coins - 10 + 50);
    EXPECT_FALSE(at(dialog)->activeInHierarchy()) << "the purchase closes the dialog";
    closeReward();
    open();
    EXPECT_TRUE(locked(1));
    EXPECT_TRUE(locked(2)) << "every box is done";
    // One report for the free box and one for the bought box; the click on the locked box added
    // none.
    EXPECT_EQ(doubles.liveOps->reports.size(), 2u);
}

} // namespace

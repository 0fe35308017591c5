// The wheel's parts around the spin: the main menu's button by the wheel's
// state and its listeners, the collect dialog's grant and where it leads,
// the sector labels, the pointer's peg clicks and the rim lamps.
#include "game/economy/EconomyFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyStatics.h"
#include "game/wheel/DailyorSpinRewardDialog.h"
#include "game/wheel/LampsSpinTheWheel.h"
#include "game/wheel/MainSpinButton.h"
#include "game/wheel/SpinPinTrigger.h"
#include "game/wheel/SpinTheWheelController.h"
#include "game/wheel/SpinTheWheelDialog.h"
#include "game/wheel/SpinTheWheelReward.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Wheel = game::SpinTheWheelController::WheelState;
using game::DialogIDs;
using game::EconomyItemType;

class WheelPartsTest : public economy_test::EconomyFixture {
protected:
    // Steps the clock and the frames together at 60 per second, so timers that read the clock and
    // work done per frame both move on.
    void play(double s) {
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    engine::GameObject* child(engine::GameObject* parent, const std::string& name, bool active = true) {
        engine::GameObject* o = world().createObject(name, parent);
        o->setActive(active);
        return o;
    }
    // A bundle with a single reward. The id is the same for each, since these tests look only at
    // type and amount.
    static game::RewardableItem bundle(EconomyItemType type, int amount) {
        game::RewardableItem item;
        item.remoteConfigId = "spin_reward_test";
        item.rewards.push_back({type, amount, 0});
        return item;
    }
};

TEST_F(WheelPartsTest, TheMenuButtonShowsTheWheelsStateAndListensOnlyWhileEnabled) {
    auto* wheel = add<game::SpinTheWheelController>("SpinController");
    engine::GameObject* root = world().createObject("SpinButton");
    // The root stays inactive until the references below are set, so the button is first enabled
    // with all of them in place.
    root->setActive(false);
    auto* image = root->addComponent<engine::UiImage>();
    // The red of 0.9 is the normal look. The steps below take any red under 0.5 as greyed, so the
    // starting colour has to lie clearly above that.
    image->color = {0.9f, 0.6f, 0.2f, 1};
    auto* press = root->addComponent<engine::Button>();
    engine::GameObject* time = child(root, "Time", false);
    auto* timeText = time->addComponent<engine::UiText>();
    engine::GameObject* glow = child(root, "Glow", false);
    auto* spinButton = root->addComponent<game::MainSpinButton>();
    spinButton->button = press;
    spinButton->icon = image;
    spinButton->timeLabel = time;
    spinButton->timeText = timeText;
    spinButton->spinningLook = glow;
    // Going round three times shows that each disable undoes its enable, not just the first one.
    for (int i = 0; i < 3; ++i) {
        root->setActive(true);
        EXPECT_TRUE(spinButton->Listening());
        root->setActive(false);
        EXPECT_FALSE(spinButton->Listening());
    }
    // Raised while the button is disabled: with its listener gone, the change must pass it by
    // without trouble. The button then has to pick up the current state when it is enabled again.
    wheel->wheelStateChanged.raise();
    root->setActive(true);

    // The steps build on each other and must run in this order: the click in the third one spends
    // the free spin that the second one waited for. A locked wheel is not greyed although it
    // cannot be pressed, because it shows the countdown instead.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool interactable, greyed, glowing, countdown;
    } steps[] = {
        {"disabled until the first look", [] {}, false, true, false, false},
        {"the first run's free spin", [&] { play(3.1); }, true, false, true, false},
        {"locked after it, no video ready", [&] { wheel->MainSpinButtonClicked(); }, false, false, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // One more frame after the action lets the button show the new state before it is read.
        frames(1);
        EXPECT_EQ(press->interactable, s.interactable);
        EXPECT_EQ(image->color.r < 0.5f, s.greyed);
        EXPECT_EQ(glow->activeSelf(), s.glowing);
        EXPECT_EQ(time->activeSelf(), s.countdown);
    }
    // A little over 61 seconds after the spin, just under 43139 seconds remain, which reads as 11
    // hours and 58 minutes.
    play(61);
    EXPECT_EQ(timeText->text, "11h:58m") << "the countdown ticks on the label";
}

TEST_F(WheelPartsTest, CollectingGrantsOnceAndLeavesTheWheelOpenUnlessItIsLocked) {
    auto* wheel = add<game::SpinTheWheelController>("SpinController");
    engine::GameObject* panel = world().createObject("CollectPanel");
    panel->setActive(false);
    engine::GameObject* holder = child(panel, "RewardHolder");
    // The order of the icons matters, because the checks below find them by position: 0 is coins,
    // 1 is hints, 2 is skips.
    for (const char* icon : {"Coins", "Hints", "Skips"}) child(holder, icon);
    engine::GameObject* amount = child(panel, "Amount");
    auto* amountText = amount->addComponent<engine::UiText>();
    auto* collect = panel->addComponent<game::DailyorSpinRewardDialog>();
    collect->rewardHolder = holder;
    collect->rewardAmountText = amountText;

    struct Case {
        const char* name;
        Wheel state;
        bool wheelCloses;
    } cases[] = {{"a video spin left", Wheel::VideoAvailable, false}, {"nothing left", Wheel::TimeLocked, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is written straight into the controller, so no spin has to be played to reach
        // it. It decides where collecting leads: back to the open wheel, or to the main menu when
        // the wheel is locked.
        wheel->wheelState = c.state;
        game::EconomyConstants::rewardableItemStatic = std::make_shared<game::RewardableItem>(bundle(EconomyItemType::Hints, 2));
        // The balance carries over from case to case, so each one measures from its own starting
        // value.
        const int hints = economy->inventory.hintsBalance;
        // Forgetting earlier dialogs keeps the main menu check below about this case alone.
        shown.clear();
        ui->openedDialogs = {DialogIDs::SpinTheWheelDialog, DialogIDs::SpinCollectRewardDialog};
        // The bundle has to be set before this, since the icon and the amount are checked right
        // after activation with no frame in between.
        panel->setActive(true);
        EXPECT_TRUE(game::DailyorSpinRewardDialog::isEnabled);
        EXPECT_FALSE(holder->children()[0]->activeSelf());
        EXPECT_TRUE(holder->children()[1]->activeSelf()) << "the hints icon";
        EXPECT_EQ(amountText->text, "2");
        collect->CollectButton();
        // The second press stands for a double tap. The balance may rise by 2 in total, not by 4.
        collect->CollectButton();
        EXPECT_EQ(economy->inventory.hintsBalance, hints + 2) << "granted once";
        const bool wheelOpen = std::count(ui->openedDialogs.begin(), ui->openedDialogs.end(), DialogIDs::SpinTheWheelDialog) > 0;
        EXPECT_EQ(wheelOpen, !c.wheelCloses);
        EXPECT_EQ(wasShown(DialogIDs::MainMenu), c.wheelCloses);
        panel->setActive(false);
        EXPECT_FALSE(game::DailyorSpinRewardDialog::isEnabled);
    }
    // Shown without a bundle it grants nothing.
    game::EconomyConstants::rewardableItemStatic = nullptr;
    const int coins = economy->coins;
    // With no bundle set, opening the panel and pressing the button must both get by without one,
    // and the coins stay as they were.
    panel->setActive(true);
    collect->CollectButton();
    EXPECT_EQ(economy->coins, coins);
}

TEST_F(WheelPartsTest, ASectorLabelShowsItsBundlesIconAndAmount) {
    engine::GameObject* sector = world().createObject("Sector0");
    auto* text = sector->addComponent<engine::UiText>();
    auto* label = sector->addComponent<game::SpinTheWheelReward>();
    // The position in this list is the icon's index in the cases: coins 0, hints 1, skips 2.
    for (const char* icon : {"Coins", "Hints", "Skips"}) label->rewards.push_back(child(sector, icon));
    label->amountText = text;
    struct Case {
        EconomyItemType type;
        int amount;
        int icon; // -1: none
        bool shown;
    } cases[] = {{EconomyItemType::Coins, 50, 0, true},
                 {EconomyItemType::Skips, 2, 2, true},
                 {EconomyItemType::Hints, 1, 1, true},
                 {EconomyItemType::Energy, 5, -1, false}};
    // One label serves all the cases, so SetReward must also hide the icon the case before it
    // turned on. Energy has no icon here: the index -1 matches no child, so all three must be off
    // and the result is false, yet the amount is still written as X5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(label->SetReward(bundle(c.type, c.amount)), c.shown);
        EXPECT_EQ(text->text, "X" + std::to_string(c.amount));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sector->children()[static_cast<size_t>(i)]->activeSelf(), i == c.icon) << i;
    }
    EXPECT_TRUE(log.contains("has no icon on the wheel"));
}

TEST_F(WheelPartsTest, ThePointerClicksOncePerPegThatPassesAndTheLampsBlink) {
    engine::GameObject* o = world().createObject("Wheel");
    o->setActive(false);
    auto* dialog = o->addComponent<game::SpinTheWheelDialog>();
    // Without the automatic stop the wheel keeps turning through the whole measurement.
    dialog->hasAutoStop = false;
    // Eight sectors make each span between pegs 45 degrees wide.
    dialog->rewardableItems.assign(8, bundle(EconomyItemType::Coins, 10));
    o->setActive(true);
    auto* pin = add<game::SpinPinTrigger>("Pointer");
    pin->wheel = dialog;
    // The span is the angle divided by 45, rounded down, so 45 already belongs to span 1. A
    // negative angle wraps round: -1 is 359 degrees, in span 7.
    EXPECT_EQ(pin->PegSpanAt(0), 0);
    EXPECT_EQ(pin->PegSpanAt(44.9f), 0);
    EXPECT_EQ(pin->PegSpanAt(45), 1);
    EXPECT_EQ(pin->PegSpanAt(-1), 7);
    // This is the middle of span 0, as far as possible from a peg on either side.
    dialog->SetAngle(22.5f);
    play(0.5);
    EXPECT_EQ(pin->clicks, 0) << "a wheel at rest clicks nothing";
    dialog->StartSpinning();
    // The wheel needs this time to get up to speed; clicks made on the way are left out by taking
    // the count afterwards.
    play(1.3);
    ASSERT_TRUE(dialog->wheelIsSpinning);
    const float before = dialog->Angle();
    int clicksBefore = pin->clicks;
    play(2); // at speed 10 the wheel passes about 45 * 10 / 2.073 degrees a second
    // With 2.073 seconds per sector this is about 434 degrees, or 9.65 pegs. The tolerance of 1.5
    // therefore accepts 9, 10 or 11 clicks, which covers where in a span the measurement starts
    // and ends.
    const double travelled = 2 * 10 * 45 / game::SpinTheWheelDialog::kSecondsPerSector;
    EXPECT_NEAR(pin->clicks - clicksBefore, travelled / 45, 1.5) << "from " << before;

    engine::GameObject* rim = world().createObject("Lamps");
    for (int i = 0; i < game::LampsSpinTheWheel::kLamps; ++i) {
        engine::GameObject* lamp = child(rim, "Lamp" + std::to_string(i));
        // Each lamp has three images in a fixed order, and only "Off" starts active. Index 2,
        // "Lit", is the one litLamps counts.
        for (const char* image : {"Off", "Dim", "Lit"}) child(lamp, image, std::string(image) == "Off");
    }
    rim->addComponent<game::LampsSpinTheWheel>();
    auto litLamps = [&] {
        int lit = 0;
        for (engine::GameObject* lamp : rim->children()) lit += lamp->children()[2]->activeSelf();
        return lit;
    };
    // The lamps are looked at 0.4, 0.6, 1.3 and 2.0 seconds after they were added. They are dark,
    // half lit, dark and half lit again, so the blinking is seen to repeat.
    play(0.4);
    EXPECT_EQ(litLamps(), 0);
    play(0.2);
    EXPECT_EQ(litLamps(), 16) << "the even lamps first";
    // Lamp 1 is an odd one: while the even lamps are lit it must still show its "Off" image.
    EXPECT_FALSE(rim->children()[1]->children()[2]->activeSelf());
    EXPECT_TRUE(rim->children()[1]->children()[0]->activeSelf());
    play(0.7);
    EXPECT_EQ(litLamps(), 0);
    play(0.7);
    EXPECT_EQ(litLamps(), 16);
}

} // namespace

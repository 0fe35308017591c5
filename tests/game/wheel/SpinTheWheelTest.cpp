// The wheel of fortune: a free spin every 12 hours on the stored clock, the
// countdown label, the weighted target, the braking table with its border
// correction, and a whole spin that rests on the drawn sector and hands its
// bundle to the collect dialog.
#include "support/LevelTestUtil.h"

#include "engine/core/Time.h"
#include "game/economy/EconomyStatics.h"
#include "game/ui/UIManager.h"
#include "game/wheel/SpinTheWheelController.h"
#include "game/wheel/SpinTheWheelDialog.h"

using namespace level_test;
using Wheel = game::SpinTheWheelController::WheelState;

namespace {

class SpinTheWheelTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UIManager");
    }
    // Runs s seconds as frames of 1/60 s, rounded up to whole frames: play(3.1) is 186.
    // Subtracting 1e-6 keeps a product that lands a hair above a whole number from costing an
    // extra frame. The clock moves before each frame, so code that reads the time inside the frame
    // sees the new value.
    void play(double s) {
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    game::UIManager* ui = nullptr;
    // Builds a dialog with one sector per weight. Sector i pays 10 * (i + 1) coins and carries its
    // index in the id, so a test can tell from a bundle which sector it came from. The object is
    // left inactive, and a test that needs a running wheel activates it after the items are in
    // place.
    game::SpinTheWheelDialog* dialog(std::vector<float> weights) {
        engine::GameObject* o = world().createObject("Wheel");
        o->setActive(false);
        auto* d = o->addComponent<game::SpinTheWheelDialog>();
        for (size_t i = 0; i < weights.size(); ++i) {
            game::RewardableItem item;
            item.remoteConfigId = "spin_reward_" + std::to_string(i);
            item.probability = weights[i];
            item.rewards.push_back({game::EconomyItemType::Coins, static_cast<int>(10 * (i + 1)), 0});
            d->rewardableItems.push_back(item);
        }
        // A fixed seed makes the draws the same on every run.
        d->Seed(7);
        return d;
    }
};

TEST_F(SpinTheWheelTest, AFreeSpinEveryTwelveHoursThenACountdownInHoursAndThenMinutes) {
    auto* wheel = add<game::SpinTheWheelController>("SpinController");
    frames(1);
    EXPECT_EQ(wheel->wheelState, Wheel::Disabled);
    play(3.1);
    EXPECT_EQ(wheel->wheelState, Wheel::FreeSpinAvailable) << "the very first run";
    wheel->MainSpinButtonClicked();
    EXPECT_EQ(wheel->wheelState, Wheel::TimeLocked) << "no video is ready";
    EXPECT_TRUE(store().hasKey("timeOfLastFreeSpin"));
    EXPECT_LT(std::stoll(store().getString("timeOfLastFreeSpin", "0")), 0) << "a local date: the top bit is set";
    // Just over 61 seconds after the spin, a little under 43139 of the 43200 seconds are left.
    // That is 11 hours, 58 minutes and some seconds, and the hour format drops the seconds.
    play(61);
    EXPECT_EQ(game::SpinTheWheelController::CountdownText(wheel->secondsToNewSpin), "11h:58m");
    EXPECT_EQ(game::SpinTheWheelController::CountdownText(43200 - 60), "11h:59m");
    // Below one hour the label switches to minutes and seconds. The fraction is cut off, since
    // rounding 3599.7 up would give a full hour.
    EXPECT_EQ(game::SpinTheWheelController::CountdownText(3599.7), "59m:59s");
    EXPECT_EQ(game::SpinTheWheelController::CountdownText(-3), "00m:00s");

    // A new start reads the stored spin: still locked.
    world().destroyImmediate(wheel->gameObject());
    // The new controller shares nothing with the destroyed one but the store, so the lock it shows
    // must come from the saved time.
    auto* again = add<game::SpinTheWheelController>("SpinController2");
    play(3.1);
    EXPECT_EQ(again->wheelState, Wheel::TimeLocked);
    // Jumping 43201 seconds from the present passes the 12 hours however long ago the spin was.
    // The 1.1 seconds after it give the countdown time to notice.
    clock.setUtcUnixMicros(engine::Time::utcUnixMicros() + int64_t{43201} * 1000000);
    play(1.1);
    EXPECT_EQ(again->wheelState, Wheel::FreeSpinAvailable) << "the countdown ran out";
}

TEST_F(SpinTheWheelTest, TheTargetFollowsTheWeights) {
    // The weights add up to 100, so a roll reads like a percentage: 0 to 1 is sector 0, 1 to 2 is
    // sector 1, and everything from 7 up is sector 7. A roll equal to the full sum must still land
    // on the last sector.
    game::SpinTheWheelDialog* d = dialog({1, 1, 1, 1, 1, 1, 1, 93});
    EXPECT_EQ(d->TargetSector(0), 0);
    EXPECT_EQ(d->TargetSector(1.5f), 1);
    EXPECT_EQ(d->TargetSector(100), 7);
    int eighth = 0;
    for (int i = 0; i < 1000; ++i) eighth += d->DrawTargetSector() == 7;
    // The expected count is 1000 * 0.93. The standard deviation is about 8, so 30 leaves wide room
    // for chance.
    EXPECT_NEAR(eighth, 930, 30);
}

TEST_F(SpinTheWheelTest, TheBrakingComesFromTheTableWithABorderCorrection) {
    game::SpinTheWheelDialog* d = dialog({1, 1, 1, 1, 1, 1, 1, 1});
    struct Case {
        float angle;
        int target;
        float braking;
    };
    // Sector 0 is 0..45 degrees; offset d = current - target; table index (d + 3) % 8.
    const std::vector<Case> cases{
        {20, 0, 3.013f},         {20, 3, 4.81f},          {200, 0, 2.012f},        {44, 0, 3.013f - 0.1f},
        {46, 0, 2.68f + 0.1f},   {50, 0, 2.68f},          {359, 7, 3.013f - 0.1f}, {1, 1, 3.444f + 0.1f},
    };
    for (const Case& c : cases) {
        d->SetAngle(c.angle);
        EXPECT_NEAR(d->BrakingFor(c.target), c.braking, 1e-4) << c.angle << " -> " << c.target;
    }
    d->isPinInTheBottom = true;
    d->SetAngle(20);
    EXPECT_EQ(d->CurrentSector(), 4) << "the pointer at the bottom reads the opposite sector";
}

TEST_F(SpinTheWheelTest, AWholeSpinRestsOnTheDrawnSectorAndItsBundleGoesToTheCollectDialog) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        game::SpinTheWheelDialog* d = dialog({1, 2, 3, 4, 5, 6, 7, 8});
        d->hasAutoStop = false;
        d->gameObject()->setActive(true);
        // Seeding again replaces the seed set by dialog(), so the draw at the stop is the first
        // one made from this seed. The start angle also varies with the seed: 47, 84, 121 and 158
        // degrees.
        d->Seed(seed);
        d->SetAngle(static_cast<float>(seed * 37 % 360) + 10);
        d->StartSpinning();
        d->BackPressed();
        EXPECT_TRUE(d->catAnimInProgress) << "back does nothing while the cat snaps";
        play(3);
        ASSERT_TRUE(d->wheelIsSpinning);
        EXPECT_FLOAT_EQ(d->GetCurrentSpeed(), 10);
        // This repeats the dialog's draw with an equal generator, which works only while the
        // dialog draws nothing between Seed and the stop. The weights 1 to 8 add up to 36, and
        // because the distribution leaves out its upper bound, nextafter is what makes 36 itself
        // possible.
        std::mt19937 same(seed); // the draw the stop will make
        std::uniform_real_distribution<float> pick(0, std::nextafter(36.0f, 37.0f));
        const int expected = d->TargetSector(pick(same));
        d->BackPressed(); // at full speed back brakes
        EXPECT_TRUE(d->decelerateWheel);
        play(8);
        EXPECT_FALSE(d->wheelIsSpinning);
        EXPECT_EQ(d->CurrentSector(), expected);
        ASSERT_TRUE(game::EconomyConstants::rewardableItemStatic);
        EXPECT_EQ(game::EconomyConstants::rewardableItemStatic->remoteConfigId, "spin_reward_" + std::to_string(expected));
        world().destroyImmediate(d->gameObject());
        // The list outlives the destroyed dialog, so it is emptied here to let the next seed start
        // with nothing open.
        ui->openedDialogs.clear(); // the collect dialog was closed
    }
}

} // namespace

/*
 * Steps the onboarding overlay through its nine states by time and by taps. The overlay shows one
 * child object per step: an 8 s opening moves it from the first to the second, and from there each
 * accepted tap moves it one further, with a 2 s pause in which taps are dropped. The waits in the
 * cases sit just before or just after these limits.
 */
#include "game/ui/ScreenFixture.h"

#include "game/story/onboarding/OnBoardingController.h"

#include <gtest/gtest.h>

namespace {

using game::DialogIDs;
using game::OnBoardingController;
using State = OnBoardingController::OnBoardingStates;

class OnBoardingControllerTest : public ui_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        startBus();
        closeFirstScreen();
        aquarium = world().createObject("Aquarium");
        aquarium->setActive(false);
        overlay = add<OnBoardingController>("Onboarding");
        // The steps are children in order, Step1 at index 0 to Step9 at index 8, and shownStep
        // relies on that. They must exist before the frame below, in which the overlay starts.
        for (int i = 0; i < 9; ++i) world().createObject("Step" + std::to_string(i + 1), overlay->gameObject());
        overlay->aquariumObject = aquarium;
        frames(1); // it starts
    }
    // Returns the index of the one active child, -1 if none is active and -2 if more than one is,
    // so an overlay that forgot to hide the previous step can't pass.
    int shownStep() const {
        int shown = -1;
        for (size_t i = 0; i < overlay->gameObject()->childCount(); ++i)
            if (overlay->gameObject()->child(i)->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    engine::GameObject* aquarium = nullptr;
    OnBoardingController* overlay = nullptr;
};

TEST_F(OnBoardingControllerTest, TapsDuringTheOpeningAndWithinTwoSecondsOfAStepAreIgnored) {
    seconds(7.9);
    overlay->MoveToNext();
    EXPECT_EQ(overlay->currentState, State::Step1) << "the 8 s opening ignores taps";
    seconds(0.2);
    EXPECT_EQ(overlay->currentState, State::Step2) << "the opening reveals the second step";
    EXPECT_EQ(shownStep(), 1);
    seconds(1.8);
    overlay->MoveToNext();
    EXPECT_EQ(overlay->currentState, State::Step2) << "within 2 s of the step";
    seconds(0.3);
    overlay->MoveToNext();
    EXPECT_EQ(overlay->currentState, State::Step3);
    EXPECT_EQ(shownStep(), 2);
}

// The opening ends on Step2, so seven taps lead to Step9. The aquarium is noted right after each
// tap: taps 4 and 5 reach steps 6 and 7 and show it, and tap 6 reaches step 8 and hides it.
TEST_F(OnBoardingControllerTest, TheSeventhAcceptedTapOpensTheHudAndHidesTheOverlay) {
    seconds(8.1 + 2.1); // the opening, then the second step's 2 s
    std::vector<bool> aquariumShown;
    for (int tap = 1; tap <= 7; ++tap) {
        EXPECT_TRUE(overlay->canMoveToNextStep) << tap;
        overlay->MoveToNext();
        aquariumShown.push_back(aquarium->activeSelf());
        seconds(2.1);
    }
    EXPECT_EQ(overlay->currentState, State::Step9);
    EXPECT_EQ(aquariumShown, (std::vector<bool>{false, false, false, true, true, false, false}))
        << "steps 6 and 7 show the aquarium, step 8 hides it";
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::GamePlayMenu));
}

} // namespace

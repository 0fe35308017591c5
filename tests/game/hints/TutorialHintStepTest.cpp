// The first room's hint-teaching step holds the hand while it runs: the
// tutorial's own hints (after a reaction, or repeated by the hand) point
// where the step points, the hint button still leads into the room, and
// once the step's object is off the tutorial hints point into the room again.
#include "HintRig.h"

#include "game/Constants.h"
#include "game/hints/CustomA1TutorialHintHandScript.h"

namespace {

class TutorialHintStepTest : public hint_test::HintRig {
protected:
    void SetUp() override {
        HintRig::SetUp();
        game::Constants::tutorialActive = true;
        roomObject("Painting", {1, 0, 0});
        collection("Painting", 1, {{hint_test::ConditionEvent::Clicked, {"Painting"}}});
        stepObject = world().createObject("HintTutorial");
        step = stepObject->addComponent<game::CustomA1TutorialHintHandScript>();
        stepObject->setActive(false);
        frames(1);
    }
    void TearDown() override {
        game::Constants::tutorialActive = false;
        HintRig::TearDown();
    }
    bool pointsAtPainting() const {
        const auto& target = hand->CurrentTarget();
        return target && target->name == "Painting";
    }

    engine::GameObject* stepObject = nullptr;
    game::CustomA1TutorialHintHandScript* step = nullptr;
};

TEST_F(TutorialHintStepTest, TheTutorialsOwnHintsLeaveTheHandToTheRunningStepAndComeBackOnceItEnds) {
    hints->TasksChanged(true);
    play(1.0);
    EXPECT_TRUE(pointsAtPainting()) << "with no step, the tutorial hint points into the room";

    step->StartTutorialHandHint();
    EXPECT_TRUE(stepObject->activeSelf());
    EXPECT_EQ(game::CustomA1TutorialHintHandScript::running.get(), step);
    for (int i = 0; i < 3; ++i) {
        hints->TasksChanged(true);
        hints->RepeatHint(false);
        play(1.0);
        EXPECT_FALSE(pointsAtPainting()) << "round " << i << ": a tutorial hint took the hand from the step";
    }

    // The player's own hint is not held.
    press();
    play(1.0);
    EXPECT_TRUE(pointsAtPainting()) << "the hint button is held by the step";

    step->HintClicked();
    EXPECT_FALSE(stepObject->activeSelf());
    EXPECT_EQ(game::CustomA1TutorialHintHandScript::running.get(), nullptr);
    hints->TasksChanged(true);
    play(1.0);
    EXPECT_TRUE(pointsAtPainting()) << "after the step the tutorial hints point into the room again";
}

} // namespace

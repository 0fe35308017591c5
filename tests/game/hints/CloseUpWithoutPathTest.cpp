// Hints toward a close-up that the tree of close-ups does not reach (its
// opener stands outside the rooms the tree is built from, as in a room of
// two scenes): the hint ends, says so once and points at the opener, passes
// over a step nothing opens, reaches an opener on the hidden scene through
// the scene switch, and says when it has nothing left to show.
#include "HintRig.h"

#include "engine/log/Log.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/testing/operations/HintOperations.h"

using namespace hint_test;

namespace {

constexpr const char* kNoPath = "no path of close-ups leads to \"Lockbox\"";

class CloseUpWithoutPathTest : public HintRig {
protected:
    void SetUp() override {
        HintRig::SetUp();
        engine::GameObject* closeUps = world().createObject("Zones");
        engine::GameObject* lockbox = world().createObject("LockboxZone", closeUps);
        lockbox->addComponent<game::InteractableCollection>()->interactableName = "LockboxCloseUp";
        lockbox->addComponent<game::ZoomZoneClickObject>()->zoomZoneId = "Lockbox";
        world().createObject("LockboxContent", lockbox)->setActive(false);
        engine::GameObject* go = world().createObject("ZoomZones");
        zones = go->addComponent<game::ZoomZoneController>();
        zones->contentObj = closeUps;
        frames(1);
        zones->Setup();
        // The step inside the close-up, its mini-game.
        collection("Locks", 0, {{ConditionEvent::CompleteMiniGame, {"Lockbox"}}}, "Lockbox");
        economy->hints = 5;
    }
    // The room object that opens the close-up; the tree does not know it.
    engine::GameObject* crate() {
        engine::GameObject* o = roomObject("Crate", {2, -1, 0});
        o->addComponent<game::ZoomZoneClickObject>()->zoomZoneId = "Lockbox";
        return o;
    }
    engine::GameObject* pointedAt() const {
        return hand->CurrentTarget() ? hand->CurrentTarget()->object.get() : nullptr;
    }

    game::ZoomZoneController* zones = nullptr;
};

TEST_F(CloseUpWithoutPathTest, TheHintEndsSaysOnceThatNoPathLeadsThereAndPointsAtTheOpener) {
    engine::LogCapture log;
    engine::GameObject* opener = crate();
    ASSERT_EQ(zones->GetParentName("Lockbox"), "default") << "the tree has no way to the close-up";

    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        hints->HintButtonClicked();
        play(0.8);
        EXPECT_EQ(count("Lockbox/BeforeHint"), press) << "one hint per press, not one without end";
        EXPECT_EQ(pointedAt(), opener) << "the object that opens the close-up";
    }
    EXPECT_EQ(log.count(kNoPath), 1) << "said once";
    EXPECT_EQ(economy->hints, 4) << "the group is paid once";
    EXPECT_EQ(game::testing::HintOperations::Describe().rfind("tap", 0), 0u) << game::testing::HintOperations::Describe();
}

TEST_F(CloseUpWithoutPathTest, AStepNothingOpensIsPassedOverAndWithNoStepLeftTheHintSaysItHasNone) {
    engine::LogCapture log;
    engine::GameObject* lamp = roomObject("Lamp", {-3, 0, 0});
    collection("Lamp", 0, {{ConditionEvent::Clicked, {"Lamp"}}});
    press();
    play(0.6);
    EXPECT_EQ(pointedAt(), lamp) << "the next step a player can take";
    EXPECT_EQ(count("Lockbox/BeforeHint"), 0);
    EXPECT_TRUE(hints->HasHint());

    game::SingleTask& lampTask = level->taskCollection[1].tasks[0];
    lampTask.conditions[0].completed = lampTask.isCompleted = true; // only the close-up's step is left
    hand->StopHint();
    press();
    play(0.6);
    press();
    play(0.6);
    EXPECT_FALSE(hand->CurrentTarget());
    EXPECT_FALSE(hints->HasHint());
    EXPECT_EQ(game::testing::HintOperations::Describe(), "none");
    EXPECT_EQ(log.count("can be hinted; the hint shows nothing"), 1);
    EXPECT_EQ(log.count("nothing opens it"), 1);
}

TEST_F(CloseUpWithoutPathTest, AnOpenerOnTheHiddenSceneIsReachedThroughTheSceneSwitch) {
    using SceneID = game::InteractableCollection::SceneID;
    engine::GameObject* opener = crate();
    opener->getComponent<game::InteractableCollection>()->sceneID = SceneID::Scene_1;
    engine::GameObject* sw = roomObject("SwitchScene", {4, 3, 0});
    sw->getComponent<game::InteractableCollection>()->sceneID = SceneID::Both;
    auto* scenes = add<game::MultipleScenesController>("Scenes");
    scenes->switchSceneObj = sw;
    scenes->AddInteractableCollection(opener->getComponent<game::InteractableCollection>());
    scenes->AddInteractableCollection(sw->getComponent<game::InteractableCollection>());
    scenes->activeSceneID = SceneID::Scene_2;

    press();
    play(0.8);
    EXPECT_EQ(pointedAt(), sw) << "the crate stands on the hidden scene";
    EXPECT_EQ(count("Lockbox/BeforeHint"), 1);

    scenes->activeSceneID = SceneID::Scene_1; // the player switched
    hand->StopHint();
    hints->TasksChanged(false);
    play(0.8);
    EXPECT_EQ(pointedAt(), opener);
    EXPECT_EQ(economy->hints, 4);
}

} // namespace

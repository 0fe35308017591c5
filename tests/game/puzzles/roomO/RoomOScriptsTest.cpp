// The scene scripts of rooms O1 to O3: the wife's animation gate in either
// order of its events, the scene-switch reopening (which never pays a hint),
// the view test of the second reopening, and the auto-disabled object's
// timing on delayed calls.
#include "game/hints/HintRig.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/puzzles/roomO/Room_O1_WifeAnimationGate.h"
#include "game/puzzles/roomO/Room_O2_SceneSwitchHelper.h"
#include "game/puzzles/roomO/Room_O3_AutoDisableObject.h"

using namespace hint_test;

namespace {

// Drives three small scene scripts directly through their event methods on the hint rig, with
// tasks and objects built in code instead of a loaded room. The gate is judged by the reactions
// counted after its calls, the switch helper by the task state and the hint balance, and the
// auto-disabled object by what shows as time is played. Tests that loop over cases build new
// objects or a new task collection per case, so no case inherits the last one's state.
class RoomOScriptsTest : public HintRig {
protected:
    int continued() const { return count("WifeSpineContinue/Normal"); }
};

TEST_F(RoomOScriptsTest, TheWifeContinuesAtEachShowingOnceTheSoupCameFirst) {
    struct Case {
        const char* calls; // s: soup done, w: wife shown
        int fired;
    };
    // A wife shown after the soup fires once per showing, so sww gives 2. One shown before the
    // soup shuts the gate for good: in wsw the last showing has the soup behind it and still fires
    // nothing, which a plain soup-done flag would get wrong.
    for (const Case c : {Case{"sw", 1}, Case{"ws", 0}, Case{"sww", 2}, Case{"wsw", 0}, Case{"w", 0}}) {
        SCOPED_TRACE(c.calls);
        reactions.clear();
        auto* gate = add<game::Room_O1_WifeAnimationGate>(std::string("Wife ") + c.calls);
        for (const char* k = c.calls; *k; ++k) {
            if (*k == 's') gate->SetSoupCompleted();
            else gate->SetWife();
        }
        EXPECT_EQ(continued(), c.fired);
    }
}

TEST_F(RoomOScriptsTest, ReopeningTheSceneSwitchTakesTheHintOffAndChargesNoHint) {
    auto* rules = add<game::SingleLevelController>("Rules");
    rules->level = level;
    game::TaskCollection& sw = collection("SwitchSceneClick", 0, {{ConditionEvent::Clicked, {"Switch"}}});
    sw.isActive = false;
    sw.isFinished = true;
    sw.tasks[0].isCompleted = sw.tasks[0].conditions[0].completed = true;
    collection("Drawer", 1, {{ConditionEvent::Clicked, {"Drawer"}}});
    roomObject("Drawer", {2, 0, 0});
    const int hintsBefore = economy->hints;
    auto* helper = add<game::Room_O2_SceneSwitchHelper>("SceneSwitchHelper");
    helper->ForceUnfinishTask();
    play(0.3);
    // Read again from the level's list, not through sw: adding Drawer after that reference was
    // taken may have moved the elements.
    const game::TaskCollection& reopened = level->taskCollection[0];
    EXPECT_TRUE(reopened.isActive);
    EXPECT_FALSE(reopened.isFinished);
    EXPECT_FALSE(reopened.tasks[0].conditions[0].completed);
    EXPECT_EQ(count(std::string(game::HintManager::kHintUsed) + "/Simulation"), 0) << "a scene event paid a hint";
    EXPECT_EQ(economy->hints, hintsBefore);
    // With no such collection nothing is reopened and still nothing is paid.
    level->taskCollection.erase(level->taskCollection.begin());
    helper->ForceUnfinishTask();
    play(0.3);
    EXPECT_EQ(economy->hints, hintsBefore);
}

TEST_F(RoomOScriptsTest, TheSecondSwitchIsReopenedOnlyWhileTheSecondViewShows) {
    auto* rules = add<game::SingleLevelController>("Rules");
    rules->level = level;
    auto* scenes = add<game::MultipleScenesController>("Scenes");
    game::MultipleScenesController::instance = scenes;
    auto* helper = add<game::Room_O2_SceneSwitchHelper>("SceneSwitchHelper");
    using Scene = game::InteractableCollection::SceneID;
    for (const auto& [scene, reopens] :
         {std::pair{Scene::Scene_1, false}, {Scene::None, false}, {Scene::Both, false}, {Scene::Scene_2, true}}) {
        SCOPED_TRACE(static_cast<int>(scene));
        // Emptied so that index 0 below is this case's collection and not one an earlier case
        // reopened.
        level->taskCollection.clear();
        game::TaskCollection& sw = collection("SwitchSceneClick2", 0, {{ConditionEvent::Clicked, {"Switch"}}});
        sw.isActive = false;
        sw.isFinished = true;
        scenes->activeSceneID = scene;
        helper->ForceUnfinishTask2();
        EXPECT_EQ(!level->taskCollection[0].isFinished, reopens);
    }
}

TEST_F(RoomOScriptsTest, AnAutoDisabledObjectGoesAndComesBackOnItsTimesWhileHidden) {
    struct Case {
        bool onlyCollider;
        float off, on;
    };
    for (const Case c : {Case{false, 0.5f, 0.5f}, Case{true, 0.5f, 0.5f}, Case{false, 0, 0.25f}}) {
        SCOPED_TRACE(std::to_string(c.onlyCollider) + " " + std::to_string(c.off));
        engine::GameObject* o = world().createObject("Lamp");
        auto* box = o->addComponent<engine::BoxCollider2D>();
        auto* lamp = o->addComponent<game::Room_O3_AutoDisableObject>();
        lamp->disalbeOnlyCollider = c.onlyCollider;
        lamp->disableObjafterTime = c.off;
        lamp->enableObjAferTime = c.on;
        lamp->enableObjAfer = true;
        auto shown = [&] { return c.onlyCollider ? box->enabled() : o->activeSelf(); };
        lamp->DisableOnEventCall();
        EXPECT_TRUE(shown()) << "disabled within the frame that started it";
        // The second delay runs from the disabling, not from the call. With 0.5 and 0.5 the lamp
        // goes at 0.5, is seen hidden at 0.55, returns at 1.0 and is seen at 1.05. The return has
        // to arrive even though the object is inactive by then.
        play(c.off + 0.05);
        EXPECT_FALSE(shown());
        if (c.onlyCollider) {
            EXPECT_TRUE(o->activeSelf()) << "the object itself was hidden";
        }
        play(c.on);
        EXPECT_TRUE(shown()) << "not back after its time";
        world().destroy(o);
        frames(1);
    }
}

TEST_F(RoomOScriptsTest, AnObjectThatDisablesOnEnableCyclesForAsLongAsTheSceneLives) {
    engine::GameObject* o = world().createObject("Lamp");
    // Inactive while the component is added and filled in, so that the enabling which starts the
    // first cycle finds the delays already set.
    o->setActive(false);
    auto* lamp = o->addComponent<game::Room_O3_AutoDisableObject>();
    lamp->disableObj = true;
    lamp->disableObjafterTime = 0.5f;
    lamp->enableObjAferTime = 0.25f;
    lamp->enableObjAfer = true;
    o->setActive(true);
    // No event call is made: each return enables the object and so starts the next round. A round
    // lasts 0.75 s but 0.8 s is played, so the hidden check falls 0.05, 0.10, then 0.15 s after
    // the disabling. That must stay under the 0.25 s the lamp is hidden, which limits how many
    // rounds this loop can take.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        play(0.55);
        EXPECT_FALSE(o->activeSelf());
        play(0.25);
        EXPECT_TRUE(o->activeSelf());
    }
}

} // namespace

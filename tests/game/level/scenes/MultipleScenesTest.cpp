// Two-scene rooms: the switch reaction, the scenes' places and moves, the
// zoom zones of the scene shown, the shown scene's music, and the switch
// collection before hints.

#include "support/RulesTestUtil.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/level/scenes/MultipleScenesController_SingleScene.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/BlurRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace rules_test;
using game::MultipleScenesController;
using Scene = game::MultipleScenesController_SingleScene;
using SceneID = game::InteractableCollection::SceneID;
using Transition = Scene::SceneTransition;
using engine::Vec3;

// Shared room for the two-scene tests. A test calls build() first, or sets up its own room,
// because the pointers below build() stay null until then. After that, time moves only through
// step(), and a switch is started by sending its reaction id over the bus, so the controller's
// subscription has to exist by then.
class MultipleScenesTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        hand = add<game::HintHandController>("HintHand");
        hints = add<game::HintManager>("Hints");
        blur = add<game::BlurRenderer>("Blur");
    }

    // The room: two scenes (scene 0 waiting by `first`), a switch, a lamp in
    // scene 1, a box in scene 2, a clock in both, and a level whose switch
    // collection is "SwitchSceneClick".
    void build(Transition first = Transition::Left, Transition second = Transition::Right) {
        // Two collections: "SwitchSceneClick", whose single condition gives "scene_switched", and
        // "Room", whose reaction ids are what the hint tests pass in. In "lamp_in_box" the lamp is
        // named first and the box second, so the drop target is the last name. The final task
        // belongs to the zoom zone "Safe".
        load(levelWith(std::string(R"({"taskCollectionName": "SwitchSceneClick", "tasks": [{"conditions": [)") +
                       cond("Clicked", R"("SwitchScene")", "scene_switched") + R"(]}]},
            {"taskCollectionName": "Room", "tasks": [{"conditions": [)" +
                       cond("Clicked", R"("Lamp")", "lamp_on") + "]}, {\"conditions\": [" +
                       cond("Clicked", R"("Box")", "box_open") + "]}, {\"conditions\": [" +
                       cond("Clicked", R"("Clock")", "clock_set") + "]}, {\"conditions\": [" +
                       cond("DroppedOn", R"("Lamp", "Box")", "lamp_in_box") + "]}, {\"zoomZone\": \"Safe\", \"conditions\": [" +
                       cond("Clicked", R"("Dial")", "dial_turned") + "]}]}"));
        root = world().createObject("Scenes");
        auto* go = root->addComponent<MultipleScenesController>();
        scenes = go;
        // The last argument is where the switch stands while that scene is shown: x = -3 for the
        // first scene, x = 3 for the second. It is not the scene's own position.
        scenes->scenes = {scene("Scene 1", SceneID::Scene_1, first, true, {-3, 0, 0}),
                          scene("Scene 2", SceneID::Scene_2, second, false, {3, 0, 0})};
        // Both roots start at the origin, so a later position such as (30, 0, 0) can only come
        // from the controller.
        sceneOne()->gameObject()->transform().setPosition({0, 0, 0});
        sceneTwo()->gameObject()->transform().setPosition({0, 0, 0});
        handle("Lamp", SceneID::Scene_1, sceneOne()->gameObject());
        handle("Box", SceneID::Scene_2, sceneTwo()->gameObject());
        // The clock hangs under the first scene's root but is marked Both, so a test that goes by
        // sceneID and one that goes by parent would disagree about it.
        handle("Clock", SceneID::Both, sceneOne()->gameObject());
        // The switch hangs under the common root, not under a scene, so a sliding scene does not
        // carry it along and its position can be compared with the switch places directly.
        auto* sw = handle("SwitchScene", SceneID::Both, root);
        switchObject = sw->gameObject();
        scenes->switchSceneObj = switchObject;
        // 40 frames of 1/60 s are about 0.67 s, which passes both delays. With fewer than 30
        // frames the handles would not be collected yet.
        step(40); // started, subscribed (0.1 s) and the handles collected (0.5 s)
        // Drops what was recorded during set-up, so a later take() returns only what the test
        // itself caused.
        take();
    }

    // The name also picks the music: exactly "Scene 1" gets "A1_Book", and any other name gets
    // "A2_Music".
    Scene* scene(const std::string& name, SceneID id, Transition t, bool active, Vec3 switchAt) {
        auto* s = add<Scene>(name, root);
        s->sceneID = id;
        s->sceneTransition = t;
        s->activeScene = active;
        s->soundID = name == "Scene 1" ? "A1_Book" : "A2_Music";
        // Outside the scenes, which move.
        auto* place = world().createObject(name + " switch place", root);
        place->transform().setPosition(switchAt);
        s->switchScenePosition = place;
        return s;
    }
    // Builds a clickable handle with a 1 by 1 collider. GetInteractables() comes last, when the
    // name, the scene and the click object are already in place.
    game::InteractableCollection* handle(const std::string& name, SceneID id, engine::GameObject* parent) {
        auto* go = world().createObject(name, parent);
        go->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
        auto* c = go->addComponent<game::InteractableCollection>();
        c->interactableName = name;
        c->sceneID = id;
        go->addComponent<game::ClickEventObject>();
        c->GetInteractables();
        return c;
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so the frame sees the new time. step(n) is
            // therefore n/60 s: step(15) is 0.25 s and step(30) is 0.5 s.
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    // Sends the reaction straight to the bus without clicking the switch object, so neither its
    // collider nor its click object can hold the switch back.
    void switchScene() { bus->InvokeReaction("scene_switched", CompletionType::Normal); }
    void beforeHint(const std::string& id) { bus->InvokeReaction(id, CompletionType::BeforeHint); }
    // The result of Find is used unchecked, so this may be called only with a level that has
    // "SwitchSceneClick". The one-scene test loads a level without it.
    bool switchDone() { return game::TaskCollection::Find(level->taskCollection, "SwitchSceneClick")->isFinished; }

    // Indexes the controller's list, so sceneTwo() needs a room with two scenes.
    Scene* sceneOne() { return scenes->scenes[0].get(); }
    Scene* sceneTwo() { return scenes->scenes[1].get(); }
    static Vec3 at(const Scene* s) { return s->gameObject()->transform().position(); }

    game::HintHandController* hand = nullptr;
    game::HintManager* hints = nullptr;
    game::BlurRenderer* blur = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* switchObject = nullptr;
    MultipleScenesController* scenes = nullptr;
};

TEST_F(MultipleScenesTest, AtStartTheActiveSceneIsShownAndTheOtherWaitsByItsTransition) {
    build();
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_1);
    EXPECT_EQ(at(sceneOne()), (Vec3{0, 0, 0}));
    // The second scene waits by Transition::Right, which puts it 30 units along positive x.
    EXPECT_EQ(at(sceneTwo()), (Vec3{30, 0, 0}));
    EXPECT_EQ(switchObject->transform().position(), (Vec3{-3, 0, 0}));
    // Every handle below a scene root, and the switch (registered when enabled with its collider).
    EXPECT_EQ(scenes->interactableCollections.size(), 4u);
    EXPECT_EQ(scenes->ReturnMusicForActiveScene(), "A1_Book");
    EXPECT_EQ(scenes->ReturnMusicForInActiveScene(), "A2_Music");
}

// One pair of transitions with the timing and place expected from it. moveSeconds also decides how
// many frames the test steps, so it must be the real length of the slide.
struct SwitchCase {
    Transition first;
    Transition second;
    float blur;
    float moveSeconds;
    Vec3 firstAway; // scene 0's place once scene 2 is shown
};

class SceneSwitchTest : public MultipleScenesTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SceneSwitchTest, TwoSwitchesReturnToTheFirstSceneAndEachMarksTheSwitchDone) {
    const SwitchCase c = GetParam();
    build(c.first, c.second);
    // Cleared by hand so that the true value read after the switch must have been set by the
    // switch itself. The same is done before the way back.
    game::TaskCollection::Find(level->taskCollection, "SwitchSceneClick")->isFinished = false;

    switchScene();
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_2);
    EXPECT_FLOAT_EQ(scenes->blurDuration2, c.blur);
    EXPECT_TRUE(blur->isTransitioning());
    EXPECT_TRUE(switchDone());
    EXPECT_EQ(switchObject->transform().position(), (Vec3{3, 0, 0}));
    // Stops three frames before the slide should end: 0.5 s gives 30 - 3 = 27 frames, 0.25 s gives
    // 15 - 3 = 12. The six frames that follow go three past the end, so the check brackets the
    // duration without depending on an exact frame.
    step(static_cast<int>(c.moveSeconds * 60) - 3);
    EXPECT_NE(at(sceneOne()), c.firstAway) << "still sliding";
    step(6);
    EXPECT_EQ(at(sceneOne()), c.firstAway);
    EXPECT_EQ(at(sceneTwo()), (Vec3{0, 0, 0}));

    game::TaskCollection::Find(level->taskCollection, "SwitchSceneClick")->isFinished = false;
    step(30); // the blur is over
    switchScene();
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_1);
    EXPECT_TRUE(switchDone());
    // 40 frames outlast the longer of the two slides, which takes 30.
    step(40);
    EXPECT_EQ(at(sceneOne()), (Vec3{0, 0, 0}));
    EXPECT_EQ(switchObject->transform().position(), (Vec3{-3, 0, 0}));
}

// The sideways pair blurs for 0.2 s, slides for 0.5 s and parks the first scene 30 units away in
// x. The vertical pair takes half of each time and parks it 15 units away in y.
INSTANTIATE_TEST_SUITE_P(Transitions, SceneSwitchTest,
                         ::testing::Values(SwitchCase{Transition::Left, Transition::Right, 0.2f, 0.5f, {-30, 0, 0}},
                                           SwitchCase{Transition::Top, Transition::Bottom, 0.1f, 0.25f, {0, 15, 0}}));

TEST_F(MultipleScenesTest, OtherReactionsAndOtherTypesLeaveTheScenesAlone) {
    build();
    bus->InvokeReaction("scene_switched", CompletionType::Simulation);
    bus->InvokeReaction("lamp_on", CompletionType::Normal);
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_1);
    // Undone with the switch's id does change the scene, unlike Simulation above, so the type is
    // not simply compared with Normal.
    bus->InvokeReaction("scene_switched", CompletionType::Undone);
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_2);
}

// Each switch fades the hidden scene's music out and plays the shown one's,
// looped; a scene music that is no sound is logged and plays nothing.
TEST_F(MultipleScenesTest, TheShownScenesMusicPlaysAfterEachSwitch) {
    auto* sounds = add<game::SoundManager>("Sounds");
    // Only these two pool items get an audio source, which is why the second scene's music is
    // changed to "A2_Safe" after build().
    for (game::SoundItem item : {game::SoundItem::A1_Book, game::SoundItem::A2_Safe})
        sounds->mySoundPool[item].audioSource = add<engine::AudioSource>("Source", sounds->gameObject());
    const auto source = [&](game::SoundItem item) { return sounds->mySoundPool[item].audioSource.get(); };
    build();
    sceneTwo()->soundID = "A2_Safe";
    // Empties the list of played sounds, so the comparisons below see only what the switches
    // start.
    game::SoundManager::ClearPlayedSounds();

    const auto volume = [&](game::SoundItem item) { return source(item)->volume; };
    // Half way through the fade the hidden music is lower, the shown one rising.
    const auto crossFading = [&](game::SoundItem hidden, game::SoundItem shown) {
        // 15 frames are 0.25 s into the fade and the next 45 bring it to 1 s, when the shown music
        // must be at full volume. The wide limits 0.1 and 0.9 test the direction of the fade, not
        // its curve.
        step(15);
        EXPECT_LT(volume(hidden), 0.9f);
        EXPECT_GT(volume(shown), 0.1f);
        EXPECT_LT(volume(shown), 0.9f);
        step(45);
        EXPECT_FLOAT_EQ(volume(shown), 1);
    };
    switchScene();
    crossFading(game::SoundItem::A1_Book, game::SoundItem::A2_Safe);
    EXPECT_EQ(game::SoundManager::PlayedSounds(), (std::vector<std::string>{"A2_Safe"}));
    EXPECT_TRUE(source(game::SoundItem::A2_Safe)->loop);
    switchScene();
    crossFading(game::SoundItem::A2_Safe, game::SoundItem::A1_Book);
    EXPECT_EQ(game::SoundManager::PlayedSounds(), (std::vector<std::string>{"A2_Safe", "A1_Book"}));

    // Two switches have brought the first scene back, so the third one shows the second scene and
    // asks for this unknown name.
    sceneTwo()->soundID = "No_Such_Music";
    engine::LogCapture log;
    switchScene();
    step(15);
    EXPECT_LT(volume(game::SoundItem::A1_Book), 0.9f) << "the hidden music fades out all the same";
    step(45);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No_Such_Music"));
    // The list still holds the two earlier entries, so the unknown name added none.
    EXPECT_EQ(game::SoundManager::PlayedSounds().size(), 2u);
}

TEST_F(MultipleScenesTest, OnlyTheShownScenesZoomZonesCanBeClicked) {
    build();
    auto* zones = add<game::ZoomZoneController>("Zones");
    zones->contentObj = world().createObject("Zone content");
    // Returns the collider because its enabled state is what decides whether the zone can be
    // clicked, and that is what the checks below read.
    auto zone = [&](const std::string& name, SceneID id, bool info) {
        game::InteractableCollection* c = handle(name, id, zones->contentObj.get());
        c->infoZZ = info;
        c->gameObject()->addComponent<game::ZoomZoneClickObject>()->zoomZoneId = name;
        return c->gameObject()->getComponent<engine::BoxCollider2D>();
    };
    engine::BoxCollider2D* drawer = zone("Drawer", SceneID::Scene_1, false);
    engine::BoxCollider2D* safe = zone("Safe", SceneID::Scene_2, false);
    engine::BoxCollider2D* shelf = zone("Shelf", SceneID::Both, false);
    engine::BoxCollider2D* note = zone("Note", SceneID::Scene_2, true);
    // Switched off beforehand because the note belongs to the second scene: if it were treated
    // like "Safe", the coming switch would enable it. Staying off shows it was skipped.
    note->setEnabled(false);
    step();

    switchScene();
    EXPECT_FALSE(drawer->enabled());
    EXPECT_TRUE(safe->enabled());
    EXPECT_TRUE(shelf->enabled());
    EXPECT_FALSE(note->enabled()) << "an information zone is left as it is";
    step(30);
    switchScene();
    EXPECT_TRUE(drawer->enabled());
    EXPECT_FALSE(safe->enabled());
    EXPECT_TRUE(shelf->enabled());
}

TEST_F(MultipleScenesTest, BeforeAHintTheSwitchCollectionOpensOnlyForATargetInTheOtherScene) {
    build();
    // The reaction asked for, whether the switch collection should still count as done afterwards,
    // and whether the target should be found in the other scene.
    struct Case {
        const char* reaction;
        bool switchDoneAfter;
        bool inOther;
    };
    // The box lies in scene 2, a drop is hinted at its target (the box),
    // the clock is in both scenes and an unknown id finds nothing.
    for (const Case c : {Case{"box_open", false, true}, Case{"lamp_on", true, false}, Case{"lamp_in_box", false, true},
                         Case{"clock_set", true, false}, Case{"no_such_step", true, false}}) {
        // The done flag and the hand's flag are reset for each case, since the previous case may
        // have changed them. The press counter keeps growing, so it is compared by difference
        // instead.
        game::TaskCollection::Find(level->taskCollection, "SwitchSceneClick")->isFinished = true;
        hand->interactableInAnotherScene = false;
        const int presses = hints->hintButtonClicks;
        beforeHint(c.reaction);
        EXPECT_EQ(switchDone(), c.switchDoneAfter) << c.reaction;
        EXPECT_EQ(hand->interactableInAnotherScene, c.inOther) << c.reaction;
        EXPECT_EQ(hints->hintButtonClicks - presses, c.inOther ? 1 : 0) << c.reaction << ": the hint is asked anew";
    }
    // A target in the scene shown marks the collection done.
    game::TaskCollection::Find(level->taskCollection, "SwitchSceneClick")->isFinished = false;
    // The loop began with the flag already true, so there "lamp_on" could not tell setting it from
    // leaving it. Starting from false shows that it is set.
    beforeHint("lamp_on");
    EXPECT_TRUE(switchDone());
}

TEST_F(MultipleScenesTest, AZoomZoneHintLooksForTheCloseUpsHandleNotARoomObjectOfThatName) {
    build();
    handle("Safe", SceneID::Scene_1, sceneOne()->gameObject()); // a room object named like the close-up
    // Both handles carry the name "Safe" but lie in different scenes. The ZoomZoneClickObject
    // added next is what makes this one the close-up.
    game::InteractableCollection* zone = handle("Safe", SceneID::Scene_2, root);
    zone->gameObject()->addComponent<game::ZoomZoneClickObject>()->zoomZoneId = "Safe";
    game::TaskCollection& sw = *game::TaskCollection::Find(level->taskCollection, "SwitchSceneClick");

    sw.isFinished = true;
    scenes->BeforeHintSceneOrZZSetUp(false);
    // "Safe" is no reaction id in this level but the zoom zone's name. The flag passed just before
    // decides which of the two handles it is matched with.
    beforeHint("Safe");
    EXPECT_TRUE(switchDone()) << "the room object of that name is on the scene shown";
    scenes->BeforeHintSceneOrZZSetUp(true);
    beforeHint("Safe");
    EXPECT_FALSE(switchDone()) << "the close-up lies on the other scene";
    EXPECT_TRUE(hand->interactableInAnotherScene);
}

// The three obstacles are a running blur, a disabled collider and an inactive click object. Each
// is removed before the next is set, so a refusal has one cause at a time.
TEST_F(MultipleScenesTest, TheSwitchIsForcedOnlyWhenItCanBeClickedAndNoBlurRuns) {
    build();
    int clicks = 0;
    events->interactableClicked.add([&](game::InteractableObject*) { ++clicks; });
    blur->ShowTransitionAnimation(0.1f, false);
    EXPECT_FALSE(scenes->ForceSwitchScene());
    // Half a second is enough for the 0.1 s blur to finish.
    step(30);
    switchObject->getComponent<engine::BoxCollider2D>()->setEnabled(false);
    EXPECT_FALSE(scenes->ForceSwitchScene());
    switchObject->getComponent<engine::BoxCollider2D>()->setEnabled(true);
    switchObject->getComponent<game::ClickEventObject>()->isActive = false;
    EXPECT_FALSE(scenes->ForceSwitchScene());
    switchObject->getComponent<game::ClickEventObject>()->isActive = true;
    EXPECT_TRUE(scenes->ForceSwitchScene());
    // Counted over the whole test, so the three refused attempts raised no click and the accepted
    // one raised exactly one.
    EXPECT_EQ(clicks, 1);
}

TEST_F(MultipleScenesTest, ARoomWithOneSceneIsLoggedAndItsSwitchDoesNothing) {
    load(levelWith(R"({"taskCollectionName": "Room", "tasks": []})"));
    root = world().createObject("Scenes");
    scenes = root->addComponent<MultipleScenesController>();
    scenes->scenes = {scene("Scene 1", SceneID::Scene_1, Transition::Left, true, {0, 0, 0})};
    // The capture starts before the first frame, so a message logged while the controller starts
    // is counted too.
    engine::LogCapture log;
    step(40);
    switchScene();
    switchScene();
    // The id stays None even though the only scene is flagged active, so the controller never took
    // that scene as the shown one.
    EXPECT_EQ(scenes->activeSceneID, SceneID::None);
    // Start-up and two switch reactions together give one message; it is not repeated per switch.
    EXPECT_EQ(log.count("needs two scenes"), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "needs two scenes"));
}

} // namespace

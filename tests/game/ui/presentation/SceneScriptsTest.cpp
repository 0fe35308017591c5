// Scene scripts that level data binds to its reactions.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/room/input/InputManager.h"
#include "game/ui/presentation/CustomTranslateObject.h"
#include "game/ui/presentation/OnEnableDisableReaction.h"
#include "game/room/camera/ParallaxMove.h"
#include "game/ui/presentation/ParallaxEditor.h"
#include "game/ui/presentation/PassCodeSoundHelper.h"
#include "game/ui/presentation/PatientSpeechBubble.h"
#include "game/ui/presentation/TwoBoolsReaction.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs scene scripts in a world with a reaction bus and room input, and judges them by their side
// effects. Reactions raised on the bus are collected by id, and blocked input is measured by
// stepping frames until it is free. The remaining cases read positions, colours and texts directly
// from the objects the scripts drive. Scripts are set up first and then given a frame to start,
// because several take their starting values at that moment.
class SceneScriptsTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        bus = add<game::ReactionController>("Reactions");
        // Keeps the id alone, in the order raised; repeats stay in the list so that they can be
        // counted.
        bus->hint.add([this](std::string id, game::CompletionType) { reactions.push_back(id); });
        input = add<game::InputManager>("Input");
        frames(1);
    }
    // Counts from the start of the test, so later expectations include the earlier reactions.
    int fired(const std::string& id) { return static_cast<int>(std::count(reactions.begin(), reactions.end(), id)); }
    // Seconds until room input is free again (0 when it is not blocked).
    double blockedFor() {
        int n = 0;
        // The limit of 1000 frames, about 16.7 s, turns a block that never ends into a failed
        // comparison instead of a hang.
        while (input->isBlockerActive() && n < 1000) {
            frames(1);
            ++n;
        }
        return n / 60.0;
    }
    std::vector<std::string> reactions;
    game::ReactionController* bus = nullptr;
    game::InputManager* input = nullptr;
};

TEST_F(SceneScriptsTest, TwoConditionsFireOnceBothHoldAndAgainOnEachLaterMark) {
    auto* two = add<game::TwoBoolsReaction>("Two");
    two->reactionID = "BothDone";
    // Marking with false still counts as done: what matters is that each setter was called, not
    // the value passed.
    two->SetSecondBool(false);
    EXPECT_EQ(fired("BothDone"), 0);
    two->SetFirstBool(false);
    EXPECT_EQ(fired("BothDone"), 1);
    // Both marks stay set after the reaction, so one further call is enough to raise it again.
    two->SetFirstBool(true);
    EXPECT_EQ(fired("BothDone"), 2);
}

TEST_F(SceneScriptsTest, TheSecondBlockHalfBlocksUntilFivePointZeroFiveSecondsAfterTheFirst) {
    struct Case {
        double gap;      // seconds between the halves (negative: the second half first)
        double expected; // seconds input stays blocked after the later half
    };
    // A gap of 1 s leaves 5.05 - 1 = 4.05 s. At 5 s the subtraction would leave 0.05 s, but 0.75 s
    // is expected. With the halves swapped, the full 5.05 s runs from the first half.
    for (const Case& c : {Case{1, 4.05}, Case{5, 0.75}, Case{-1, 5.05}}) {
        auto* two = add<game::TwoBoolsReaction>("Two");
        frames(1);
        if (c.gap >= 0) {
            two->SetFirstBlock();
            seconds(c.gap);
            two->SetSecondBlock();
        } else {
            two->SetSecondBlock();
            // The second half alone blocks nothing; it waits for the first.
            EXPECT_FALSE(input->isBlockerActive());
            seconds(-c.gap);
            two->SetFirstBlock();
        }
        // The tolerance is two and a half frames, about 0.04 s, since time moves here in whole
        // frames.
        EXPECT_NEAR(blockedFor(), c.expected, 2.5 / 60) << "gap " << c.gap;
        // The next case needs a script on which neither half has been set.
        world().destroyImmediate(two->gameObject());
    }
}

TEST_F(SceneScriptsTest, EnableAndDisableReactionsAndTheOneTimePasscodeSound) {
    auto* go = world().createObject("Door");
    // Inactive while it is put together, so the first showing comes after the id and the flags are
    // set.
    go->setActive(false);
    auto* r = go->addComponent<game::OnEnableDisableReaction>();
    r->reactionID = "DoorShown";
    r->invokeOnDisable = true;
    go->addComponent<game::PassCodeSoundHelper>();
    go->setActive(true);
    go->setActive(false);
    // One reaction for the showing and one for the hiding.
    EXPECT_EQ(fired("DoorShown"), 2);
    // Mutes the script, so the three switches that follow add nothing to the count.
    r->SetIsActive(false);
    go->setActive(true);
    go->setActive(false);
    go->setActive(true);
    EXPECT_EQ(fired("DoorShown"), 2);
    // The door has been shown three times by now, yet the sound was asked for once.
    EXPECT_EQ(fired("PasscodeSound"), 1);
}

TEST_F(SceneScriptsTest, TheObjectFollowsTheActiveSceneWithOneMoveAtATime) {
    auto* scenes = add<game::MultipleScenesController>("Scenes");
    scenes->activeSceneID = game::MultipleScenesController::SceneID::Scene_1;
    engine::GameObject* target = world().createObject("Cat");
    engine::GameObject* spot1 = world().createObject("Spot1");
    spot1->transform().setPosition({10, 0, 0});
    auto* follow = add<game::CustomTranslateObject>("Follow");
    follow->targetObject = target;
    follow->targetPosition1 = spot1;
    follow->targetPosition2 = world().createObject("Spot2");
    follow->moveSpeed = 5;
    frames(1);
    seconds(1.5); // three checks since the start, each restarting the move
    // 1.5 s at 5 units a second is 7.5. If restarted moves piled up, the object would be further
    // along, or already at 10.
    EXPECT_NEAR(target->transform().position().x, 7.5, 0.2) << "5 units a second, not faster";
    // By now 2.5 s would cover 12.5 units, so this shows that the move stops at its target.
    seconds(1);
    EXPECT_NEAR(target->transform().position().x, 10, 0.02);
}

TEST_F(SceneScriptsTest, TheSpeechBubbleFadesInHoldsAndFadesOutAndBlanksForANewUtterance) {
    engine::GameObject* tmpl = world().createObject("BubbleTemplate");
    tmpl->addComponent<engine::SpriteRenderer>();
    tmpl->transform().setLocalScale({2, 2, 1});
    tmpl->setActive(false);
    auto* bubble = add<game::PatientSpeechBubble>("Patient");
    bubble->speechBubbleTemplate = tmpl;
    bubble->speechBubbleFliped = true;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* content = world().createObject("Say" + std::to_string(i), bubble->gameObject());
        content->addComponent<engine::SpriteRenderer>();
        world().createObject("Text", content)->addComponent<engine::WorldText>();
        // The content, the seconds it is held and its scale; the bubble multiplies the scale by
        // the template's.
        bubble->contentObjects.push_back({content, 1.0f, {1.5f, 1, 1}});
    }
    frames(1);
    // Clear is black as well as transparent, so a fade moves all four channels and not just the
    // alpha.
    const engine::Color clear{0, 0, 0, 0}, opaque{1, 1, 1, 1};
    EXPECT_EQ(bubble->CurrentColor(), clear) << "invisible at start";
    auto* text = bubble->contentObjects[0].content->findChild("Text")->getComponent<engine::WorldText>();

    bubble->ShowContent(0);
    // 2 from the template times 1.5 from the content is 3, negative because the bubble is flipped.
    EXPECT_EQ(bubble->tempSpeechBubble->transform().localScale().x, -3) << "the content's scale, mirrored";
    // Part of the way through the 0.24 s fade in; the wide bounds avoid tying the test to an exact
    // frame.
    seconds(0.15);
    EXPECT_GT(bubble->CurrentColor().a, 0.3f);
    EXPECT_LT(bubble->CurrentColor().a, 0.9f);
    seconds(0.15);
    EXPECT_EQ(bubble->CurrentColor(), opaque);
    EXPECT_EQ(text->color, opaque) << "texts fade with the bubble";
    bubble->ShowContent(0);
    EXPECT_EQ(bubble->CurrentColor(), opaque) << "the same utterance again is not blanked first";
    seconds(1.5); // 0.24 s in, 1 s held, then fading out
    EXPECT_EQ(bubble->CurrentColor(), clear);

    bubble->ShowContent(1);
    seconds(0.3);
    EXPECT_FALSE(bubble->contentObjects[0].content->activeSelf());
    EXPECT_TRUE(bubble->contentObjects[1].content->activeSelf());
    // Content 1 is still showing, so this is a change of utterance, and the blanking is checked
    // before a frame passes.
    bubble->ShowContent(0);
    EXPECT_EQ(bubble->CurrentColor(), clear) << "another utterance blanks the bubble at once";

    bubble->DisableSpeechBubble();
    seconds(0.3);
    // After this call ShowContent is ignored; the 0.3 s below would have been enough for a full
    // fade in.
    bubble->DontShowSpeechBubble();
    bubble->ShowContent(1);
    seconds(0.3);
    EXPECT_EQ(bubble->CurrentColor(), clear) << "stays invisible";
}

TEST_F(SceneScriptsTest, TheParallaxPanelTunesEachLayerAndPutsEverythingBack) {
    auto* editor = add<game::ParallaxEditor>("Panel");
    engine::GameObject* cam = world().createObject("Camera");
    // Placed before the first frame, because the panel puts back the positions it found when it
    // started.
    cam->transform().setPosition({1, 2, -10});
    editor->cameraTrans = cam;
    for (int i = 0; i < 2; ++i) {
        auto* follower = add<game::ParallaxMove>("Layer" + std::to_string(i));
        // Gives the layers 0.25 and 0.5, so a slider or label tied to the wrong layer would show
        // the wrong number.
        follower->speedCoefficient = 0.25f * static_cast<float>(i + 1);
        // The four lists run in parallel: the same index means the same layer, so they have to
        // grow together.
        editor->parallaxMove.emplace_back(follower);
        editor->layers.emplace_back(follower->gameObject());
        editor->texts.emplace_back(world().createObject("Label")->addComponent<engine::UiText>());
        editor->sliders.emplace_back(world().createObject("Slider")->addComponent<engine::Slider>());
    }
    frames(1);
    EXPECT_EQ(editor->texts[1]->text, "0.50");
    EXPECT_FLOAT_EQ(editor->sliders[0]->value, 0.25f);
    // One slider change has to reach both the layer's coefficient and its label, which shows two
    // decimals.
    editor->sliders[1]->setValue(0.8f);
    EXPECT_FLOAT_EQ(editor->parallaxMove[1]->speedCoefficient, 0.8f);
    EXPECT_EQ(editor->texts[1]->text, "0.80");
    cam->transform().setPosition({9, 9, -10});
    editor->layers[0]->transform().setPosition({5, 0, 0});
    // Covers the camera and the layers alike; the layers return to the origin, where they were
    // created.
    editor->ResetPositions();
    EXPECT_EQ(cam->transform().position(), (engine::Vec3{1, 2, -10}));
    EXPECT_EQ(editor->layers[0]->transform().position(), (engine::Vec3{0, 0, 0}));
}

TEST_F(SceneScriptsTest, LevelDataReachesOnlyTheOperationsMarkedForIt) {
    engine::GameObject* go = world().createObject("Exit");
    auto* two = go->addComponent<game::TwoBoolsReaction>();
    engine::LogCapture log;
    // The result is the number of receivers: 1 when the operation ran, 0 when nothing accepted the
    // message.
    EXPECT_EQ(engine::sendDataMessage(*go, "SetFirstBlock"), 1);
    EXPECT_TRUE(two->three);
    EXPECT_EQ(engine::sendDataMessage(*go, "SetFirstBool"), 0) << "takes an argument: not a message from data";
    EXPECT_FALSE(two->one);
    const engine::TypeInfo* quit = engine::TypeRegistry::instance().find("QuitScene");
    // Fatal, because the loop below reads through this pointer.
    ASSERT_NE(quit, nullptr);
    // A closed list by default: a method that quits the scene may not be callable from level data,
    // and the failing name is printed.
    for (const engine::MethodInfo& m : quit->methods) EXPECT_FALSE(m.fromData) << m.name;
}

} // namespace

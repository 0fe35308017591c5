// The game's test adapter: readiness, identity keys and input into the room's hub.
#include "../TestingFixture.h"

#include "engine/ui/Canvas.h"
#include "game/room/InteractableCollection.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"
#include "game/testing/gameadapter/TestGameAdapter.h"
#include "game/ui/LoadingPanel.h"

#include <gtest/gtest.h>

using game::testing::IdentityKeyValue;
using game::testing::TestGameAdapter;
using testing_test::TestingFixture;

namespace {

class GameAdapterTest : public TestingFixture {
protected:
    TestGameAdapter adapter;
};

} // namespace

TEST_F(GameAdapterTest, ReadinessFollowsTheLoadingPanelAndTheInputSwitch) {
    game::LoadingPanel::loadingShown = false;
    // No input hub: never ready, and nothing to name.
    EXPECT_FALSE(adapter.isReady());
    EXPECT_FALSE(adapter.getBlockingReason());
    EXPECT_TRUE(adapter.isInputBlocked());

    world().createObject("Hub")->addComponent<game::InputManager>();
    struct Case {
        bool loading;
        bool inputOn;
        bool ready;
        std::optional<std::string> reason;
    };
    const Case cases[] = {
        {false, true, true, std::nullopt},
        {true, true, false, "Loading panel is active"},
        {false, false, false, "Input is blocked (animation or cutscene)"},
        {true, false, false, "Loading panel is active"}, // the panel is named first
    };
    for (const Case& c : cases) {
        game::LoadingPanel::loadingShown = c.loading;
        game::NewInputController::inputEnabled = c.inputOn;
        SCOPED_TRACE(std::to_string(c.loading) + "/" + std::to_string(c.inputOn));
        EXPECT_EQ(adapter.isReady(), c.ready);
        EXPECT_EQ(adapter.checkCondition("idle"), c.ready);
        EXPECT_EQ(adapter.checkCondition("loadingComplete"), !c.loading);
        EXPECT_EQ(adapter.checkCondition("inputEnabled"), c.inputOn);
        EXPECT_EQ(adapter.getBlockingReason(), c.reason);
    }
    EXPECT_FALSE(adapter.checkCondition("sceneLoaded")); // unknown names never hold
    EXPECT_EQ(adapter.getSupportedConditions(),
              (std::vector<std::string>{"loadingComplete", "inputEnabled", "ready", "idle"}));
}

TEST_F(GameAdapterTest, IdentityKeysAreTheInteractableNames) {
    engine::GameObject* key = world().createObject("Key");
    key->addComponent<game::InteractableCollection>()->interactableName = "brass-key";
    engine::GameObject* unnamed = world().createObject("Box");
    unnamed->addComponent<game::InteractableCollection>();
    engine::GameObject* plain = world().createObject("Wall");

    EXPECT_TRUE(adapter.canIdentify(key));
    EXPECT_TRUE(adapter.canIdentify(unnamed));
    EXPECT_FALSE(adapter.canIdentify(plain));
    EXPECT_FALSE(adapter.canIdentify(nullptr));
    EXPECT_EQ(adapter.getDynamicKey(key), "brass-key");
    EXPECT_FALSE(adapter.getDynamicKey(unnamed));
    EXPECT_EQ(adapter.getAllKeys(key), (std::vector<IdentityKeyValue>{{"interactableName", "brass-key"}}));
    EXPECT_TRUE(adapter.getAllKeys(nullptr).empty());
    EXPECT_EQ(adapter.gameName(), "Sallowmere");
}

TEST_F(GameAdapterTest, HandlesWorldObjectsOnlyAndReachesTheHubsPointer) {
    engine::GameObject* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* button = world().createObject("Button", canvas);
    engine::GameObject* lamp = world().createObject("Lamp");
    EXPECT_FALSE(adapter.canHandle(button));
    EXPECT_FALSE(adapter.canHandle(canvas));
    EXPECT_TRUE(adapter.canHandle(lamp));
    EXPECT_FALSE(adapter.canHandle(nullptr));

    adapter.press({10, 10}); // without a hub: nothing, and no crash
    auto* hub = world().createObject("Hub")->addComponent<game::InputManager>();
    adapter.pressMulti({{40, 30}, {90, 90}});
    EXPECT_TRUE(hub->IsMousePressed());
    adapter.releaseMulti({{40, 30}});
    EXPECT_FALSE(hub->IsMousePressed());

    executor->startRoutine(adapter.drag({0, 0}, {100, 0}, 0.25f));
    frames(1);
    EXPECT_TRUE(hub->IsMousePressed());
    realSeconds(0.5);
    EXPECT_FALSE(hub->IsMousePressed());
}

// The game's test adapter: readiness, identity keys and input into the room's hub.
#include "../TestingFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/InteractableCollection.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"
#include "game/room/mechanics/DraggableOnLineObject.h"
#include "game/room/mechanics/PuzzleClassicController.h"
#include "game/room/mechanics/PuzzleClassicPart.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/gameadapter/TestGameAdapter.h"
#include "game/ui/LoadingPanel.h"

#include <gtest/gtest.h>

#include <map>

using game::testing::IdentityKeyValue;
using game::testing::TestGameAdapter;
using testing_test::TestingFixture;

namespace {

// Notes the drag events the UI element under the pointer receives.
class DragRecorder : public engine::Behaviour, public engine::PointerHandler {
public:
    std::vector<std::string> log;
    // Drag moves are counted and kept out of the log, since their number depends on the frame
    // rate. That leaves the log with a fixed sequence a test can compare whole.
    int drags = 0;
    bool onPointerDown(engine::PointerEventData&) override { return note("down"); }
    bool onPointerUp(engine::PointerEventData&) override { return note("up"); }
    bool onBeginDrag(engine::PointerEventData&) override { return note("begin"); }
    bool onDrag(engine::PointerEventData&) override { return ++drags > 0; }
    bool onEndDrag(engine::PointerEventData&) override { return note("end"); }

private:
    bool note(const char* kind) {
        log.emplace_back(kind);
        return true;
    }
};

class GameAdapterTest : public TestingFixture {
protected:
    // Tests call this adapter directly. It isn't registered by the fixture class, so a test that
    // needs it behind the registry must register one itself.
    TestGameAdapter adapter;
};

} // namespace

TEST_F(GameAdapterTest, ReadinessFollowsTheLoadingPanelAndTheInputSwitch) {
    // Static, like inputEnabled below: the value survives from one test to the next, so tests that
    // depend on it set it first.
    game::LoadingPanel::loadingShown = false;
    // No input hub: never ready, and nothing to name.
    EXPECT_FALSE(adapter.isReady());
    EXPECT_FALSE(adapter.getBlockingReason());
    EXPECT_TRUE(adapter.isInputBlocked());

    // From here on a hub exists, and the two switches alone decide the outcome.
    world().createObject("Hub")->addComponent<game::InputManager>();
    struct Case {
        bool loading;
        bool inputOn;
        bool ready;
        std::optional<std::string> reason;
    };
    // Ready needs both the panel gone and input on. The last row has both obstacles at once, and
    // the reason reported is the panel's.
    const Case cases[] = {
        {false, true, true, std::nullopt},
        {true, true, false, "Loading panel is active"},
        {false, false, false, "Input is blocked (animation or cutscene)"},
        {true, false, false, "Loading panel is active"}, // the panel is named first
    };
    for (const Case& c : cases) {
        game::LoadingPanel::loadingShown = c.loading;
        game::NewInputController::inputEnabled = c.inputOn;
        // Names the failing row by its two switches, for example "1/0" for loading with input off.
        SCOPED_TRACE(std::to_string(c.loading) + "/" + std::to_string(c.inputOn));
        EXPECT_EQ(adapter.isReady(), c.ready);
        EXPECT_EQ(adapter.checkCondition("idle"), c.ready);
        // The two single conditions each follow their own switch: with the panel up and input on,
        // "inputEnabled" holds while "loadingComplete" and "ready" don't.
        EXPECT_EQ(adapter.checkCondition("loadingComplete"), !c.loading);
        EXPECT_EQ(adapter.checkCondition("inputEnabled"), c.inputOn);
        EXPECT_EQ(adapter.getBlockingReason(), c.reason);
    }
    EXPECT_FALSE(adapter.checkCondition("sceneLoaded")); // unknown names never hold
    EXPECT_EQ(adapter.getSupportedConditions(),
              (std::vector<std::string>{"loadingComplete", "inputEnabled", "ready", "idle", "settled"}));
}

namespace {
// Adds nothing of its own; the blocking and unblocking by name come from the base.
struct AnimatedBoard : game::MiniGameInputController {};
} // namespace

// Settled is ready with no mini-game animating: a piece still landing keeps
// a driver's next look waiting.
TEST_F(GameAdapterTest, SettledWaitsForTheMiniGamesAnimations) {
    game::LoadingPanel::loadingShown = false;
    game::NewInputController::inputEnabled = true;
    EXPECT_FALSE(adapter.checkCondition("settled")); // no input hub
    auto* hub = world().createObject("Hub")->addComponent<game::InputManager>();
    auto* board = world().createObject("Board")->addComponent<AnimatedBoard>();
    // The board has to be known to the hub, which keeps the mini-game controllers; the adapter is
    // never handed the board itself.
    hub->RegisterMiniGameController(board);
    EXPECT_TRUE(adapter.checkCondition("settled"));
    // A block is taken under a name and released under the same name. Until then "settled" fails
    // while "ready" still holds, which is the whole difference between the two.
    board->BlockAnimation("landing");
    EXPECT_FALSE(adapter.checkCondition("settled"));
    EXPECT_TRUE(adapter.checkCondition("ready")); // input itself is open
    board->UnblockAnimation("landing");
    EXPECT_TRUE(adapter.checkCondition("settled"));
    // No animation is left at this point, so the closed input alone makes "settled" fail.
    game::NewInputController::inputEnabled = false;
    EXPECT_FALSE(adapter.checkCondition("settled"));
}

TEST_F(GameAdapterTest, IdentityKeysAreTheInteractableNames) {
    engine::GameObject* key = world().createObject("Key");
    key->addComponent<game::InteractableCollection>()->interactableName = "brass-key";
    engine::GameObject* unnamed = world().createObject("Box");
    unnamed->addComponent<game::InteractableCollection>();
    engine::GameObject* plain = world().createObject("Wall");

    EXPECT_TRUE(adapter.canIdentify(key));
    // Having the collection component is enough to be identifiable, even without a name. The key
    // is a separate question: the unnamed box gets none below, so callers must allow for an
    // identifiable object with no key.
    EXPECT_TRUE(adapter.canIdentify(unnamed));
    EXPECT_FALSE(adapter.canIdentify(plain));
    EXPECT_FALSE(adapter.canIdentify(nullptr));
    EXPECT_EQ(adapter.getDynamicKey(key), "brass-key");
    EXPECT_FALSE(adapter.getDynamicKey(unnamed));
    EXPECT_EQ(adapter.getAllKeys(key), (std::vector<IdentityKeyValue>{{"interactableName", "brass-key"}}));
    // Null yields an empty list, just as canIdentify answers false for it.
    EXPECT_TRUE(adapter.getAllKeys(nullptr).empty());
    EXPECT_EQ(adapter.gameName(), "Sallowmere");
}

// In the object tree a jigsaw's pieces, which carry no collection of their
// own, are keyed as the draggables beside them are: by their jigsaw's name
// and their own; a jigsaw without a name keys its pieces by their names.
TEST_F(GameAdapterTest, TheObjectTreeKeysJigsawPiecesLikeOtherDraggables) {
    // Gives the lever and the pieces the same collider and sprite, so they differ only in their
    // game components and their place in the tree.
    const auto drawnWithCollider = [&](const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = world().createObject(name, parent);
        go->addComponent<engine::BoxCollider2D>();
        go->addComponent<engine::SpriteRenderer>();
        return go;
    };
    engine::GameObject* zone = world().createObject("MechanicsZone");
    engine::GameObject* lever = drawnWithCollider("Lever", zone);
    lever->addComponent<game::InteractableCollection>()->interactableName = "Lever";
    lever->addComponent<game::DraggableOnLineObject>();
    // This jigsaw has a collection with a name, while its pieces have only the part component.
    // Their keys must therefore take the first half from the parent.
    engine::GameObject* named = world().createObject("Jigsaw", zone);
    named->addComponent<game::InteractableCollection>()->interactableName = "Jigsaw";
    named->addComponent<game::PuzzleClassicController>();
    drawnWithCollider("JigsawLeft", named)->addComponent<game::PuzzleClassicPart>();
    drawnWithCollider("JigsawRight", named)->addComponent<game::PuzzleClassicPart>();
    // This jigsaw has a controller but no collection, so there is no name to put in front of its
    // piece's.
    engine::GameObject* unnamed = world().createObject("Loose", zone);
    unnamed->addComponent<game::PuzzleClassicController>();
    drawnWithCollider("Corner", unnamed)->addComponent<game::PuzzleClassicPart>();

    // Registration comes before both the scan and the reading of the tree, because the keys in the
    // tree come from the registered adapter.
    game::testing::AdapterRegistry::registerAdapter(std::make_shared<TestGameAdapter>());
    tagger->scanAndTagAll();
    std::map<std::string, std::string> keys;
    // An object absent from the tree reads as an empty key from this map, so it fails the
    // comparisons below instead of stopping the test.
    for (const auto& info : game::testing::CorvaneIdRegistry::getObjectTree()) keys[info.name] = info.dynamicKey;
    EXPECT_EQ(keys["Lever"], "Lever");
    EXPECT_EQ(keys["JigsawLeft"], "Jigsaw/JigsawLeft");
    EXPECT_EQ(keys["JigsawRight"], "Jigsaw/JigsawRight");
    EXPECT_EQ(keys["Corner"], "Corner");
    // The first child is JigsawLeft, created first. The tree's single key "Jigsaw/JigsawLeft"
    // appears here as two pairs, the jigsaw's name and the piece's.
    EXPECT_EQ(adapter.getAllKeys(named->child(0)),
              (std::vector<IdentityKeyValue>{{"interactableName", "Jigsaw"}, {"piece", "JigsawLeft"}}));
}

TEST_F(GameAdapterTest, HandlesWorldObjectsOnlyAndReachesTheHubsPointer) {
    engine::GameObject* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    // A plain object without any UI component: it is refused for sitting under a canvas, not for
    // what it carries.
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
    // Two points went down and only the first is released, yet the hub no longer counts as
    // pressed.
    adapter.releaseMulti({{40, 30}});
    EXPECT_FALSE(hub->IsMousePressed());

    // drag() only returns a routine; the executor has to run it frame by frame. The press shows
    // after one frame and is gone after 0.5 s, twice the drag's 0.25 s.
    executor->startRoutine(adapter.drag({0, 0}, {100, 0}, 0.25f));
    frames(1);
    EXPECT_TRUE(hub->IsMousePressed());
    realSeconds(0.5);
    EXPECT_FALSE(hub->IsMousePressed());
}

TEST_F(GameAdapterTest, ADragStartingOnUiAlsoDragsThatElement) {
    // A fixed screen size keeps the pixel positions used below on the screen, whatever size was
    // set before.
    engine::Screen::setSize(800, 600);
    world().createObject("Hub")->addComponent<game::InputManager>();
    world().createObject("EventSystem")->addComponent<engine::EventSystem>();
    engine::GameObject* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* handle = world().createObject("Handle", canvas);
    auto* rect = handle->addComponent<engine::RectTransform>();
    // Both anchors sit in the same corner, so sizeDelta is the element's size, 50 by 50, and
    // anchoredPosition is measured from that corner. The first drag starts right at that position.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {100, 100};
    rect->sizeDelta = {50, 50};
    handle->addComponent<engine::UiImage>();
    auto* recorder = handle->addComponent<DragRecorder>();
    // Lets the newly built UI go through a frame before a pointer looks for it.
    frames(1);

    executor->startRoutine(adapter.drag({100, 100}, {300, 100}, 0.2f));
    realSeconds(0.5);
    // The end of the drag is reported before the pointer is released.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "begin", "end", "up"}));
    // At 60 frames a second, 0.2 s gives about 12 moves; the floor of 10 leaves room for the
    // frames at either end.
    EXPECT_GE(recorder->drags, 10); // one a frame over 0.2 s

    // Starting off the element leaves it alone.
    recorder->log.clear();
    // This drag ends on the handle, at {100, 100}, and the log still stays empty: the element is
    // chosen where the drag starts, not where it passes or ends.
    executor->startRoutine(adapter.drag({600, 500}, {100, 100}, 0.1f));
    realSeconds(0.3);
    EXPECT_TRUE(recorder->log.empty());
}

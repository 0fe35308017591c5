// Room A1's button panel: clicks on its buttons in order solve it, slips and
// foreign clicks do not, and a skip solves it; each solve finishes it once,
// held while the panel's close-up is shut.
#include "support/LevelTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/puzzles/roomA/Room_A1_ButtonOrder.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"

using namespace level_test;

namespace {

// Builds a panel of three buttons and a hub, with one more collider outside the panel. completed
// counts the completeMinigame events, which lets a test tell a panel that is solved from one whose
// finish was also told.
class RoomA1ButtonOrderTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        events = add<game::InteractableObjectEvents>("Events");
        hub = add<game::MinigameController>("Minigames");
        events->completeMinigame.add([this](game::InteractableObject*) { ++completed; });
        engine::GameObject* root = world().createObject("Panel");
        root->addComponent<game::InteractableCollection>()->interactableName = "Panel";
        marker = root->addComponent<game::MinigameObject>();
        panel = root->addComponent<game::Room_A1_ButtonOrder>();
        panel->order = {"Red", "Green", "Blue"};
        for (const char* name : {"Red", "Green", "Blue"})
            world().createObject(name, root)->addComponent<engine::BoxCollider2D>();
        world().createObject("Elsewhere")->addComponent<engine::BoxCollider2D>();
        // The panel's mini-game is current from the start, so a solve is told at once; the
        // held-finish test clears this again.
        hub->SetMinigame(marker);
    }
    // Calls Released directly with a hit built by hand, so no raycast takes part; isClick false
    // stands for a drag. For a missing name ASSERT_TRUE records a failure but leaves only this
    // helper, not the test.
    void click(const std::string& name, bool isClick = true) {
        engine::GameObject* o = world().find(name);
        ASSERT_TRUE(o) << name;
        engine::RaycastHit2D hit;
        hit.collider = o->getComponent<engine::Collider2D>();
        panel->Released({0, 0}, isClick, hit);
    }

    game::InteractableObjectEvents* events = nullptr;
    game::MinigameController* hub = nullptr;
    game::MinigameObject* marker = nullptr;
    game::Room_A1_ButtonOrder* panel = nullptr;
    int completed = 0;
};

// In the second case Blue comes where Green is due and clears the entry, so the later Green and
// Blue lack a Red. In the third the second Red is a slip that counts as a new first button, and
// Green and Blue complete it. In the drag case Green is never entered, so Blue is a slip.
TEST_F(RoomA1ButtonOrderTest, OnlyTheFullOrderOfItsOwnButtonsSolvesIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, bool>> clicks;
        bool solved;
    } cases[] = {
        {"in order", {{"Red", true}, {"Green", true}, {"Blue", true}}, true},
        {"a slip starts over", {{"Red", true}, {"Blue", true}, {"Green", true}, {"Blue", true}}, false},
        {"a slip on the first button keeps it", {{"Red", true}, {"Red", true}, {"Green", true}, {"Blue", true}}, true},
        {"a drag is no click", {{"Red", true}, {"Green", false}, {"Blue", true}}, false},
        {"another object is ignored", {{"Red", true}, {"Elsewhere", true}, {"Green", true}, {"Blue", true}}, true},
    };
    for (const Case& c : cases) {
        // The cases share one panel, so its entry, the count, the hub and the marker are all set
        // back; a solve in one case would otherwise carry into the next.
        panel->Reset();
        completed = 0;
        hub->ResetProgressTracking();
        marker->gameObject()->setActive(true);
        for (const auto& [name, isClick] : c.clicks) click(name, isClick);
        EXPECT_EQ(panel->finished(), c.solved) << c.what;
        EXPECT_EQ(completed, c.solved ? 1 : 0) << c.what;
    }
}

TEST_F(RoomA1ButtonOrderTest, ASkipSolvesThePanelOnce) {
    hub->Skip();
    EXPECT_TRUE(panel->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    // A direct second call after the hub's skip must not raise the event again.
    panel->MiniGameSkipped();
    EXPECT_EQ(completed, 1) << "told once";
}

// Solved while its close-up is shut, the panel holds the finish, ignores
// further clicks and tells the hub once its mini-game opens.
TEST_F(RoomA1ButtonOrderTest, ASolveWhileShutIsHeldUntilThePanelOpens) {
    hub->currentMinigame = nullptr; // the close-up is shut
    ASSERT_FALSE(hub->IsControllerOfCurrent(panel));
    for (const char* name : {"Red", "Green", "Blue"}) click(name);
    EXPECT_TRUE(panel->solved());
    EXPECT_FALSE(panel->finished());
    EXPECT_EQ(completed, 0);
    // Red would be a valid first button if the panel still listened; entered has to stay at 3, the
    // length of the order.
    click("Red");
    EXPECT_EQ(panel->entered, 3) << "clicks after the solve are ignored";
    hub->SetMinigame(marker);
    frames(2);
    EXPECT_TRUE(panel->finished());
    EXPECT_EQ(completed, 1);
    frames(2);
    EXPECT_EQ(completed, 1);

    panel->Reset();
    EXPECT_FALSE(panel->solved());
    EXPECT_EQ(panel->entered, 0);
}

} // namespace

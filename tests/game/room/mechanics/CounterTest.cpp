// The press counter: presses in order or in any order, a mistake that starts
// the count over or changes nothing, the judgement at the end, and the
// finish once (kept while the close-up is shut), with clicks through the
// input hub.
#include "MechanicsTestUtil.h"

#include "game/room/mechanics/CounterClickObject.h"
#include "game/room/mechanics/CounterController.h"

using namespace mechanics_test;
using game::CounterController;

namespace {

// Writes down the controller's restarts and its finish.
class RecordingCounter : public game::CounterClickObject {
public:
    std::string* log = nullptr;
    void Reset() override { *log += "R"; }
    void Finish() override { *log += "F"; }
};

// A mini-game "Bells" with counter objects A, B and X (at x = -2, 0 and 2),
// below the controller's parent; the steps are A twice, then B.
class CounterTest : public MinigameRoomFixture {
protected:
    CounterController* counter(bool followOrder, bool resetOnMistake, bool atTheEnd) {
        auto* root = minigameRoot("Bells", "bells done");
        auto* c = world().createObject("Counter", root)->addComponent<CounterController>();
        float x = -2;
        for (const char* name : {"A", "B", "X"}) {
            auto* go = world().createObject(name, root);
            go->transform().setPosition({x, 0, 0});
            go->addComponent<engine::BoxCollider2D>()->setSize({1, 1});
            go->addComponent<RecordingCounter>()->log = &shown;
            x += 2;
        }
        c->allSteps = {{world().find("A"), 2}, {world().find("B"), 1}};
        c->followOrder = followOrder;
        c->resetCounterOnMistake = resetOnMistake;
        c->checkCorrectionAtTheEnd = atTheEnd;
        c->enableInteraction = true;
        step();
        take();
        return c;
    }
    void press(char name) { tap({name == 'A' ? -2.0f : name == 'B' ? 0.0f : 2.0f, 0}); }

    std::string shown; // "R" per object restart, "F" per object finish
};

TEST_F(CounterTest, PressesCountRestartOrFinishByTheControllersRules) {
    struct Case {
        const char* what;
        bool followOrder, resetOnMistake, atTheEnd;
        const char* presses;
        size_t expectedLeft;
        bool finished;
        int restarts; // of each of the three objects
    } cases[] = {
        {"in order", true, true, false, "AAB", 0, true, 0},
        {"out of order starts over at the B", true, true, false, "AB", 3, false, 1},
        {"and the full order after it finishes", true, true, false, "ABAAB", 0, true, 1},
        {"any order", false, false, false, "BAA", 0, true, 0},
        {"a wrong press changes nothing without a reset", true, false, false, "AXBA", 1, false, 0},
        {"judged at the end: two wrong of two left starts over", false, false, true, "AXX", 3, false, 1},
        {"judged at the end: then right", false, false, true, "AXXAAB", 0, true, 1},
        {"judged at the end: one wrong is no restart yet", false, false, true, "AX", 2, false, 0},
        {"nothing counts after the finish", false, false, false, "AABA", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CounterController* bells = counter(c.followOrder, c.resetOnMistake, c.atTheEnd);
        for (const char* p = c.presses; *p; ++p) press(*p);
        EXPECT_EQ(bells->finalObjects.size(), c.expectedLeft);
        EXPECT_EQ(bells->Finished(), c.finished);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 'R'), 3 * c.restarts);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 'F'), c.finished ? 3 : 0);
        EXPECT_EQ(take(), c.finished ? std::vector<std::string>{"bells done/Normal"} : std::vector<std::string>{});
        world().destroy(bells->gameObject()->parent());
        world().destroy(minigames->gameObject());
        shown.clear();
        step();
    }
}

TEST_F(CounterTest, APressBlocksTheBackButtonUntilItsReleaseAndASkipFinishes) {
    CounterController* bells = counter(true, false, false);
    hub->Pressed(screen({-2, 0}));
    EXPECT_TRUE(bells->isAnimationActive) << "a press blocks until its release";
    hub->Relesed(screen({-2, 0}));
    EXPECT_FALSE(bells->isAnimationActive);
    EXPECT_EQ(bells->finalObjects.size(), 2u);

    minigames->Skip();
    EXPECT_TRUE(bells->Finished());
    EXPECT_FALSE(bells->enableInteraction);
    EXPECT_EQ(take(), std::vector<std::string>{"bells done/Normal"});
}

TEST_F(CounterTest, ASolveWhileTheCloseUpIsShutIsKeptAndFinishesOnceItOpens) {
    CounterController* bells = counter(true, false, false);
    minigames->SetMinigame(nullptr); // the close-up is shut
    for (char p : {'A', 'A', 'B'}) press(p);
    step(3);
    EXPECT_FALSE(bells->Finished());
    EXPECT_EQ(take(), std::vector<std::string>{}) << "nothing is told while shut";
    minigames->SetMinigame(marker);
    step();
    EXPECT_TRUE(bells->Finished());
    EXPECT_EQ(take(), std::vector<std::string>{"bells done/Normal"});
    minigames->Skip();
    step();
    EXPECT_EQ(take(), std::vector<std::string>{}) << "finished once";
}

} // namespace

// The once-only finish of a mini-game controller: told at once when its
// mini-game is open, held while it is shut and told when it opens, never
// twice, with no hub an error and a hold, and for a controller below no
// mini-game whichever one is open.
#include "MechanicsTestUtil.h"

#include "engine/log/Log.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

using namespace mechanics_test;
using game::FinishMinigameOnce;

namespace {

class Solvable : public game::MiniGameInputController {
public:
    void update() override { finish.poll(*this, [this] { ++before; }); }
    void Solve() { finish.request(*this, [this] { ++before; }); }

    FinishMinigameOnce finish;
    int before = 0;
};

class FinishMinigameOnceTest : public MinigameRoomFixture {
protected:
    // A mini-game "Chest" (made current) holding the controller, unless
    // `outside`: then the controller stands beside it.
    Solvable* build(bool outside) {
        engine::GameObject* root = minigameRoot("Chest", "chest done");
        engine::GameObject* holder = world().createObject("Lid", outside ? nullptr : root);
        step();
        take();
        return holder->addComponent<Solvable>();
    }
};

TEST_F(FinishMinigameOnceTest, TheHubIsToldOnceAndOnlyWhileTheMiniGameIsOpen) {
    struct Case {
        const char* what;
        bool outside;    // the controller is below no mini-game
        bool shutFirst;  // the close-up is shut when the solve comes
    } cases[] = {
        {"solved while open", false, false},
        {"solved while shut, told when it opens", false, true},
        {"below no mini-game: the open one finishes", true, false},
        {"below no mini-game, nothing open: held until one opens", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Solvable* lid = build(c.outside);
        if (c.shutFirst) minigames->SetMinigame(nullptr);
        lid->Solve();
        step(3);
        EXPECT_EQ(lid->finish.done(), !c.shutFirst);
        EXPECT_TRUE(lid->finish.solved());
        if (c.shutFirst) {
            EXPECT_EQ(take(), std::vector<std::string>{}) << "nothing is told while shut";
            minigames->SetMinigame(marker);
            step();
        }
        EXPECT_EQ(take(), std::vector<std::string>{"chest done/Normal"});
        EXPECT_TRUE(lid->finish.done());
        lid->Solve();
        step(2);
        EXPECT_EQ(take(), std::vector<std::string>{}) << "a second request tells nothing";
        EXPECT_EQ(lid->before, 1);
        if (c.outside) world().destroy(lid->gameObject());
        world().destroy(marker->gameObject());
        world().destroy(minigames->gameObject());
        step();
    }
}

TEST_F(FinishMinigameOnceTest, WithoutAHubTheSolveIsLoggedOnceAndKept) {
    Solvable* lid = build(false);
    world().destroy(minigames->gameObject());
    step();
    engine::LogCapture log;
    lid->Solve();
    lid->Solve();
    step(2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "solved without a mini-game hub"));
    EXPECT_EQ(log.count("solved without a mini-game hub"), 1u);
    EXPECT_FALSE(lid->finish.done());
    EXPECT_TRUE(lid->finish.held());
    minigames = add<game::MinigameController>("Minigames");
    minigames->SetMinigame(marker);
    step();
    EXPECT_EQ(take(), std::vector<std::string>{"chest done/Normal"});
    EXPECT_EQ(lid->before, 1);
}

} // namespace

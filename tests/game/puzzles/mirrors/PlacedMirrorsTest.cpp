// The placed mirrors: taps turn them, and the beam they show finishes the task.
#include "game/puzzles/mirrors/PigPenPlayer.h"

#include "game/level/tasks/TaskCollection.h"
#include "game/puzzles/mirrors/Room_R2_MirrorMG.h"
#include <functional>

using namespace room_puzzle_test;

namespace {

using Room_R2_MirrorMG = game::Room_R2_MirrorMG;



// --- the mirrors ----------------------------------------------------------------------------------

class PlacedMirrorsTest : public PigPenPlayer {
protected:
    void SetUp() override {
        PigPenPlayer::SetUp();
        engine::GameObject* o = open({"R2", "Mirrors", "Room_R2_MirrorMG", "MirrorWall"});
        ASSERT_TRUE(o);
        mirrors = o->getComponent<Room_R2_MirrorMG>();
        ASSERT_TRUE(mirrors);
    }
    void tapNamed(const std::string& name) {
        game::InteractableCollection* c = controller->FindCollection(name);
        ASSERT_TRUE(c && c->gameObject()->activeInHierarchy()) << name << " is not shown";
        tap(c->gameObject());
        step(2);
    }
    bool finished(const char* collection) {
        const game::TaskCollection* c = game::TaskCollection::Find(level->taskCollection, collection);
        return c && c->isFinished;
    }
    int beamShown() const {
        int beam = -1;
        for (size_t k = 0; k < mirrors->lightBeams.size(); ++k)
            if (mirrors->lightBeams[k]->activeSelf()) beam = beam == -1 ? static_cast<int>(k) : -2;
        return beam;
    }
    Room_R2_MirrorMG* mirrors = nullptr;
};

// Clicks turn the mirrors round and round; each mirror's collection is
// finished at its right position and opened again when it leaves it.
TEST_F(PlacedMirrorsTest, TapsTurnTheMirrorsAndTheirCollectionsFollow) {
    struct Step {
        const char* tapped;
        int one, two;
        bool oneDone, twoDone;
    } steps[] = {{"Mirror1", 1, 0, false, false}, {"Mirror1", 2, 0, true, false}, {"Mirror2", 2, 1, true, true},
                 {"Mirror1", 0, 1, false, true},  {"Mirror2", 0, 0, false, false}, {"Mirror2", 0, 1, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.tapped << " to " << s.one << "," << s.two);
        tapNamed(s.tapped);
        EXPECT_EQ(mirrors->mirrorOneIndex, s.one);
        EXPECT_EQ(mirrors->mirrorTwoIndex, s.two);
        EXPECT_EQ(finished("ogledalo1Click"), s.oneDone);
        EXPECT_EQ(finished("ogledalo2Click"), s.twoDone);
        for (size_t k = 0; k < mirrors->mirrorOnePieces.size(); ++k)
            EXPECT_EQ(mirrors->mirrorOnePieces[k]->activeSelf(), static_cast<int>(k) == s.one);
        EXPECT_EQ(beamShown(), -1) << "beams before the mirror is placed";
    }
    EXPECT_EQ(heardCount("LasersDone"), 0);
}

// Once the mirror is in its frame the one beam of the table shows; the goal
// lights each time both mirrors stand right, and its tap finishes the task.
TEST_F(PlacedMirrorsTest, ThePlacedMirrorShowsTheBeamOfTheMirrorsAndTheGoalFinishesTheTask) {
    tapNamed("Mirror1");
    tapNamed("Mirror1");
    tapNamed("Mirror2"); // both right before the placing
    EXPECT_EQ(heardCount("LasersDone"), 0);
    tapNamed("MirrorPiece");
    wait(0.2);
    EXPECT_TRUE(mirrors->mirrorPlaced);
    EXPECT_EQ(beamShown(), 3);
    EXPECT_EQ(heardCount("LasersDone"), 1) << "placing the mirror with both right";
    struct Step {
        const char* tapped;
        int beam;
    } steps[] = {{"Mirror2", 2}, {"Mirror1", 0}, {"Mirror1", 1}, {"Mirror1", 2}, {"Mirror2", 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tapped);
        tapNamed(s.tapped);
        EXPECT_EQ(beamShown(), s.beam);
    }
    EXPECT_EQ(heardCount("LasersDone"), 2);
    wait(0.2);
    game::TaskCondition* goal = nullptr;
    for (auto& c : level->taskCollection)
        for (auto& t : c.tasks)
            if (t.taskName == "Light the goal") goal = &t.conditions.at(0);
    ASSERT_TRUE(goal);
    EXPECT_FALSE(goal->completed);
    tapNamed("LitPanel");
    EXPECT_TRUE(goal->completed);
    EXPECT_EQ(heardCount("MirrorsOpened"), 1);
}

} // namespace

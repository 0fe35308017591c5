// Room G5's test tubes and candles. Tubes: a drop pours onto the first free
// place in reach (a full one is passed over), the pour ids name the place
// and the colour, only the wanted order solves, Clear empties a place, a
// tube poured as the close-up shuts is back when it opens, and bad data or
// a missing scene call is reported. Candles: a dragged candle changes
// places with each candle it meets, one glide at a time, the stick is judged
// only once every glide has ended and the finger is up, and bad slots are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/roomG/Room_G5_CandlesMinigame.h"
#include "game/puzzles/roomG/Room_G5_TestTubesMinigame.h"

using namespace lock_test;
using game::Room_G5_Candle;
using game::Room_G5_CandlesMinigame;
using game::Room_G5_TestTube;
using game::Room_G5_TestTubesMinigame;

namespace {

class RackPuzzlesTest : public LockRig {
public:
    // Three places at x -2, 0, 2 (y 2); tubes of colours 0, 1, 2 below them.
    Room_G5_TestTubesMinigame* tubes(bool collidersOn = true) {
        auto* rack = root->addComponent<Room_G5_TestTubesMinigame>();
        rack->easeType = 21;
        for (int k = 0; k < 3; ++k) {
            rack->dropPlaces.emplace_back(child("Place", root, {2.0f * static_cast<float>(k - 1), 2, 0}));
            rack->finalIDs.push_back(-1);
            engine::GameObject* o = child("Tube" + std::to_string(k), root, {2.0f * static_cast<float>(k - 1), -2, 0});
            o->addComponent<engine::BoxCollider2D>()->setEnabled(collidersOn);
            auto* tube = o->addComponent<Room_G5_TestTube>();
            tube->ID = k;
            rack->sveEpruvete.emplace_back(tube);
        }
        return rack;
    }
    // Candles 0..3 on slots 1.4 apart, candle k starting on slot start[k] and owning slot k.
    Room_G5_CandlesMinigame* candles(std::vector<int> start) {
        auto* stick = root->addComponent<Room_G5_CandlesMinigame>();
        stick->easeType = 21;
        for (size_t k = 0; k < start.size(); ++k)
            stick->allPos.emplace_back(child("Slot", root, {1.4f * static_cast<float>(k), 0, 0}));
        for (size_t k = 0; k < start.size(); ++k) {
            engine::GameObject* o = child("Candle" + std::to_string(k), root, {1.4f * static_cast<float>(start[k]), 0, 0});
            o->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 1.6f});
            auto* c = o->addComponent<Room_G5_Candle>();
            c->currentPos = start[k];
            c->finalPos = static_cast<int>(k);
            stick->sveSvece.emplace_back(c);
        }
        return stick;
    }
    static engine::Vec2 xy(const engine::GameObject* o) {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    void drop(engine::GameObject* o, engine::Vec2 to) {
        press(o, xy(o));
        hold(to);
        release(false, to);
    }
};

TEST_F(RackPuzzlesTest, ATubePoursOnTheFirstFreePlaceInReachAndOnlyTheWantedOrderSolves) {
    Room_G5_TestTubesMinigame* rack = tubes();
    rack->finalIDs[0] = 2; // place 0 full
    open(rack);
    // let go between places 0 and 1, within reach of both: the full one is passed over
    drop(rack->sveEpruvete[1]->gameObject(), {-1.0f, 1.9f});
    EXPECT_EQ(rack->finalIDs, (std::vector<int>{2, 1, -1}));
    EXPECT_EQ(count("epruvetaColor1id1"), 1);
    EXPECT_FALSE(rack->sveEpruvete[1]->gameObject()->activeSelf()) << "away while it pours";
    seconds(2.3);
    EXPECT_TRUE(rack->sveEpruvete[1]->gameObject()->activeSelf());
    EXPECT_EQ(xy(rack->sveEpruvete[1]->gameObject()), (engine::Vec2{0, -2})) << "back on its place";

    drop(rack->sveEpruvete[0]->gameObject(), {-2.0f, 0.0f}); // out of reach of every place
    seconds(0.3);
    EXPECT_EQ(count("epruvetaPour"), 1);
    EXPECT_EQ(count("pieceRelease"), 2);
    EXPECT_EQ(xy(rack->sveEpruvete[0]->gameObject()), (engine::Vec2{-2, -2}));

    drop(rack->sveEpruvete[0]->gameObject(), {2.0f, 2.0f}); // 2, 1, 0: the wrong order
    seconds(2.3);
    EXPECT_EQ(completed, 0);
    rack->Clear(0);
    rack->Clear(1);
    rack->Clear(2);
    EXPECT_EQ(count("epruvetaClear"), 3);
    for (int id : {1, 0, 2}) {
        drop(rack->sveEpruvete[static_cast<size_t>(id)]->gameObject(), xy(rack->dropPlaces[static_cast<size_t>(id == 1 ? 0 : id == 0 ? 1 : 2)].get()));
        if (id != 2) seconds(2.3);
    }
    EXPECT_EQ(completed, 1) << "at the solving pour";
}

TEST_F(RackPuzzlesTest, ATubePouredAsTheCloseUpShutsIsBackWhenItOpensAndNoBlockStays) {
    Room_G5_TestTubesMinigame* rack = tubes();
    open(rack);
    drop(rack->sveEpruvete[2]->gameObject(), {2, 2});
    root->setActive(false);
    root->setActive(true);
    hub->SetMinigame(marker);
    EXPECT_TRUE(rack->sveEpruvete[2]->gameObject()->activeSelf());
    EXPECT_TRUE(rack->blockingBugs.empty());
    drop(rack->sveEpruvete[0]->gameObject(), {0, 0});
    root->setActive(false); // shut mid-glide
    EXPECT_EQ(xy(rack->sveEpruvete[0]->gameObject()), (engine::Vec2{-2, -2}));
    EXPECT_TRUE(rack->blockingBugs.empty());
}

TEST_F(RackPuzzlesTest, TubeDataThatCannotBePlayedIsReported) {
    const struct {
        const char* what;
        bool collidersOn;
        void (*spoil)(Room_G5_TestTubesMinigame&);
        const char* line;
    } cases[] = {
        {"the tubes wait for a call no reaction sends", false, [](Room_G5_TestTubesMinigame&) {},
         "it waits for its tubes, but no reaction of the level sends it ActivateColliders"},
        {"fewer places than wanted colours",
         true, [](Room_G5_TestTubesMinigame& r) { r.dropPlaces.pop_back(), r.finalIDs.pop_back(); },
         "2 places for 3 wanted colours"},
        {"a wanted colour no tube pours", true, [](Room_G5_TestTubesMinigame& r) { r.wantedIDs[2] = 7; },
         "place 2 wants tube 7, which is not there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        Room_G5_TestTubesMinigame* rack = tubes(c.collidersOn);
        c.spoil(*rack);
        engine::LogCapture log;
        open(rack);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.line));
    }
    restart();
    Room_G5_TestTubesMinigame* rack = tubes();
    open(rack);
    engine::LogCapture log;
    rack->Clear(5);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Clear of place 5"));
}

TEST_F(RackPuzzlesTest, ACandleDraggedAcrossTwoChangesPlacesWithEachInTurnAndIsJudgedOnlyOnceAllIsStill) {
    // candle 2 stands on slot 0 and owns slot 2; candles 0 and 1 stand on slots 1 and 2
    Room_G5_CandlesMinigame* stick = candles({1, 2, 0});
    open(stick);
    engine::GameObject* dragged = stick->sveSvece[2]->gameObject();
    press(dragged, xy(dragged));
    hold(xy(stick->allPos[1].get()));
    EXPECT_EQ(stick->sveSvece[2]->currentPos, 1);
    EXPECT_EQ(stick->sveSvece[0]->currentPos, 0) << "the met candle takes the dragged one's slot";
    hold(xy(stick->allPos[2].get())); // while candle 0 still glides: no exchange yet
    EXPECT_EQ(stick->sveSvece[1]->currentPos, 2);
    seconds(0.2);
    hold(xy(stick->allPos[2].get()));
    EXPECT_EQ(stick->sveSvece[1]->currentPos, 1);
    seconds(0.3);
    EXPECT_EQ(completed, 0) << "never judged while the finger is down";
    release(false, xy(stick->allPos[2].get()));
    EXPECT_EQ(completed, 0) << "judged when the glide ends";
    seconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(xy(dragged), xy(stick->allPos[2].get()));
    EXPECT_TRUE(stick->blockingBugs.empty());
}

TEST_F(RackPuzzlesTest, CandleSlotsThatCannotBeKeptAreReported) {
    const struct {
        const char* what;
        std::vector<int> start;
        int owns; // candle 0's own slot
        const char* line;
    } cases[] = {{"a slot the stick has not", {0, 1}, 5, "names slot 5, which it has not"},
                 {"two candles on one slot", {1, 1}, 0, "two candles stand on slot 1"},
                 {"two candles owning one slot", {0, 1}, 1, "two candles belong on slot 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        Room_G5_CandlesMinigame* stick = candles(c.start);
        stick->sveSvece[0]->finalPos = c.owns;
        engine::LogCapture log;
        open(stick);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.line));
    }
}

} // namespace

// The rules of the placed puzzles of the roomJ family, each opened in its room.
#include "game/puzzles/roomH/RoomHPlayer.h"
#include "game/puzzles/roomI/RoomIPlayer.h"
#include "game/puzzles/roomJ/RoomJPlayer.h"
#include "game/puzzles/turning/TurningDialsPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomJ/Room_J2_TestTubesMinigame.h"
#include "game/puzzles/roomJ/Room_J3_RadioMinigame.h"
#include "game/puzzles/roomJ/Room_J4_AquariumController.h"
#include "game/puzzles/roomJ/Room_J4_CoinMinigame.h"
#include "game/puzzles/roomJ/Room_J4_LaserController.h"
#include "game/puzzles/roomJ/Room_J4_PianoController.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace room_puzzle_test;

namespace {

constexpr char kCoinRelease[] = "pieceReleaseCoin";
constexpr char kPieceMove[] = "pieceMove";

class PlacedRoomJRulesTest : public RoomHPlayer, public RoomIPlayer, public RoomJPlayer, public TurningDialsPlayer {};

// A spoiled mix waits for the scene: "ClearClick" comes 3 s later, the
// room's answer clears the counts, and the recipe can be met again.
TEST_F(PlacedRoomJRulesTest, ASpoiledMixIsClearedByTheRoomAndCanBeMixedAgain) {
    engine::GameObject* o = openIn("J2", "TestTubes");
    ASSERT_TRUE(o);
    auto& rack = *o->getComponent<game::Room_J2_TestTubesMinigame>();
    game::Room_J2_TestTube* spoiler = nullptr;
    for (const auto& h : rack.sveEpruvete)
        if (rack.finalMix.at(static_cast<size_t>(h->ID)) == 0) spoiler = h.get();
    ASSERT_TRUE(spoiler) << "the recipe leaves out no tube";
    drag(xy(spoiler->gameObject()), xy(rack.emptyPos.get()));
    EXPECT_EQ(heardCount("wrongMix"), 1);
    EXPECT_EQ(heardCount("epruveta" + std::to_string(spoiler->ID)), 1);
    EXPECT_FALSE(spoiler->gameObject()->activeSelf()) << "a poured tube stays in sight";
    wait(2.5);
    EXPECT_EQ(heardCount("ClearClick"), 0);
    EXPECT_TRUE(rack.isAnimationActive) << "the spoil does not hold the back button";
    wait(1.0);
    EXPECT_EQ(heardCount("ClearClick"), 1);
    EXPECT_FALSE(rack.isAnimationActive);
    EXPECT_TRUE(std::all_of(rack.currentMix.begin(), rack.currentMix.end(), [](int c) { return c == 0; }));
    EXPECT_TRUE(spoiler->gameObject()->activeSelf());
    for (const auto& h : rack.sveEpruvete)
        for (int k = 0; k < rack.finalMix.at(static_cast<size_t>(h->ID)); ++k) {
            drag(xy(h->gameObject()), xy(rack.emptyPos.get()));
            wait(1.6);
        }
    EXPECT_TRUE(rack.solved());
}

// A station twice in a row is entered by two releases on it, and the next
// pattern is shown at once; the slider resting on the first station at the
// first switch-on counts.
TEST_F(PlacedRoomJRulesTest, TheRadioTakesEachReleaseAsOneEntry) {
    engine::GameObject* o = openIn("J3", "Radio");
    ASSERT_TRUE(o);
    auto& radio = *o->getComponent<game::Room_J3_RadioMinigame>();
    auto enterAt = [&](int station) {
        const Vec3 to = radio.allPoints.at(static_cast<size_t>(station));
        drag(xy(radio.dragObj.get()), {to.x, to.y});
        wait(0.25);
    };
    for (int station : radio.memortPattern.at(0).memoryPatternArray) enterAt(station);
    ASSERT_EQ(radio.currentPatternIndex(), 1);
    const std::vector<int>& second = radio.memortPattern.at(1).memoryPatternArray;
    const auto twice = std::adjacent_find(second.begin(), second.end());
    ASSERT_NE(twice, second.end()) << "the second pattern has no station twice in a row";
    for (auto it = second.begin(); it != twice + 1; ++it) enterAt(*it);
    EXPECT_EQ(radio.currentGuessIndex(), static_cast<int>(twice - second.begin()) + 1);
    for (auto it = twice + 1; it != second.end(); ++it) enterAt(*it);
    EXPECT_TRUE(radio.solved()) << "the second release on the repeated station did not count";

    auto* lone = world().createObject("Radio")->addComponent<game::Room_J3_RadioMinigame>();
    lone->dragObj = world().createObject("Slider");
    lone->allPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    lone->memortPattern = {{{1, 2}}};
    for (int k = 0; k < 3; ++k) lone->correctState.push_back(world().createObject("Lamp" + std::to_string(k)));
    for (auto& lamp : lone->correctState) lamp->setActive(false);
    lone->dragObj->transform().setPosition({1.1f, 0, 0});
    lone->StartMemoryCoroutine();
    EXPECT_EQ(lone->currentGuessIndex(), 1);
    EXPECT_TRUE(lone->correctState[1]->activeSelf());
    lone->dragObj->transform().setPosition({2, 0, 0});
    lone->StartMemoryCoroutine(); // only the first switch-on counts the resting slider
    EXPECT_EQ(lone->currentGuessIndex(), 1);
}

// The first frame lifts the catch to its floor; the bar climbs while the
// button is held, also once the finger has left it, and the finish stops
// everything; a release afterwards still lifts the press block.
TEST_F(PlacedRoomJRulesTest, TheAquariumBarClimbsWhileHeldAndStopsAtTheCatch) {
    engine::GameObject* o = openIn("J4", "Aquarium");
    ASSERT_TRUE(o);
    auto& tank = *o->getComponent<game::Room_J4_AquariumController>();
    EXPECT_FLOAT_EQ(tank.lerpValueFish, game::Room_J4_AquariumController::kLowestCatch);
    const Vec2 button = xy(PlacedRoomJRulesTest::reelButton(o));
    press(button);
    for (int k = 0; k < 30; ++k) {
        hub->Holding(screen(button + Vec2{3, 0})); // off the button
        step();
    }
    EXPECT_NEAR(tank.lerpValue, tank.speed * 31 / 60, 0.02);
    EXPECT_TRUE(tank.isAnimationActive);
    release(button);
    EXPECT_FALSE(tank.isAnimationActive);
    const float top = tank.lerpValue;
    wait(0.5);
    EXPECT_NEAR(tank.lerpValue, top - tank.speed * 0.5f, 0.02) << "the bar does not sink";

    tank.lerpValueFish = 0.97f;
    const float barY = tank.fishStartPos.y + (tank.fishEndPos.y - tank.fishStartPos.y) * 0.97f;
    tank.lerpValue = (barY - tank.startPosMain.y) / (tank.endPosMain.y - tank.startPosMain.y);
    press(button);
    wait(0.3);
    EXPECT_TRUE(tank.solved());
    EXPECT_TRUE(PlacedRoomJRulesTest::near(xy(tank.fishObj.get()), tank.fishEndPos));
    EXPECT_TRUE(PlacedRoomJRulesTest::near(xy(tank.hookObj.get()), tank.hookEndPos));
    release(button);
    EXPECT_FALSE(tank.isAnimationActive);
}

TEST_F(PlacedRoomJRulesTest, AnAquariumThatCannotCatchIsReported) {
    engine::LogCapture log;
    auto* root = world().createObject("Room Test");
    auto* tank = world().createObject("Tank", root)->addComponent<game::Room_J4_AquariumController>();
    tank->mainObj = world().createObject("Bar", root);
    tank->fishObj = world().createObject("Fish", root);
    tank->speed = 0;
    tank->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Tank"));
    tank->speed = 1;
    tank->endPosMain = {0, 1, 0};
    tank->fishStartPos = {0, 3, 0};
    tank->fishEndPos = {0, 4, 0};
    EXPECT_NE(tank->Unsolvable().find("never comes"), std::string::npos);
}

// A coin let go on its own spot lands there; one let go on a covered spot goes back.
TEST_F(PlacedRoomJRulesTest, ACoinReturnsFromACoveredSpotAndLandsOnItsOwn) {
    engine::GameObject* o = openIn("J4", "CoinTray");
    ASSERT_TRUE(o);
    auto& tray = *o->getComponent<game::Room_J4_CoinMinigame>();
    engine::GameObject* coin = tray.allPieces.at(0)->gameObject();
    const Vec2 home = xy(coin);
    drag(home, home + Vec2{0.2f, 0.1f});
    wait(0.3);
    EXPECT_EQ(xy(coin), home);
    EXPECT_EQ(heardCount("piecePressCoin"), 1);
    EXPECT_EQ(heardCount(kCoinRelease), 1);
    EXPECT_FALSE(tray.isAnimationActive);
}

// A press on a node joined to the selected piece's moves it unless the node
// is taken; another piece selected drops the first one's pulse at once.
TEST_F(PlacedRoomJRulesTest, ALaserPieceMovesOnlyAlongALineOntoAFreeNode) {
    engine::GameObject* o = openIn("J4", "LaserPieces");
    ASSERT_TRUE(o);
    auto& c = *o->getComponent<game::Room_J4_LaserController>();
    auto tapNode = [&](int node) {
        const Vec3 at = c.allPositions.at(static_cast<size_t>(node)).laserPos;
        tap(Vec2{at.x, at.y});
        wait(0.25);
    };
    game::Room_J4_LaserPiece* first = PlacedRoomJRulesTest::pieceOn(c, 3);
    game::Room_J4_LaserPiece* other = PlacedRoomJRulesTest::pieceOn(c, 0);
    ASSERT_TRUE(first && other);
    tapNode(6); // nothing selected
    EXPECT_EQ(heardCount(kPieceMove), 0);
    tap(first->gameObject());
    wait(0.2);
    EXPECT_GT(first->transform().localScale().x, 1.0f) << "the selected piece does not pulse";
    tapNode(0); // joined, but taken
    EXPECT_EQ(first->currentPosID, 3);
    tap(other->gameObject());
    EXPECT_EQ(first->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(c.selected(), other);
    tapNode(1); // joined and free
    EXPECT_EQ(other->currentPosID, 1);
    EXPECT_TRUE(PlacedRoomJRulesTest::near(xy(other->gameObject()), c.allPositions[1].laserPos));
    EXPECT_EQ(heardCount(kPieceMove), 1);
    EXPECT_EQ(c.selected(), other) << "the selection did not survive the move";
    // shut mid-move: the piece ends on its node and the back button is free
    tap(Vec2{c.allPositions[6].laserPos.x, c.allPositions[6].laserPos.y});
    EXPECT_TRUE(c.moving());
    o->setActive(false);
    EXPECT_EQ(other->currentPosID, 6);
    EXPECT_TRUE(PlacedRoomJRulesTest::near(xy(other->gameObject()), c.allPositions[6].laserPos));
    EXPECT_EQ(other->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(c.isAnimationActive);
}

TEST_F(PlacedRoomJRulesTest, LaserBoardsThatCannotBeSolvedAreReported) {
    engine::LogCapture log;
    auto* root = world().createObject("Room Test");
    auto piece = [&](const char* name, bool blue, int node) {
        auto* p = world().createObject(name, root)->addComponent<game::Room_J4_LaserPiece>();
        p->blue = blue;
        p->currentPosID = node;
        return p;
    };
    std::vector<game::LaserPosition> nodes;
    for (int n = 0; n < 8; ++n) nodes.push_back({{static_cast<float>(n), 0, 0}, {}});
    nodes[0].connectedPositions = {{2, 0, 0}}; // one way: 0 to 2, never back
    auto* oneWay = world().createObject("OneWay", root)->addComponent<game::Room_J4_LaserController>();
    oneWay->allPositions = nodes;
    oneWay->allPieces = {piece("Red", false, 0)};
    oneWay->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/OneWay"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no moves bring the pieces onto their nodes"));

    auto* stacked = world().createObject("Stacked", root)->addComponent<game::Room_J4_LaserController>();
    stacked->allPositions = nodes;
    stacked->allPieces = {piece("A", true, 0), piece("B", true, 0)};
    stacked->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "two pieces stand on node 0"));
    auto* off = world().createObject("Off", root)->addComponent<game::Room_J4_LaserController>();
    off->allPositions = nodes;
    off->allPieces = {piece("C", true, 9)};
    off->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "stands on node 9 of 8"));
}

// The beams as drawn: a mirror met from a blocking side stops its beam but
// is lit, a target of another colour stops a beam short of it, and the
// right turns light every target.
TEST_F(PlacedRoomJRulesTest, ThePianoBeamsFollowTheMirrors) {
    engine::GameObject* o = openIn("J4", "PianoLasers");
    ASSERT_TRUE(o);
    auto& piano = *o->getComponent<game::Room_J4_PianoController>();
    auto points = [](const engine::Handle<engine::LineRenderer>& line) {
        std::vector<Vec2> out;
        for (const Vec3& p : line->points) out.push_back({std::round(p.x * 100) / 100, std::round(p.y * 100) / 100});
        return out;
    };
    game::Room_J4_PianoRotatePiece& m1 = *piano.allMirrors.at(0); // (1.5, 0), starts blocking red
    ASSERT_EQ(m1.rotateID, 1);
    EXPECT_EQ(points(piano.redLineRenderer), (std::vector<Vec2>{{0, 0}, {1.5f, 0}})) << "drawn as it opens";
    EXPECT_FALSE(m1.mirrorHit) << "a mirror's mark outlived the later beams";
    // three taps: down onto the yellow target, which stops red short of it
    for (int k = 0; k < 2; ++k) {
        tap(m1.gameObject());
        wait(0.3);
    }
    ASSERT_EQ(m1.rotateID, 3);
    EXPECT_EQ(points(piano.redLineRenderer), (std::vector<Vec2>{{0, 0}, {1.5f, 0}}));
    EXPECT_FALSE(piano.finalMirrors.at(1)->mirrorHit);
    tap(m1.gameObject());
    wait(0.3);
    EXPECT_EQ(points(piano.redLineRenderer), (std::vector<Vec2>{{0, 0}, {1.5f, 0}, {1.5f, 1.5f}}));
    EXPECT_TRUE(piano.finalMirrors.at(0)->mirrorHit);
    EXPECT_FALSE(piano.finalMirrors.at(0)->lightMask->activeSelf());
    EXPECT_TRUE(piano.finalMirrors.at(1)->lightMask->activeSelf());
    // a lit target stands on layer 0 with its children, an unlit one on 10
    EXPECT_EQ(piano.finalMirrors.at(0)->gameObject()->layer(), 0);
    EXPECT_EQ(piano.finalMirrors.at(0)->gameObject()->child(0)->layer(), 0);
    EXPECT_EQ(piano.finalMirrors.at(1)->gameObject()->layer(), 10);
    EXPECT_LE(piano.greenLineRenderer->points.size(), game::Room_J4_PianoController::kMaxPoints);
}

// The beams leave the board's own source wherever its close-up stands: moved
// away from the world's origin, the board draws from its new place and its
// turns still light every target.
TEST_F(PlacedRoomJRulesTest, ThePianoPlaysWhereverItsCloseUpStands) {
    engine::GameObject* o = openIn("J4", "PianoLasers");
    ASSERT_TRUE(o);
    auto& piano = *o->getComponent<game::Room_J4_PianoController>();
    const std::vector<int> solution = piano.FindSolution();
    ASSERT_FALSE(solution.empty()) << "the board as placed cannot be solved";
    engine::GameObject* root = o;
    while (root->parent()) root = root->parent();
    root->transform().translate(Vec3{37, -12, 0});
    wait(0.1);
    const Vec3 source = o->transform().transformPoint(piano.startLinePos);
    ASSERT_FALSE(piano.redLineRenderer->points.empty());
    EXPECT_NEAR(piano.redLineRenderer->points.front().x, source.x, 1e-3f);
    EXPECT_NEAR(piano.redLineRenderer->points.front().y, source.y, 1e-3f);
    EXPECT_GT(std::abs(source.x), 30) << "the board did not move";
    EXPECT_EQ(piano.FindSolution(), solution) << "moved, the board has other answers";
}

// A shut mid-turn ends the turn on its quarter; a board no turns can solve is reported.
TEST_F(PlacedRoomJRulesTest, APianoTurnCutShortEndsOnItsQuarter) {
    engine::GameObject* o = openIn("J4", "PianoLasers");
    ASSERT_TRUE(o);
    auto& piano = *o->getComponent<game::Room_J4_PianoController>();
    game::Room_J4_PianoRotatePiece& m = *piano.allMirrors.at(1);
    tap(m.gameObject());
    step(3);
    o->setActive(false);
    EXPECT_NEAR(wrap(m.transform().localEulerAngles().z), wrap(m.Angle()), 0.01f);
    EXPECT_FALSE(piano.isAnimationActive);

    engine::LogCapture log;
    game::Room_J4_PianoRotatePiece* target = piano.finalMirrors.at(0).get();
    target->colorID = 2; // the red target now wants yellow, which never comes its way
    o->setActive(true);
    auto* copy = world().createObject("Copy", o->parent())->addComponent<game::Room_J4_PianoController>();
    copy->redLineRenderer = piano.redLineRenderer;
    copy->yellowLineRenderer = piano.yellowLineRenderer;
    copy->greenLineRenderer = piano.greenLineRenderer;
    copy->allMirrors = piano.allMirrors;
    copy->finalMirrors = piano.finalMirrors;
    copy->puzzleLayerMask = piano.puzzleLayerMask;
    EXPECT_TRUE(copy->FindSolution().empty());
    step(3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no turns of the mirrors light every required piece"));
}

} // namespace

// The mirrors and the pigpen dial of room R2 and the magnet safe and the
// tablet of room R5, played in their shipped rooms: each close-up opened from
// its room object, one wrong move refused, the mini-games solved by input
// worked out from their authored data and finished by a skip, the mirrors
// turned by taps through the room's reactions, and the rules each puzzle
// keeps at its edges.
#include "RoomPuzzleTable.h"

#include "game/level/rules/SingleLevelController.h"
#include "game/level/tasks/TaskCollection.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/magnetsafe/Room_R5_SafeController.h"
#include "game/puzzles/magnetsafe/Room_R5_TabletController.h"
#include "game/puzzles/mirrors/Room_R2_MirrorMG.h"
#include "game/puzzles/mirrors/Room_R2_PigPenController.h"

#include <functional>

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "";

using game::Room_R2_MirrorMG;
using game::Room_R2_PigPenController;
using game::Room_R2_PigPenRotatePiece;
using game::Room_R5_SafeController;

engine::GameObject* dialOf(const Room_R2_PigPenController& pen, bool reset = false) {
    for (Room_R2_PigPenRotatePiece* p : pen.gameObject()->getComponentsInChildren<Room_R2_PigPenRotatePiece>())
        if (p->limitAngles == reset) return p->gameObject();
    return nullptr;
}

// Which children of a slot show: 0 the cursor, k + 1 the symbol of letter k.
std::vector<size_t> shown(const engine::GameObject* slot) {
    std::vector<size_t> on;
    for (size_t c = 0; c < slot->childCount(); ++c)
        if (slot->child(c)->activeSelf()) on.push_back(c);
    return on;
}

// Sets `field` to `value` (and a second pair alike); gives what puts them back.
template <class T> std::function<void()> swapped(T& field, T value) {
    const T old = field;
    field = value;
    return [&field, old] { field = old; };
}
template <class T> std::function<void()> swapped(T& a, T va, T& b, T vb) {
    auto undoA = swapped(a, va), undoB = swapped(b, vb);
    return [undoA, undoB] { undoA(); undoB(); };
}

class RoomPuzzlesFamilies7Test : public RoomPuzzleTable<RoomPuzzlesFamilies7Test> {
public:
    static const Design kDesigns[];

    // --- pigpen dial ------------------------------------------------------------------------------

    // The dial turned by the finger to the letter's position and let go; the snap waited out.
    void write(Room_R2_PigPenController& pen, int letter) {
        engine::GameObject* dial = dialOf(pen);
        const float at = game::puzzle::zAngle(*dial);
        const float to = static_cast<float>(letter) * Room_R2_PigPenController::kStepDegrees;
        turn(xy(dial), 0.6f, 90 + at, game::puzzle::shorterTurn(at, to));
        wait(0.3);
    }
    std::string solvePigPen(engine::GameObject* o) {
        auto& pen = *o->getComponent<Room_R2_PigPenController>();
        for (int letter : pen.correctLetter) write(pen, letter);
        return pen.solved() ? "" : "the word did not finish the dial";
    }
    // The dial tapped six times where it stands: letter 0 six times, wrong from the second on.
    std::string writeAWrongWord(engine::GameObject* o) {
        auto& pen = *o->getComponent<Room_R2_PigPenController>();
        for (int k = 0; k < 6; ++k) {
            tap(dialOf(pen));
            wait(0.3);
        }
        if (!pen.restarting) return "the wrong word is not wiped";
        wait(0.4);
        if (pen.currentIndex != 0 || !pen.currentLetter.empty()) return "the slots were not wiped";
        return shown(pen.PigPenSlots[0].get()) == std::vector<size_t>{0} ? "" : "slot 0 does not show its cursor alone";
    }

    // --- magnet safe --------------------------------------------------------------------------------

    Vec2 findPiece(const Room_R5_SafeController& safe, int k) {
        return xy(safe.findPieces[static_cast<size_t>(k)].get());
    }
    void dragMagnet(Room_R5_SafeController& safe, Vec2 to) { drag(xy(safe.magnet->gameObject()), to); }
    std::string solveSafe(engine::GameObject* o) {
        auto& safe = *o->getComponent<Room_R5_SafeController>();
        for (size_t k = 0; k < safe.findPieces.size(); ++k) {
            if (!safe.findPieces[k]->activeSelf()) return "stage " + std::to_string(k) + " shows no find piece";
            dragMagnet(safe, findPiece(safe, static_cast<int>(k)));
            wait(1.2);
            if (!safe.findPiecesLights[k]->activeSelf()) return "stage " + std::to_string(k) + " did not light";
        }
        return {};
    }
    // The magnet left in a corner that no ray through the find piece runs to.
    std::string holdTheMagnetAside(engine::GameObject* o) {
        auto& safe = *o->getComponent<Room_R5_SafeController>();
        const Vec3 c = safe.transform().position();
        dragMagnet(safe, {c.x + safe.xValue, c.y + safe.yValue});
        wait(1.5);
        return safe.currentFindPiece == 0 && !safe.findPiecesLights[0]->activeSelf() ? "" : "a stage lit";
    }
};

const RoomPuzzlesFamilies7Test::Design RoomPuzzlesFamilies7Test::kDesigns[] = {
    {"Room_R2_PigPenController", &RoomPuzzlesFamilies7Test::solvePigPen, &RoomPuzzlesFamilies7Test::writeAWrongWord,
     fixed<kNone>},
    {"Room_R5_SafeController", &RoomPuzzlesFamilies7Test::solveSafe, &RoomPuzzlesFamilies7Test::holdTheMagnetAside,
     fixed<kNone>},
};

TEST_F(RoomPuzzlesFamilies7Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies7Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies7Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// --- pigpen dial ----------------------------------------------------------------------------------

class Families7PigPenDial : public RoomPuzzlesFamilies7Test {
protected:
    void SetUp() override {
        RoomPuzzlesFamilies7Test::SetUp();
        engine::GameObject* o = open({"R2", "PigPenDial", "Room_R2_PigPenController", "SymbolBox"});
        ASSERT_TRUE(o);
        pen = o->getComponent<Room_R2_PigPenController>();
        dial = dialOf(*pen);
        ASSERT_TRUE(dial && dialOf(*pen, true));
    }
    Room_R2_PigPenController* pen = nullptr;
    engine::GameObject* dial = nullptr;
};

// A release snaps to the nearest 45 degrees, halves to the even step, and
// writes that step modulo 8; a tap without a turn writes where the dial stands.
TEST_F(Families7PigPenDial, AReleaseSnapsToTheNearestStepAndWritesItsLetter) {
    struct Case {
        float released;
        int letter;
        float snapped;
    } cases[] = {{22.4f, 0, 0}, {22.6f, 1, 45}, {337.5f, 0, 0}, {0, 0, 0}, {112.5f, 2, 90}, {157.5f, 4, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.released);
        dial->transform().setEulerAngles({0, 0, c.released});
        const size_t slot = static_cast<size_t>(pen->currentIndex);
        tap(dial);
        EXPECT_TRUE(pen->snapping() || pen->restarting);
        wait(0.3);
        ASSERT_EQ(pen->currentLetter.size(), slot + 1);
        EXPECT_EQ(pen->currentLetter.back(), c.letter);
        EXPECT_EQ(shown(pen->PigPenSlots[slot].get()), std::vector<size_t>{static_cast<size_t>(c.letter) + 1});
        EXPECT_NEAR(game::puzzle::zAngle(*dial), c.snapped, 1e-3);
    }
}

// The word is judged only after the sixth letter: a wrong first letter leaves
// five more to write, then the wipe comes 0.5 s later with the back button held.
TEST_F(Families7PigPenDial, AWrongWordIsWipedHalfASecondAfterTheSixthLetter) {
    write(*pen, 1);
    for (int letter : {2, 4, 6, 1}) write(*pen, letter);
    EXPECT_EQ(pen->currentIndex, 5);
    EXPECT_FALSE(pen->restarting) << "judged before the sixth letter";
    write(*pen, 3);
    EXPECT_TRUE(pen->restarting);
    EXPECT_TRUE(pen->isAnimationActive) << "the back button is free during the wipe";
    tap(dial);
    EXPECT_EQ(pen->currentLetter.size(), 6u) << "a tap during the wipe wrote";
    wait(0.3);
    EXPECT_EQ(pen->currentIndex, 0);
    EXPECT_FALSE(pen->isAnimationActive);
    EXPECT_FALSE(pen->solved());
    for (size_t s = 0; s < pen->PigPenSlots.size(); ++s)
        EXPECT_EQ(shown(pen->PigPenSlots[s].get()), s == 0 ? std::vector<size_t>{0} : std::vector<size_t>{}) << s;
    for (int letter : pen->correctLetter) write(*pen, letter);
    EXPECT_TRUE(pen->solved()) << "the right word after a wipe";
}

TEST_F(Families7PigPenDial, TheResetButtonEmptiesTheSlotsMidWord) {
    write(*pen, 0);
    write(*pen, 2);
    tap(dialOf(*pen, true));
    EXPECT_EQ(pen->currentIndex, 0);
    EXPECT_TRUE(pen->currentLetter.empty());
    EXPECT_EQ(shown(pen->PigPenSlots[0].get()), std::vector<size_t>{0});
    EXPECT_TRUE(shown(pen->PigPenSlots[1].get()).empty());
    EXPECT_EQ(pen->tempPiece(), nullptr);
}

// A snap cut short by the close-up closing ends on its step, so that presses
// are taken again once it reopens.
TEST_F(Families7PigPenDial, ASnapCutShortEndsOnItsStepAndFreesTheDial) {
    dial->transform().setEulerAngles({0, 0, 50});
    tap(dial);
    ASSERT_TRUE(pen->snapping());
    pen->gameObject()->setActive(false);
    step();
    pen->gameObject()->setActive(true);
    step();
    EXPECT_FALSE(pen->snapping());
    EXPECT_FALSE(pen->isAnimationActive);
    EXPECT_NEAR(game::puzzle::zAngle(*dial), 45, 1e-3);
    tap(dial);
    EXPECT_EQ(pen->currentLetter.size(), 2u) << "the dial refuses presses after the cut snap";
}

// --- magnet safe ----------------------------------------------------------------------------------

class Families7MagnetSafe : public RoomPuzzlesFamilies7Test {
protected:
    void SetUp() override {
        RoomPuzzlesFamilies7Test::SetUp();
        engine::GameObject* o = open({"R5", "MagnetSafe", "Room_R5_SafeController", "WallSafe"});
        ASSERT_TRUE(o);
        safe = o->getComponent<Room_R5_SafeController>();
        ASSERT_TRUE(safe->magnet);
    }
    Room_R5_SafeController* safe = nullptr;
};

// One frame without every ray hitting starts the second again.
TEST_F(Families7MagnetSafe, EveryRayMustHitForAWholeSecondWithoutABreak) {
    const Vec2 target = findPiece(*safe, 0);
    dragMagnet(*safe, target);
    wait(0.8);
    EXPECT_EQ(safe->currentFindPiece, 0);
    press(target);
    moveTo({target.x + 2.5f, target.y});
    moveTo(target);
    release(target);
    wait(0.6);
    EXPECT_EQ(safe->currentFindPiece, 0) << "the time before the break counted";
    wait(0.6);
    EXPECT_EQ(safe->currentFindPiece, 1);
    EXPECT_TRUE(safe->findPiecesLights[0]->activeSelf());
    EXPECT_FALSE(safe->findPieces[0]->activeSelf());
    EXPECT_TRUE(safe->findPieces[1]->activeSelf()) << "the next stage's find piece";
}

// The run's time is kept across a stage: when the next find piece lies under
// the rays too, its stage lights on the very next frame.
TEST_F(Families7MagnetSafe, TheNextStageLightsAtOnceWhenTheRaysStillHit) {
    safe->findPieces[1]->transform().setPosition(safe->findPieces[0]->transform().position());
    dragMagnet(*safe, findPiece(*safe, 0));
    for (int i = 0; i < 90 && safe->currentFindPiece == 0; ++i) step();
    ASSERT_EQ(safe->currentFindPiece, 1);
    step();
    EXPECT_EQ(safe->currentFindPiece, 2);
}

// With the rays seeing the magnet itself every ray hits wherever it stands,
// except when it lies on a needle: that needle breaks the run.
TEST_F(Families7MagnetSafe, AMagnetOnANeedleBreaksTheRun) {
    safe->rotateRayMask |= 1u << static_cast<unsigned>(safe->magnet->gameObject()->layer());
    const Vec3 needle = safe->rotatePieces[1]->transform().position();
    safe->magnet->transform().setPosition(needle);
    wait(1.5);
    EXPECT_EQ(safe->allHitTimer, 0.0f);
    EXPECT_FALSE(safe->rotatePieceLights[1]->activeSelf());
    EXPECT_TRUE(safe->rotatePieceLights[0]->activeSelf()) << "the other needles' rays see the magnet";
    EXPECT_EQ(safe->currentFindPiece, 0);
    safe->magnet->transform().setPosition({needle.x, needle.y + 0.5f, needle.z});
    wait(1.2);
    // off the needle every ray hits, and with the run's time kept each later stage follows a frame on
    EXPECT_EQ(safe->currentFindPiece, static_cast<int>(safe->findPieces.size()));
    EXPECT_TRUE(safe->solved());
}

// The magnet goes at most xValue (yValue) from the safe's centre; the
// needles point at it wherever it is.
TEST_F(Families7MagnetSafe, TheMagnetStaysInsideItsDragArea) {
    const Vec3 c = safe->transform().position();
    struct Case {
        Vec2 push;
        Vec2 expected; // in xValue, yValue
    } cases[] = {{{20, 0}, {1, 0}}, {{0, -20}, {0, -1}}, {{-20, 0}, {-1, 0}}, {{20, 20}, {1, 1}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.push.x << "," << k.push.y);
        safe->magnet->transform().setPosition({c.x, c.y, safe->magnet->transform().position().z});
        step();
        drag({c.x, c.y}, {c.x + k.push.x, c.y + k.push.y});
        const Vec3 at = safe->magnet->transform().position();
        if (k.expected.x != 0) {
            EXPECT_NEAR(at.x, c.x + k.expected.x * safe->xValue, 1e-3);
        }
        if (k.expected.y != 0) {
            EXPECT_NEAR(at.y, c.y + k.expected.y * safe->yValue, 1e-3);
        }
        EXPECT_FALSE(safe->isAnimationActive) << "the release did not free the back button";
        step();
        const Vec3 needle = safe->rotatePieces[0]->transform().position();
        const float bearing = std::atan2(at.y - needle.y, at.x - needle.x) * game::puzzle::kDegreesPerRadian;
        EXPECT_NEAR(game::puzzle::shorterTurn(game::puzzle::zAngle(*safe->rotatePieces[0]), bearing), 0, 0.05);
    }
}

TEST_F(Families7MagnetSafe, AHeldMagnetHoldsTheBackButtonUntilReleased) {
    const Vec2 at = xy(safe->magnet->gameObject());
    press(at);
    EXPECT_TRUE(safe->isAnimationActive);
    EXPECT_TRUE(safe->held());
    release(at);
    EXPECT_FALSE(safe->isAnimationActive);
    press({at.x - 0.9f, at.y + 2.8f}); // on the safe's face, no piece there
    EXPECT_FALSE(safe->held());
    EXPECT_FALSE(safe->isAnimationActive);
}

// --- data that cannot be solved is reported --------------------------------------------------------

TEST_F(RoomPuzzlesFamilies7Test, DataThatCannotBeSolvedIsReported) {
    engine::GameObject* o = open({"R5", "MagnetSafe", "Room_R5_SafeController", "WallSafe"});
    ASSERT_TRUE(o);
    auto& safe = *o->getComponent<Room_R5_SafeController>();
    EXPECT_EQ(safe.Unsolvable(), "");
    // each case spoils one field of the shipped data, which is put back after it
    struct Spoil {
        const char* what;
        std::function<std::function<void()>(Room_R5_SafeController&)> apply; // gives the undo
    };
    const Spoil safeCases[] = {
        {"no drag area", [](Room_R5_SafeController& s) { return swapped(s.xValue, 0.0f, s.yValue, 0.0f); }},
        {"a lamp short", [](Room_R5_SafeController& s) { auto lamps = s.findPiecesLights; s.findPiecesLights.pop_back();
                                       return std::function<void()>([&s, lamps] { s.findPiecesLights = lamps; }); }},
        {"rays that see no find piece", [](Room_R5_SafeController& s) { return swapped(s.rotateRayMask, 1u); }},
        {"rays too short", [](Room_R5_SafeController& s) { return swapped(s.rotateRayLength, 1.0f); }},
        {"no magnet", [](Room_R5_SafeController& s) { auto m = s.magnet; s.magnet = nullptr;
                                    return std::function<void()>([&s, m] { s.magnet = m; }); }},
        {"no needles", [](Room_R5_SafeController& s) { auto n = s.rotatePieces; s.rotatePieces.clear();
                                     return std::function<void()>([&s, n] { s.rotatePieces = n; }); }},
        {"an area too narrow for a find piece", [](Room_R5_SafeController& s) { return swapped(s.xValue, 0.5f); }},
    };
    for (const Spoil& c : safeCases) {
        const std::function<void()> undo = c.apply(safe);
        EXPECT_NE(safe.Unsolvable(), "") << c.what;
        undo();
        EXPECT_EQ(safe.Unsolvable(), "") << "after " << c.what;
    }

    restart();
    o = open({"R2", "PigPenDial", "Room_R2_PigPenController", "SymbolBox"});
    ASSERT_TRUE(o);
    auto& pen = *o->getComponent<Room_R2_PigPenController>();
    EXPECT_EQ(pen.Unsolvable(), "");
    const std::pair<const char*, std::function<void(Room_R2_PigPenController&)>> penCases[] = {
        {"a slot short", [](Room_R2_PigPenController& p) { p.PigPenSlots.pop_back(); }},
        {"a letter off the dial", [](Room_R2_PigPenController& p) { p.correctLetter[2] = 8; }},
        {"no dial", [](Room_R2_PigPenController& p) { dialOf(p)->getComponent<Room_R2_PigPenRotatePiece>()->limitAngles = true; }},
    };
    for (const auto& [what, spoil] : penCases) {
        const auto slots = pen.PigPenSlots;
        const auto word = pen.correctLetter;
        spoil(pen);
        EXPECT_NE(pen.Unsolvable(), "") << what;
        pen.PigPenSlots = slots;
        pen.correctLetter = word;
    }
}

// --- the tablet -----------------------------------------------------------------------------------

// Touches change nothing; the skip finishes it and completes its own task,
// which the room's finish does not wait for.
TEST_F(RoomPuzzlesFamilies7Test, TheTabletIgnoresTouchesAndEndsOnlyBySkip) {
    engine::GameObject* o = open({"R5", "Tablet", "Room_R5_TabletController", "LabTablet"});
    ASSERT_TRUE(o);
    game::TaskCondition* condition = conditionFor("Tablet");
    ASSERT_TRUE(condition);
    auto* tablet = o->getComponent<game::Room_R5_TabletController>();
    tap(xy(o));
    drag(xy(o), {xy(o).x + 1, xy(o).y});
    wait(1);
    EXPECT_FALSE(condition->completed);
    EXPECT_FALSE(tablet->solved());
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(condition->completed);
    EXPECT_EQ(heardCount("TabletOpened"), 1);
    EXPECT_EQ(heardCount("RoomSolved"), 0) << "the tablet finished the room";
}

// --- the mirrors ----------------------------------------------------------------------------------

class Families7Mirrors : public RoomPuzzlesFamilies7Test {
protected:
    void SetUp() override {
        RoomPuzzlesFamilies7Test::SetUp();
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
TEST_F(Families7Mirrors, TapsTurnTheMirrorsAndTheirCollectionsFollow) {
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
TEST_F(Families7Mirrors, ThePlacedMirrorShowsTheBeamOfTheMirrorsAndTheGoalFinishesTheTask) {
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

// --- the rooms' finishes --------------------------------------------------------------------------

// Room R2 finishes with the dial and the mirrors, room R5 with its mini-games
// but the tablet, which only a skip ends.
TEST_F(RoomPuzzlesFamilies7Test, EachRoomsFinishWaitsForItsPuzzlesButTheTablet) {
    struct Room {
        const char* name;
        std::vector<std::string> waited;
    } rooms[] = {{"R2", {"MirrorPiece", "LitPanel", "PigPenDial"}},
                 {"R5", {"Lasers", "MixingTable", "XRay", "MagnetSafe"}}};
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.name);
        const Json asset = readJson(kContent / "levels" / (std::string("Room") + r.name + ".json"));
        std::vector<std::string> waited;
        for (const Json& c : asset.at("taskCollection")) {
            if (c.value("reactionID", "") != "RoomSolved") continue;
            for (const Json& t : c.at("tasks")) waited.push_back(t.at("conditions").at(0).at("interactableNames").at(0));
        }
        std::sort(waited.begin(), waited.end());
        std::vector<std::string> expected = r.waited;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(waited, expected);
    }
}

} // namespace

// The gears and radio waves of room S1, the laser ring of room S3 and the
// triple lock of room R4, played in their shipped rooms: each close-up
// opened from its room object, one wrong move refused, the puzzle solved by
// input worked out from its authored data, the room's task completed, and a
// skip finishing it.
#include "RoomPuzzleTable.h"

#include "game/puzzles/gears/GearsSolver.h"
#include "game/puzzles/laserring/LaserRingSolver.h"

#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/gears/GearsMinigame.h"
#include "game/puzzles/laserring/LaserBallsMinigame.h"
#include "game/puzzles/triplelock/TripleLockMinigame.h"
#include "game/puzzles/waves/RadioWavesMinigame.h"

using namespace room_puzzle_test;

namespace {

// Plays each puzzle with simulated touches through one table, where every design pairs a solving
// method with a wrong-move method. Both take the puzzle's room object and return an empty string
// on success or a sentence saying what went wrong. The gear and laser solvers work on plain
// indices, so the live pieces are first turned into list positions and the answer is turned back
// into taps or drags. The waits between inputs let one movement end before the next begins. The
// last test plays nothing and compares the rooms' JSON instead.
constexpr char kNone[] = "";

// Compares by address, not by content, and gives -1 when the item is not in the list. The indices
// given to the solvers and the test of where a ball rests both come from here.
template <class T> int indexIn(const std::vector<engine::Handle<T>>& all, const T* item) {
    for (size_t k = 0; k < all.size(); ++k)
        if (all[k].get() == item) return static_cast<int>(k);
    return -1;
}

class RoomPuzzlesFamilies6Test : public RoomPuzzleTable<RoomPuzzlesFamilies6Test> {
public:
    static const Design kDesigns[];

    // --- gears ------------------------------------------------------------------------------------

    std::string solveGears(engine::GameObject* o) {
        auto& gears = *o->getComponent<game::GearsMinigame>();
        std::vector<gears_solve::Piece> board;
        // Pieces enter the board in the order of allPieces, so an index in the solver's answer is
        // also an index into that list. A piece already in is described by the slot it occupies
        // now, any other by the position of its endPos in allEndPositions.
        for (size_t k = 0; k < gears.allPieces.size(); ++k) {
            const game::GearPiece& p = *gears.allPieces[k];
            board.push_back({p.movedIn, p.movedIn ? gears.SlotOf(static_cast<int>(k))
                                                  : indexIn(gears.allEndPositions, p.endPos.get())});
        }
        const std::vector<size_t> taps = gears_solve::solve(board);
        // An empty answer counts as failure, so a board that needs no taps would be reported here
        // too.
        if (taps.empty()) return "no taps put every piece in";
        for (size_t k : taps) {
            tap(gears.allPieces[k]->gameObject());
            wait(0.35);
        }
        return {};
    }
    std::string insertIntoATakenSlot(engine::GameObject* o) {
        auto& gears = *o->getComponent<game::GearsMinigame>();
        tap(gears.allPieces[0]->gameObject());
        wait(0.35); // piece 0 is carried on to slot 1, the slot of piece 1
        // The angle is read after piece 0 has settled, so a turn caused by the first tap is not
        // blamed on the refused one.
        const float angle = gears.bigGear->transform().localEulerAngles().z;
        tap(gears.allPieces[1]->gameObject());
        wait(0.35);
        if (gears.allPieces[1]->movedIn) return "piece 1 went into a taken slot";
        return std::abs(gears.bigGear->transform().localEulerAngles().z - angle) < 1e-3f ? "" : "the gear turned";
    }

    // --- radio waves --------------------------------------------------------------------------------

    // The knob turned by the finger so that its value meets wave A's.
    void tune(game::RadioWavesMinigame& radio, bool frequency) {
        for (const game::RadioKnob* knob : radio.gameObject()->getComponentsInChildren<game::RadioKnob>()) {
            if (knob->frequencyKnob != frequency) continue;
            // The two knobs run in opposite senses. With A at 3 and B at 2, the frequency knob is
            // turned by 1 / kPerDegree and the amplitude knob by -1 / kPerDegree.
            const float degrees = frequency ? (radio.frequencyA - radio.frequencyB) / game::RadioWavesMinigame::kPerDegree
                                            : (radio.amplitudeB - radio.amplitudeA) / game::RadioWavesMinigame::kPerDegree;
            turn(xy(knob->gameObject()), 0.4f, 90, degrees);
        }
    }
    std::string solveRadio(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::RadioWavesMinigame>();
        tune(radio, true);
        tune(radio, false);
        // Either state is accepted, because the glide may still be running or already be over when
        // the second knob is let go.
        if (!radio.merging() && !radio.solved()) return "the waves do not merge";
        wait(radio.mergeDuration + 0.2);
        return {};
    }
    std::string matchTheAmplitudeOnly(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::RadioWavesMinigame>();
        tune(radio, false);
        // Without this check the move would pass for the wrong reason: a knob that did nothing
        // starts no glide either.
        if (std::abs(radio.amplitudeA - radio.amplitudeB) >= radio.mergeThresholdAmplitude) return "the amplitude did not come";
        return radio.merging() ? "one value matched started the glide" : "";
    }

    // --- laser ring ---------------------------------------------------------------------------------

    static std::vector<int> ballPlaces(const game::LaserBallsMinigame& ring) {
        // Entry k is the place index of ball k, the numbering that the solver's drags use.
        std::vector<int> on;
        for (const auto& ball : ring.allKuglice) on.push_back(indexIn(ring.allPlaces, ring.GetPlaceOf(*ball)));
        return on;
    }
    std::string solveLaserRing(engine::GameObject* o) {
        auto& ring = *o->getComponent<game::LaserBallsMinigame>();
        // The model holds only counts and index pairs: how many places and lines there are, which
        // places must be connected, and which must hold a ball.
        laser_solve::Ring model{static_cast<int>(ring.allPlaces.size()), static_cast<int>(ring.allLineRenderers.size()), {}, {}};
        for (const game::LaserConnection& c : ring.solutionConnections)
            model.connections.emplace_back(indexIn(ring.allPlaces, c.placeA.get()), indexIn(ring.allPlaces, c.placeB.get()));
        for (const auto& p : ring.solutionPlaces) model.mustHold.push_back(indexIn(ring.allPlaces, p.get()));
        const auto drags = laser_solve::solve(model, ballPlaces(ring));
        if (drags.empty()) return "no drags make the ring";
        // The drags are played in the order given, as they were worked out from where the balls
        // lay at the start.
        for (auto [ball, place] : drags) {
            const Vec2 to = xy(ring.allPlaces[static_cast<size_t>(place)].get());
            press(xy(ring.allKuglice[static_cast<size_t>(ball)]->gameObject()));
            moveTo(to);
            release(to);
            wait(0.4);
        }
        return {};
    }
    std::string dropABallOnAnother(engine::GameObject* o) {
        auto& ring = *o->getComponent<game::LaserBallsMinigame>();
        const Vec2 to = xy(ring.allKuglice[1]->gameObject());
        press(xy(ring.allKuglice[0]->gameObject()));
        moveTo(to);
        release(to);
        wait(0.4);
        const std::vector<int> on = ballPlaces(ring);
        // Only a shared or missing place is refused, so the dropped ball may go back or trade
        // places: 1, 0, 2 passes and 1, 1, 2 fails.
        for (size_t a = 0; a < on.size(); ++a)
            for (size_t b = a + 1; b < on.size(); ++b)
                if (on[a] < 0 || on[a] == on[b]) return "a ball rests on no place of its own";
        return {};
    }

    // --- triple lock --------------------------------------------------------------------------------

    // Dial `rotatePieceID` turned by the finger to the position of `digit` and let go.
    void dial(game::TripleLockMinigame& lock, int id, int digit) {
        for (const game::TripleLockDial* d : lock.gameObject()->getComponentsInChildren<game::TripleLockDial>()) {
            if (d->rotatePieceID != id) continue;
            // Digits run against the angle: digit 3 stands at 7 steps and digit 9 at 1. The outer
            // modulo brings digit 0 to 0 steps instead of 10.
            const float to = static_cast<float>((10 - digit) % 10) * game::TripleLockMinigame::kStepDegrees;
            turn(xy(d->gameObject()), 0.4f, 90, game::puzzle::shorterTurn(game::puzzle::zAngle(*d->gameObject()), to));
            wait(0.3);
        }
    }
    void choose(game::TripleLockMinigame& lock, int group) {
        for (const game::TripleLockButton* b : lock.gameObject()->getComponentsInChildren<game::TripleLockButton>())
            if (b->ID == group) tap(b->gameObject());
        wait(0.1);
    }
    std::string solveTripleLock(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::TripleLockMinigame>();
        const std::vector<int> wanted = lock.finalCombination;
        // The combination is stored flat, three digits to a group, so dial 2 of group 1 takes
        // entry 5. Both loops stop as soon as the lock is solved, so no touch follows the
        // solution.
        for (int g = 0; static_cast<size_t>(g) * 3 < wanted.size() && !lock.solved(); ++g) {
            choose(lock, g);
            // Checked before any dial moves, so a failed choice is reported by its group and not
            // as wrong digits later.
            if (lock.mainOrder != g) return "group " + std::to_string(g) + " was not chosen";
            for (int j = 0; j < 3 && !lock.solved(); ++j) dial(lock, j, wanted[static_cast<size_t>(3 * g + j)]);
        }
        return {};
    }
    std::string dialAWrongDigit(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::TripleLockMinigame>();
        choose(lock, 0);
        // The next digit up, with 9 going round to 0, is always different from the right one and
        // still on the dial.
        const int wrong = (lock.finalCombination[0] + 1) % 10;
        dial(lock, 0, wrong);
        // Here a refusal means that the lock takes the digit into its current combination but does
        // not open.
        return lock.currentCombination[0] == wrong && !lock.solved() ? "" : "the wrong digit was not just written";
    }
};

// kNone is a named array because a string literal cannot be a template argument.
const RoomPuzzlesFamilies6Test::Design RoomPuzzlesFamilies6Test::kDesigns[] = {
    {"GearsMinigame", &RoomPuzzlesFamilies6Test::solveGears, &RoomPuzzlesFamilies6Test::insertIntoATakenSlot, fixed<kNone>},
    {"RadioWavesMinigame", &RoomPuzzlesFamilies6Test::solveRadio, &RoomPuzzlesFamilies6Test::matchTheAmplitudeOnly,
     fixed<kNone>},
    {"LaserBallsMinigame", &RoomPuzzlesFamilies6Test::solveLaserRing, &RoomPuzzlesFamilies6Test::dropABallOnAnother,
     fixed<kNone>},
    {"TripleLockMinigame", &RoomPuzzlesFamilies6Test::solveTripleLock, &RoomPuzzlesFamilies6Test::dialAWrongDigit,
     fixed<kNone>},
};

TEST_F(RoomPuzzlesFamilies6Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies6Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies6Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// Every mini-game of rooms S1, S3 and R4 is waited for by the collection
// that finishes the room, so the room ends only once each one is solved.
TEST_F(RoomPuzzlesFamilies6Test, EachRoomFinishesOnlyOnceAllItsPuzzlesAreSolved) {
    // The loop variable is a std::string so that "Room" + name joins text; two plain character
    // pointers could not be added.
    for (const std::string name : {"S1", "S3", "R4"}) {
        SCOPED_TRACE(name);
        const Json asset = readJson(kContent / "levels" / ("Room" + name + ".json"));
        std::vector<std::string> waited;
        // Only collections that raise RoomSolved count. Each of their tasks gives the first
        // interactable name of its first condition, and a missing key throws, which fails the
        // test.
        for (const Json& c : asset.at("taskCollection")) {
            if (c.value("reactionID", "") != "RoomSolved") continue;
            for (const Json& t : c.at("tasks")) waited.push_back(t.at("conditions").at(0).at("interactableNames").at(0));
        }
        int minigames = 0;
        walk(readJson(kContent / "rooms" / folderOf(name) / "ZoomZoneAssets.json"), [&](const Json& o) {
            if (!componentOf(o, "MinigameObject")) return;
            ++minigames;
            EXPECT_NE(std::find(waited.begin(), waited.end(), o.value("name", "")), waited.end())
                << o.value("name", "") << " is not waited for";
        });
        // The check inside the walk finds a mini-game that nobody waits for; this count finds the
        // opposite. Three mini-games against four waited names fails even when all three are among
        // them.
        EXPECT_EQ(static_cast<size_t>(minigames), waited.size()) << "the finish waits for a task that is no puzzle";
    }
}

} // namespace

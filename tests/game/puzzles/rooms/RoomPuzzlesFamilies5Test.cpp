// The stamps of room Q2, the chocolate tiles of room Q4 and the robot arm,
// the conveyor picture and the knight's tour of room Q5, played in their
// shipped rooms: each close-up opened from its room object, one wrong move
// refused, the puzzle solved by input worked out from its authored data,
// the room's task completed, and a skip finishing it.
#include "RoomPuzzleTable.h"

#include "game/puzzles/conveyor/ConveyorPicture.h"
#include "game/puzzles/edgetiles/CoinCounter.h"
#include "game/puzzles/edgetiles/EdgeTilesBoard.h"
#include "game/puzzles/knight/KnightTourBoard.h"
#include "game/puzzles/robotarm/RobotArmMinigame.h"
#include "game/puzzles/stamps/StampSheet.h"

#include <deque>
#include <map>

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "";
constexpr char kPiecePress[] = "piecePress";

class RoomPuzzlesFamilies5Test : public RoomPuzzleTable<RoomPuzzlesFamilies5Test> {
public:
    static const Design kDesigns[];

    // --- the stamps ---------------------------------------------------------------------------

    static game::StampPiece* stampOf(engine::GameObject* o, int id, bool red = false) {
        for (game::StampPiece* s : o->getComponentsInChildren<game::StampPiece>())
            if (s->isRedStamp == red && (red || s->ID == id)) return s;
        return nullptr;
    }
    std::string solveStamps(engine::GameObject* o) {
        auto& sheet = *o->getComponent<game::StampSheet>();
        for (const game::StampSet& set : sheet.allFinalPatterns) {
            if (set.done) continue;
            for (int id : set.finalPatternList) {
                game::StampPiece* stamp = stampOf(o, id);
                if (!stamp) return "no stamp prints " + std::to_string(id);
                tap(stamp->gameObject());
                wait(0.5);
            }
            wait(0.4);
        }
        return {};
    }
    // A set's stamps and one more: no set is done; the red stamp starts the sheet over.
    std::string stampASetAndOneMore(engine::GameObject* o) {
        auto& sheet = *o->getComponent<game::StampSheet>();
        const std::vector<int> wanted = sheet.allFinalPatterns.at(0).finalPatternList;
        std::vector<int> stamped; // the one more first: the set's own stamps alone would match
        for (const game::StampPiece* s : o->getComponentsInChildren<game::StampPiece>())
            if (!s->isRedStamp && std::find(wanted.begin(), wanted.end(), s->ID) == wanted.end()) {
                stamped.push_back(s->ID);
                break;
            }
        stamped.insert(stamped.end(), wanted.begin(), wanted.end());
        for (int id : stamped) {
            tap(stampOf(o, id)->gameObject());
            wait(0.5);
        }
        for (const game::StampSet& set : sheet.allFinalPatterns)
            if (set.done) return "a set was done by a sheet with a stamp too many";
        if (sheet.currentPattern.size() != stamped.size()) return "the sheet does not hold every stamp";
        tap(stampOf(o, 0, true)->gameObject());
        wait(1.4);
        return sheet.currentPattern.empty() && !sheet.busy() ? "" : "the red stamp left the sheet";
    }

    // --- the chocolates (edge-matching tiles) -------------------------------------------------

    // Each cell in turn gets the tile the board's arrangement puts there, dragged onto it.
    std::string solveChocolates(engine::GameObject* o) {
        auto& board = *o->getComponent<game::EdgeTilesBoard>();
        const std::vector<int> arrangement = board.Arrangement();
        if (arrangement.empty()) return "no arrangement matches every edge";
        for (size_t cell = 0; cell < arrangement.size() && !board.solved(); ++cell) {
            if (arrangement[cell] < 0) continue;
            engine::GameObject* tile = board.allPieces[static_cast<size_t>(arrangement[cell])]->gameObject();
            const Vec2 to = xy(board.allPoints[cell].get());
            if ((xy(tile) - to).length() < 0.05f) continue;
            press(xy(tile));
            moveTo(to);
            release(to);
            wait(0.3);
        }
        return {};
    }
    // A tile nudged and let go near its own cell glides back; a press during the glide is refused.
    std::string nudgeATile(engine::GameObject* o) {
        auto& board = *o->getComponent<game::EdgeTilesBoard>();
        engine::GameObject* tile = board.allPieces.at(0)->gameObject();
        const Vec2 home = xy(tile);
        press(home);
        moveTo(home + Vec2{0.4f, 0.3f});
        release(home + Vec2{0.4f, 0.3f});
        if (!board.moving() || !board.isAnimationActive) return "the tile does not glide with the back button held";
        engine::GameObject* other = board.allPieces.at(1)->gameObject();
        const Vec2 otherAt = xy(other);
        press(otherAt);
        moveTo(otherAt + Vec2{1, 1});
        release(otherAt + Vec2{1, 1});
        wait(0.3);
        if ((xy(tile) - home).length() > 1e-3f) return "the tile did not go back to its cell";
        return (xy(other) - otherAt).length() < 1e-3f ? "" : "a drag during the glide was taken";
    }

    // --- the robot arm ------------------------------------------------------------------------

    // A segment is tapped on its arm's middle: its pivot lies on the edge of the segment before it.
    void tapSegment(const game::ArmSegment& segment) {
        const engine::GameObject* arm = segment.gameObject()->findChild(segment.gameObject()->name() + "Arm");
        tap(arm ? arm : segment.gameObject());
    }

    // Each segment tapped on until its turn heads for the angle that puts the hand on the target.
    std::string solveArm(engine::GameObject* o) {
        auto& arm = *o->getComponent<game::RobotArmMinigame>();
        const std::vector<float> setting = arm.ReachingSetting();
        if (setting.empty()) return "no setting reaches the target";
        for (size_t k = 0; k < setting.size(); ++k) {
            game::ArmSegment& segment = *arm.allPieces[k];
            const auto heading = [&] {
                const size_t n = segment.rotationAngles.size();
                return segment.rotationAngles[(static_cast<size_t>(segment.currentIndex) + n - 1) % n];
            };
            int guard = 0;
            do {
                tapSegment(segment);
                step(2);
            } while (heading() != setting[k] && ++guard < 60);
            if (heading() != setting[k]) return segment.gameObject()->name() + " never heads for its angle";
        }
        wait(2.5);
        return {};
    }
    // A segment tapped once turns away; the hand is off its target and nothing finishes.
    std::string turnOneSegment(engine::GameObject* o) {
        auto& arm = *o->getComponent<game::RobotArmMinigame>();
        const game::ArmSegment& segment = *arm.allPieces.at(1);
        tapSegment(segment);
        step(2);
        tapSegment(segment);
        wait(2.0);
        const game::ArmTarget& hand = *arm.targetPieces.at(0);
        if (hand.positiveResponse.get() && hand.positiveResponse->activeSelf()) return "the hand shows it is on target";
        return arm.counter == 0 ? "" : "the hand was counted";
    }

    // --- the conveyor picture -----------------------------------------------------------------

    void dropOnEntry(const game::ConveyorPicture& conveyor, const game::ConveyorPiece& piece) {
        const Vec2 entry = xy(conveyor.startPos->gameObject());
        press(xy(piece.gameObject()));
        moveTo(entry);
        release(entry);
        wait(0.7);
    }
    // The piece dropped k-th of n ends on place n - k, the last on the entry.
    std::vector<game::ConveyorPiece*> dropOrder(const game::ConveyorPicture& conveyor, bool right) {
        std::map<int, game::ConveyorPiece*> byPlace;
        for (const auto& h : conveyor.allPieces) byPlace[h->finalId] = h.get();
        std::vector<game::ConveyorPiece*> order;
        for (auto it = byPlace.rbegin(); it != byPlace.rend(); ++it) order.push_back(it->second);
        if (!right) std::reverse(order.begin(), order.end());
        return order;
    }
    std::string solveConveyor(engine::GameObject* o) {
        auto& conveyor = *o->getComponent<game::ConveyorPicture>();
        for (game::ConveyorPiece* piece : dropOrder(conveyor, true)) dropOnEntry(conveyor, *piece);
        return {};
    }
    // The pieces dropped in the opposite order: found only at the last drop, all go home.
    std::string dropInTheWrongOrder(engine::GameObject* o) {
        auto& conveyor = *o->getComponent<game::ConveyorPicture>();
        for (game::ConveyorPiece* piece : dropOrder(conveyor, false)) dropOnEntry(conveyor, *piece);
        if (conveyor.posCounter != 0) return "the conveyor still counts drops";
        for (const auto& h : conveyor.allPieces)
            if (!h->isOnPocetnaPos || (xy(h->gameObject()) - xy(h->pocetnaPos.get())).length() > 1e-3f)
                return h->gameObject()->name() + " did not go home";
        return {};
    }

    // --- the knight's tour --------------------------------------------------------------------

    // The path of taps from `from` to the nearest unvisited square, over the jumps.
    static std::vector<int> pathToUnvisited(const game::KnightTourBoard& board, int from) {
        std::map<int, int> came{{from, from}};
        std::deque<int> open{from};
        while (!open.empty()) {
            const int at = open.front();
            open.pop_front();
            if (!board.allPieces[static_cast<size_t>(at)]->completed) {
                std::vector<int> path;
                for (int s = at; s != from; s = came.at(s)) path.insert(path.begin(), s);
                return path;
            }
            for (int next : board.allPieces[static_cast<size_t>(at)]->pairPolja)
                if (came.emplace(next, at).second) open.push_back(next);
        }
        return {};
    }
    std::string solveKnight(engine::GameObject* o) {
        auto& board = *o->getComponent<game::KnightTourBoard>();
        for (int guard = 0; guard < 100 && !board.solved(); ++guard) {
            const std::vector<int> path = pathToUnvisited(board, board.currentID);
            if (path.empty()) return "no square is left to reach";
            for (int square : path) {
                tap(board.allPieces[static_cast<size_t>(square)]->gameObject());
                wait(0.6);
            }
        }
        return {};
    }
    // A tap on a square the knight cannot jump to leaves it where it stands.
    std::string tapAnUnmarkedSquare(engine::GameObject* o) {
        auto& board = *o->getComponent<game::KnightTourBoard>();
        const int at = board.currentID;
        for (const auto& h : board.allPieces) {
            if (h->canBeClicked || h->ID == at) continue;
            tap(h->gameObject());
            wait(0.6);
            return board.currentID == at && !h->completed ? "" : "the knight jumped to an unmarked square";
        }
        return "every square is marked";
    }

    static Pictures chocolatePictures(engine::GameObject* o) {
        auto& board = *o->getComponent<game::EdgeTilesBoard>();
        return {board.normalObj.get(), board.skipObj.get()};
    }
};

const RoomPuzzlesFamilies5Test::Design RoomPuzzlesFamilies5Test::kDesigns[] = {
    {"StampSheet", &RoomPuzzlesFamilies5Test::solveStamps, &RoomPuzzlesFamilies5Test::stampASetAndOneMore,
     fixed<kNone>},
    {"EdgeTilesBoard", &RoomPuzzlesFamilies5Test::solveChocolates, &RoomPuzzlesFamilies5Test::nudgeATile,
     fixed<kPiecePress>, &RoomPuzzlesFamilies5Test::chocolatePictures},
    {"RobotArmMinigame", &RoomPuzzlesFamilies5Test::solveArm, &RoomPuzzlesFamilies5Test::turnOneSegment,
     fixed<kNone>},
    {"ConveyorPicture", &RoomPuzzlesFamilies5Test::solveConveyor, &RoomPuzzlesFamilies5Test::dropInTheWrongOrder,
     fixed<kNone>},
    {"KnightTourBoard", &RoomPuzzlesFamilies5Test::solveKnight, &RoomPuzzlesFamilies5Test::tapAnUnmarkedSquare,
     fixed<kNone>},
};

TEST_F(RoomPuzzlesFamilies5Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies5Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies5Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// Room Q4's coin counter shows a coin for each of the room's puzzles solved.
TEST_F(RoomPuzzlesFamilies5Test, TheCoinCounterOfRoomQ4CountsThePuzzlesSolved) {
    ASSERT_TRUE(loadRoom("Q4"));
    const auto counters = room->getComponentsInChildren<game::CoinCounter>(true);
    ASSERT_EQ(counters.size(), 1u);
    game::CoinCounter& counter = *counters[0];
    ASSERT_EQ(counter.allCoins.size(), 2u);
    openCloseUp("ChocolateBox");
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_EQ(counter.currentCoints, 1);
    EXPECT_TRUE(counter.allCoins[0]->activeSelf());
    EXPECT_FALSE(counter.allCoins[1]->activeSelf());
}

} // namespace

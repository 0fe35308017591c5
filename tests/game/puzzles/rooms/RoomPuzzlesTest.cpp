// Every puzzle placed in a shipped room, found by walking the rooms' close-up
// packages: the room is loaded headless, the close-up opened by a tap on the
// room object that opens it, one wrong move made and checked refused, then
// the puzzle solved by taps and drags worked out from its authored data; the
// finish must complete the room's task, and a skip must finish it too (and
// show the solved picture, for the designs that have one).
#include "RoomPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/clue/MorseLamp.h"
#include "game/puzzles/dial/TargetAngleDial.h"
#include "game/puzzles/dragslot/SlotPuzzle.h"
#include "game/puzzles/lines/DrawnLine.h"
#include "game/puzzles/lines/LineDrawing.h"
#include "game/puzzles/memory/PairCard.h"
#include "game/puzzles/memory/PairsMemory.h"
#include "game/puzzles/memory/SequenceMemory.h"
#include "game/puzzles/nearestpoint/NearestPointBoard.h"
#include "game/puzzles/ordered/OrderedPresses.h"
#include "game/puzzles/rotation/WindowRingsMinigame.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"
#include "game/puzzles/timing/TimingDials.h"


#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

using namespace room_puzzle_test;

namespace {

// These names are named arrays because they are passed as template arguments to `fixed` in the
// design table, and a string literal cannot be one. Case matters: two of them differ only in their
// first letter.
constexpr char kNone[] = "", kPieceRelease[] = "PieceRelease", kPieceReleaseLow[] = "pieceRelease",
               kReleasePiece[] = "releasePiece", kDrawLine[] = "drawLine";

// `fmod` keeps the sign of its input, so a negative remainder needs one more full turn: -30
// becomes 330, while 390 becomes 30.
float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
// Positions are compared per axis with a small tolerance, since a piece moved back by float
// arithmetic need not match bit for bit.
bool same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
float angleOf(const engine::GameObject* o) { return wrap(o->transform().localEulerAngles().z); }
// The signed shorter turn from `from` to `to`, in (-180, 180].
float shorter(float from, float to) {
    // From 350 to 10, `wrap` gives 20 and the turn is +20. From 10 to 350 it gives 340, which
    // becomes -20. Exactly half a turn stays +180.
    const float d = wrap(to - from);
    return d > 180 ? d - 360 : d;
}

// Each design has two methods here: one that solves the puzzle and one that makes a wrong move.
// Both take the puzzle's object and return an empty string when all went as expected, or else the
// reason it did not. The class hands itself to its base, so the table can hold pointers to these
// methods.
class RoomPuzzlesTest : public RoomPuzzleTable<RoomPuzzlesTest> {
public:
    static const Design kDesigns[];

    // --- click-to-cycle tiles -----------------------------------------------------------------

    std::string solveTiles(engine::GameObject* o) {
        // Only the number of taps is worked out from the data. Each tap goes through the tile
        // itself, which has to move its own `currentID`.
        for (const auto& h : o->getComponent<game::CycleTilesMinigame>()->allPieces) {
            game::CycleTile& tile = *h;
            const int n = static_cast<int>(tile.piecesSprites.size());
            // C++ `%` can give a negative result, so `n` is added before the second `%`. With 3
            // sprites, current 2 and target 0, that is -2 + 3 = 1 tap, past the last sprite and
            // round to the first. Every tile needs at least one sprite, or this divides by zero.
            const int taps = ((tile.finalID - tile.currentID) % n + n) % n;
            for (int t = 0; t < taps; ++t) tap(tile.gameObject());
            if (tile.currentID != tile.finalID) return tile.gameObject()->name() + " does not show its target";
        }
        return {};
    }
    std::string dragOffATile(engine::GameObject* o) {
        game::CycleTile& tile = *o->getComponent<game::CycleTilesMinigame>()->allPieces.at(0);
        const int before = tile.currentID;
        // Where the press alone steps a tile, a drag that begins on the tile would cycle it
        // rightly, so that case needs a tap that misses the tiles.
        if (o->getComponent<game::CycleTilesMinigame>()->stepAtPress) { // a press steps: tap beside the tiles
            tap(xy(o) + Vec2{0, 3.5f});
            return tile.currentID == before ? "" : "a tap beside the tiles cycled one";
        }
        // The press lands on the tile and the release 2.5 units above it, so a tile that still
        // steps has taken a drag for a tap.
        drag(xy(tile.gameObject()), xy(tile.gameObject()) + Vec2{0, 2.5f});
        return tile.currentID == before ? "" : "a drag cycled the tile";
    }

    // --- drag-and-swap ------------------------------------------------------------------------

    std::string solveSwap(engine::GameObject* o) {
        // Places are settled one by one in ascending order, and a settled place is never touched
        // again. Say A, B and C stand on 1, 2 and 3 and belong on 2, 3 and 1. Place 1 drags C onto
        // A, leaving A on 3; place 2 drags A onto B, leaving B on 3; place 3 is then already
        // right.
        auto& pieces = o->getComponent<game::SwapBoardMinigame>()->allObjects;
        std::set<int> places, fixed;
        // The set of places is read before the first drag. Swaps only exchange ids among the
        // pieces, so it stays valid throughout.
        for (const auto& h : pieces) places.insert(h->currentID);
        // A piece may list several places, so being right means being on one of them, not on a
        // single fixed id.
        auto allows = [](const game::SwapPiece& p, int id) {
            return std::find(p.finalIDs.begin(), p.finalIDs.end(), id) != p.finalIDs.end();
        };
        for (int place : places) {
            // The holder is looked up afresh for each place, because earlier swaps have changed
            // who stands where.
            auto holder =
                std::find_if(pieces.begin(), pieces.end(), [&](const auto& h) { return h->currentID == place; });
            if (!allows(**holder, place)) {
                // Pieces on settled places are left out, or a later swap would undo an earlier
                // one. The first piece that fits is taken and the choice is not revisited.
                auto mover = std::find_if(pieces.begin(), pieces.end(), [&](const auto& h) {
                    return !fixed.count(h->currentID) && h->currentID != place && allows(*h, place);
                });
                if (mover == pieces.end()) return "no piece may stand on place " + std::to_string(place);
                drag(xy((*mover)->gameObject()), xy((*holder)->gameObject()));
                if ((*mover)->currentID != place) return (*mover)->gameObject()->name() + " was not swapped";
            }
            fixed.insert(place);
        }
        return {};
    }
    std::string dropASwapPieceOnNothing(engine::GameObject* o) {
        game::SwapPiece& piece = *o->getComponent<game::SwapBoardMinigame>()->allObjects.at(0);
        const Vec2 start = xy(piece.gameObject());
        const int id = piece.currentID;
        drag(start, xy(o) + Vec2{0, 3.2f});
        // Position and id are checked apart: a piece could slide back to its start and still have
        // changed its `currentID`, or the reverse.
        if (!same(xy(piece.gameObject()), start)) return "the piece did not go back";
        return piece.currentID == id ? "" : "the piece changed its place";
    }

    // --- angle-window rotation ----------------------------------------------------------------

    void turnRing(game::WindowRing& ring, float to) {
        // The turn begins at the pivot's present angle and takes the shorter way, so a ring at 350
        // bound for 10 is turned by +20, not by -340.
        engine::GameObject* pivot = ring.pivot.get();
        const float from = angleOf(pivot);
        turn(xy(pivot), 0.6f, from, shorter(from, to));
    }
    std::string solveRings(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::WindowRingsMinigame>()->krugovi) {
            turnRing(*h, h->snapAngle);
            // With an upright tolerance above zero, `onPosition` is not asked of a single ring
            // after its turn. The rings are just all turned, and whether that solves the puzzle
            // shows in the finish.
            const bool together = o->getComponent<game::WindowRingsMinigame>()->uprightTolerance > 0;
            if (!together && !h->onPosition) return h->gameObject()->name() + " is not on position";
        }
        return {};
    }
    std::string releaseARingOutsideItsWindow(engine::GameObject* o) {
        game::WindowRing& ring = *o->getComponent<game::WindowRingsMinigame>()->krugovi.at(0);
        // Twenty degrees past the window's edge: a snap angle of 350 with a window of 10 gives
        // 380, wrapped to 20. This lies outside the window as long as the window is under 170;
        // beyond that the angle would come round into its other side.
        const float off = wrap(ring.snapAngle + ring.window + 20);
        turnRing(ring, off);
        if (ring.onPosition) return "a ring outside its window counts as on position";
        // The ring must also keep the angle it was let go at, within a degree. One that springs
        // back or snaps elsewhere fails here.
        return std::abs(shorter(angleOf(ring.pivot.get()), off)) < 1 ? "" : "the ring did not stay where let go";
    }

    // --- drag to the nearest point -------------------------------------------------------------

    // The points' neighbour on each side (left, right, up, down), -1 for none.
    static std::vector<std::array<int, 4>> neighbours(const std::vector<Vec3>& points) {
        std::vector<std::array<int, 4>> out(points.size(), {-1, -1, -1, -1});
        // The side order left, right, up, down is shared with `connects` and with `opposite` in
        // `boardSolution`. Changing it in one place means changing it in all three.
        const Vec2 dirs[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        for (size_t a = 0; a < points.size(); ++a)
            for (int s = 0; s < 4; ++s) {
                float best = 1e9f;
                for (size_t b = 0; b < points.size(); ++b) {
                    const float dx = points[b].x - points[a].x, dy = points[b].y - points[a].y;
                    // `along` is the distance in the side's direction and `across` the distance
                    // off that line. For the right side, a point 2 to the right and level gives 2
                    // and 0; one 2 to the right and 1 up gives across 1 and is passed over.
                    const float along = dx * dirs[s].x + dy * dirs[s].y;
                    const float across = std::abs(dx * dirs[s].y - dy * dirs[s].x);
                    // Asking for a positive `along` drops the point itself and those behind it. Of
                    // several points in line, the nearest wins: with points 2 and 4 away, the one
                    // at 2 is the neighbour.
                    if (along > 1e-3f && across < 1e-3f && along < best) {
                        best = along;
                        out[a][static_cast<size_t>(s)] = static_cast<int>(b);
                    }
                }
            }
        return out;
    }
    // The index of the point the object stands on, or -1 when it is on none, as when it is still
    // on its way to one.
    static int pointOf(const std::vector<Vec3>& points, const engine::GameObject* o) {
        const Vec2 at = xy(o);
        for (size_t k = 0; k < points.size(); ++k)
            if (same({points[k].x, points[k].y}, at)) return static_cast<int>(k);
        return -1;
    }
    // Whether the tile has a connector on side `s` (left, right, up, down).
    static bool connects(const game::NearestPointTile& tile, int s) {
        const bool sides[4] = {tile.left, tile.right, tile.up, tile.down};
        return sides[s];
    }
    // A point for each tile on which every connector meets a facing one, by search.
    static std::vector<int> boardSolution(const game::NearestPointBoard& board) {
        // The result holds, for each tile in `allPieces` order, the index of its point in
        // `allPoints`. It is empty when no arrangement works.
        const auto& tiles = board.allPieces;
        if (!board.finalIDs.empty()) { // the star: each tile onto a free point wanting its id
            std::vector<int> at;
            std::set<size_t> taken;
            // `insert` reports false for a point already taken, so two tiles with the same id get
            // two different points. The id is compared first, so a point is marked taken only when
            // it is given to a tile.
            for (const auto& t : tiles)
                for (size_t k = 0; k < board.finalIDs.size(); ++k)
                    if (board.finalIDs[k] == t->ID && taken.insert(k).second) {
                        at.push_back(static_cast<int>(k));
                        break;
                    }
            // A tile that found no free point adds nothing, which would shift the later entries,
            // so a short list is thrown away whole.
            return at.size() == tiles.size() ? at : std::vector<int>{};
        }
        const auto next = neighbours(board.allPoints);
        std::vector<int> order(board.allPoints.size());
        // `next_permutation` visits every order only when it starts from the sorted one, which
        // `iota` provides.
        std::iota(order.begin(), order.end(), 0);
        const int opposite[4] = {1, 0, 3, 2};
        do {
            // The first entries of the permutation are the tiles' points and the rest are points
            // left empty, so there must be at least as many points as tiles. The search grows with
            // the factorial of the point count: 9 points can mean 362,880 orders.
            std::vector<int> at(order.begin(), order.begin() + static_cast<long>(tiles.size()));
            std::map<int, size_t> onPoint;
            for (size_t t = 0; t < tiles.size(); ++t) onPoint[at[t]] = t;
            bool good = true;
            for (size_t t = 0; t < tiles.size() && good; ++t) {
                // A static tile cannot be dragged, so only arrangements that leave it on its
                // present point count. Its own connectors are not looked at, but a movable
                // neighbour pointing at it still needs a facing one.
                if (tiles[t]->staticPiece) {
                    good = pointOf(board.allPoints, tiles[t]->gameObject()) == at[t];
                    continue;
                }
                for (int s = 0; s < 4 && good; ++s) {
                    if (!connects(*tiles[t], s)) continue;
                    const int q = next[static_cast<size_t>(at[t])][static_cast<size_t>(s)];
                    // A right connector (side 1) needs a tile on the point to the right with a
                    // left connector (`opposite[1]` is 0). The order of the tests matters: `count`
                    // comes before `[]`, which would otherwise add an entry for an empty point.
                    good = q >= 0 && onPoint.count(q) && connects(*tiles[onPoint[q]], opposite[s]);
                }
            }
            if (good) return at;
        } while (std::next_permutation(order.begin(), order.end()));
        return {};
    }
    std::string solveBoard(engine::GameObject* o) {
        auto& board = *o->getComponent<game::NearestPointBoard>();
        const std::vector<int> target = boardSolution(board);
        if (target.empty()) return "no arrangement of the tiles joins every connector";
        // If a drop moves a tile that was already placed, a later pass brings it back. Tiles on
        // their target are skipped, so extra passes cost nothing, and the pass count bounds the
        // loop when a tile will not stay.
        for (size_t pass = 0; pass < board.allPieces.size(); ++pass)
            for (size_t t = 0; t < board.allPieces.size(); ++t) {
                engine::GameObject* tile = board.allPieces[t]->gameObject();
                if (pointOf(board.allPoints, tile) == target[t]) continue;
                const Vec3 to = board.allPoints[static_cast<size_t>(target[t])];
                drag(xy(tile), {to.x, to.y});
                // The tile needs time to settle, since `pointOf` matches only within a thousandth
                // of a unit and would give -1 for a tile still moving.
                wait(0.4);
            }
        return {};
    }
    std::string letATileGoOverItsOwnPoint(engine::GameObject* o) {
        auto& board = *o->getComponent<game::NearestPointBoard>();
        engine::GameObject* tile = board.allPieces.at(0)->gameObject();
        const int before = pointOf(board.allPoints, tile);
        // A nudge of about 0.36 units, meant to leave the tile nearest to the point it came from,
        // so it should return there.
        drag(xy(tile), xy(tile) + Vec2{0.3f, 0.2f});
        wait(0.4);
        return pointOf(board.allPoints, tile) == before ? "" : "the tile left its point";
    }

    // --- drag-to-slot ---------------------------------------------------------------------------

    std::string solveSlots(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::SlotPuzzle>()->allPieces) {
            drag(xy(h->gameObject()), xy(h->correctTriggerPos->gameObject()));
            // The piece must sit on the slot's own position, not just near where the drag let it
            // go.
            if (!same(xy(h->gameObject()), xy(h->correctTriggerPos->gameObject())))
                return h->gameObject()->name() + " did not land on its slot";
        }
        return {};
    }
    std::string dropAPieceOnAnotherSlot(engine::GameObject* o) {
        auto& pieces = o->getComponent<game::SlotPuzzle>()->allPieces;
        game::SlotPiece& piece = *pieces.at(0);
        const Vec2 start = xy(piece.gameObject());
        if (o->getComponent<game::SlotPuzzle>()->anyFreeSlot) {
            // any free slot takes a card: the wrong move is a drop beside every slot
            drag(start, start + Vec2{0, -2.5f});
            return same(xy(piece.gameObject()), start) ? "" : "a card dropped on no slot did not go back";
        }
        // onto the slot farthest from its own, out of its own slot's reach
        const Vec2 own = xy(piece.correctTriggerPos->gameObject());
        // Starting from the own slot makes the first distance to beat zero. With the own slot at 0
        // and others 2 and 5 units away, the one at 5 is taken. If no slot lies elsewhere, `far`
        // stays on the own slot.
        Vec2 far = own;
        for (const auto& other : pieces) {
            const Vec2 at = xy(other->correctTriggerPos->gameObject());
            if (std::hypot(at.x - own.x, at.y - own.y) > std::hypot(far.x - own.x, far.y - own.y)) far = at;
        }
        drag(start, far);
        return same(xy(piece.gameObject()), start) ? "" : "the piece stayed on a slot of another id";
    }

    // --- ordered presses --------------------------------------------------------------------------

    std::string pressKeys(game::OrderedPresses& puzzle, const std::vector<int>& values) {
        for (int v : values) {
            // A key is found by its `BtnIndex`, not by its place in the list, so the wanted values
            // can be used as authored whatever the order of `buttons`.
            auto key = std::find_if(puzzle.buttons.begin(), puzzle.buttons.end(),
                                    [&](const auto& k) { return k->BtnIndex == v; });
            if (key == puzzle.buttons.end()) return "no key has value " + std::to_string(v);
            tap((*key)->gameObject());
        }
        return {};
    }
    std::string solveOrdered(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::OrderedPresses>();
        return pressKeys(puzzle, puzzle.wanted);
    }
    std::string pressAWrongKeyFirst(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::OrderedPresses>();
        // The second wanted value is pressed first, which is wrong only if it differs from the
        // first. `at` throws when fewer than two values are wanted.
        if (std::string why = pressKeys(puzzle, {puzzle.wanted.at(1)}); !why.empty()) return why;
        const auto& keys = puzzle.buttons;
        // All keys are looked at, not just the tapped one, as a refused press must leave none of
        // them down.
        const bool down = std::any_of(keys.begin(), keys.end(), [](const auto& k) { return k->pressed->activeSelf(); });
        return down ? "a key stays down after a wrong first press" : "";
    }

    // --- target-angle dial --------------------------------------------------------------------------

    // Turns the dial by the grab at its handle's angle.
    void turnDial(game::TargetAngleDial& dial, float degrees) {
        // `degrees` is signed, with positive counterclockwise. The short wait comes before callers
        // read the angle, so a snap has time to take effect.
        engine::GameObject* valve = dial.valve.get();
        turn(xy(valve), 1.0f, angleOf(valve), degrees);
        wait(0.2);
    }
    std::string solveDial(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::TargetAngleDial>();
        // The targets are visited in authored order, each turn starting from where the last one
        // left the dial.
        for (const game::DialTarget& target : dial.winPositions) {
            const float at = angleOf(dial.valve.get());
            // The shorter way will not do here, as the direction is part of the target. From 100
            // to 90, counterclockwise is wrap(-10) = 350, while clockwise is -wrap(10) = -10.
            const float way = target.counterclockwise ? wrap(target.staticAngle - at) : -wrap(at - target.staticAngle);
            turnDial(dial, way);
            if (std::abs(shorter(angleOf(dial.valve.get()), target.staticAngle)) > 0.01f)
                return "the dial did not snap onto " + std::to_string(target.staticAngle);
        }
        return {};
    }
    std::string turnTheDialTheWrongWay(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::TargetAngleDial>();
        const game::DialTarget& first = dial.winPositions.at(0);
        const float at = angleOf(dial.valve.get());
        turnDial(dial, first.counterclockwise ? -30.0f : 30.0f);
        if (first.finished) return "a turn the wrong way reached the target";
        // The dial was turned by 30, and more than 20 of that must remain, which rules out a
        // spring back to the start without asking for an exact angle.
        return std::abs(shorter(angleOf(dial.valve.get()), at)) > 20 ? "" : "the dial did not stay where let go";
    }

    // --- sequence memory --------------------------------------------------------------------------

    bool waitForPlayback(game::SequenceMemory& puzzle) {
        // The step limit keeps a playback that never stops from hanging the test. The result is
        // false when it is still running at the end.
        for (int i = 0; i < 600 && puzzle.isAnimationActive; ++i) step();
        return !puzzle.isAnimationActive;
    }
    std::string solveSequence(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::SequenceMemory>();
        for (const game::MemorySequence& sequence : puzzle.sequences) {
            // Presses wait until the playback is over, and this is asked again before every
            // sequence, not just the first.
            if (!waitForPlayback(puzzle)) return "the playback never ends";
            for (int b : sequence.sequenceList) {
                tap(puzzle.allButtons.at(static_cast<size_t>(b))->gameObject());
                // Two steps let the puzzle take in the press before the next tap, or before the
                // next sequence's wait looks at `isAnimationActive`.
                step(2);
            }
        }
        return {};
    }
    std::string pressAWrongButton(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::SequenceMemory>();
        if (!waitForPlayback(puzzle)) return "the playback never ends";
        const int first = puzzle.sequences.at(0).sequenceList.at(0);
        // Any button other than the right one will do: button 1 if the sequence starts with 0,
        // else button 0. The puzzle needs at least two buttons.
        tap(puzzle.allButtons.at(static_cast<size_t>(first == 0 ? 1 : 0))->gameObject());
        // The replay may begin a little after the press, so up to 120 steps are allowed for it to
        // start.
        for (int i = 0; i < 120 && !puzzle.isAnimationActive; ++i) step();
        return puzzle.isAnimationActive ? "" : "a wrong press did not play the sequence again";
    }

    // --- pairs memory -------------------------------------------------------------------------------

    std::vector<engine::GameObject*> cardsShowing(game::PairsMemory& puzzle, const std::string& symbol) {
        // A card's symbol is the name of its first child. Cards without children are passed over.
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* card : puzzle.piecesHolder->children())
            if (card->childCount() && card->child(0)->name() == symbol) out.push_back(card);
        return out;
    }
    // Fixed pairs (no signs): the cards by pairing id.
    static std::map<int, std::vector<engine::GameObject*>> pairsOf(game::PairsMemory& puzzle) {
        std::map<int, std::vector<engine::GameObject*>> out;
        for (engine::GameObject* card : puzzle.piecesHolder->children())
            out[card->getComponent<game::PairCard>()->pairingId].push_back(card);
        return out;
    }
    std::string solvePairs(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::PairsMemory>();
        // The puzzle comes in two forms: without a signs holder the pairs are fixed by
        // `pairingId`; with one, each sign names the symbol whose two cards are to be turned, and
        // the signs are followed in the holder's order.
        if (!puzzle.signsHolder.get()) {
            for (const auto& [id, cards] : pairsOf(puzzle)) {
                if (cards.size() != 2) return "pair " + std::to_string(id) + " has no two cards";
                tap(cards[0]);
                wait(0.4);
                tap(cards[1]);
                wait(0.6);
            }
            return {};
        }
        for (engine::GameObject* sign : puzzle.signsHolder->children()) {
            // The cards are looked up again for each sign, by what they show at that moment, so a
            // list made at the start is not relied on.
            const auto cards = cardsShowing(puzzle, sign->name());
            if (cards.size() != 2) return "sign " + sign->name() + " has no pair of cards";
            tap(cards[0]);
            wait(0.3);
            tap(cards[1]);
            wait(0.6);
        }
        return {};
    }
    std::string turnTwoCardsOfDifferentPairs(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::PairsMemory>();
        if (!puzzle.signsHolder.get()) {
            const auto pairs = pairsOf(puzzle);
            if (pairs.size() < 2) return "fewer than two pairs";
            engine::GameObject* a = pairs.begin()->second.at(0);
            // The map is keyed by pairing id, so its first two entries are always cards of
            // different pairs.
            engine::GameObject* b = std::next(pairs.begin())->second.at(0);
            tap(a);
            wait(0.4);
            tap(b);
            // The wait follows the puzzle's own authored times, so slower boards get longer: 1
            // second for the wrong pair and 0.5 for hiding make 1.8 in all.
            wait(0.3 + puzzle.wrongPairSeconds + puzzle.hideSeconds);
            for (engine::GameObject* card : {a, b})
                if (card->getComponent<game::PairCard>()->Shown(puzzle.spriteIsFace)) return card->name() + " stays shown";
            return {};
        }
        const auto a = cardsShowing(puzzle, puzzle.signsHolder->child(0)->name());
        const auto b = cardsShowing(puzzle, puzzle.signsHolder->child(1)->name());
        tap(a.at(0));
        wait(0.3);
        tap(b.at(0));
        wait(0.8);
        // In the form with signs, a covered card is told by its own sprite being opaque again,
        // hence the check on alpha.
        for (engine::GameObject* card : {a.at(0), b.at(0)})
            if (card->getComponent<engine::SpriteRenderer>()->color.a < 0.99f) return card->name() + " stays uncovered";
        return {};
    }

    // --- line drawing -------------------------------------------------------------------------------

    std::string solveLines(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LineDrawing>();
        // Connections name stars by `index`, which need not be their place in `positions`, so this
        // map translates.
        std::map<int, engine::GameObject*> stars;
        for (const auto& h : puzzle.positions) stars[h->index] = h->gameObject();
        for (const auto& h : puzzle.positions)
            for (int wanted : h->posibleConnections) {
                // A connection listed on both its stars is drawn once, from the lower index: 2 to
                // 5 is drawn at star 2 and skipped at star 5. One listed only on the higher star
                // would not be drawn.
                if (wanted < h->index) continue;
                tap(stars[h->index]);
                tap(stars.at(wanted));
                step(2);
            }
        return {};
    }
    std::string pressOneStarAndReleaseOnAnother(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LineDrawing>();
        // The press and the release fall on different stars, so neither star gets a full tap, and
        // no line may come of it.
        press(xy(puzzle.positions.at(0)->gameObject()));
        release(xy(puzzle.positions.at(1)->gameObject()));
        step(2);
        return puzzle.lineParent->childCount() == 0 ? "" : "a line was drawn";
    }

    // --- timing game ----------------------------------------------------------------------------

    // Steps until the dial turns inside [low, high] (wrapping), then taps it.
    bool tapWhen(game::TimingDial& dial, float low, float high) {
        for (int i = 0; i < 60 * 30; ++i) {
            const float a = angleOf(dial.gameObject());
            // A window with `low` above `high` runs through zero. For 345 to 15, both 350 and 5
            // are inside and 100 is not; for 30 to 330 the plain range applies.
            const bool inside = low <= high ? (a >= low && a <= high) : (a >= low || a <= high);
            // A dial that is not turning is left alone even when its angle fits, so a tap cannot
            // land before its turn has come.
            if (dial.shouldRotate && inside) {
                tap(dial.gameObject());
                return true;
            }
            step();
        }
        return false;
    }
    std::string solveTiming(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::TimingDials>()->circles) {
            if (!tapWhen(*h, 345, 15)) return h->gameObject()->name() + " never turned into its window";
            if (h->shouldRotate) return h->gameObject()->name() + " did not stop";
        }
        return {};
    }
    std::string tapADialOutsideItsWindow(engine::GameObject* o) {
        game::TimingDial& dial = *o->getComponent<game::TimingDials>()->circles.at(0);
        // The range 30 to 330 keeps 15 degrees clear of the window used by `solveTiming` on both
        // sides, so a little movement between the check and the tap does not make it a hit.
        if (!tapWhen(dial, 30, 330)) return "the first dial does not turn";
        const float a = angleOf(dial.gameObject());
        // Two degrees of slack are allowed, as a dial that has started over is turning again and
        // may have left its start angle.
        const bool atStart = std::abs(shorter(a, game::TimingDial::kStartAngle)) < 2;
        return atStart && dial.shouldRotate ? "" : "the dials did not start over";
    }
};

// Each row gives the component's type name, the solver, the wrong move, the source of the reaction
// name and, for designs with a solved picture, the normal and skip objects in that order. Reaction
// names that are authored per puzzle are read from the component; the others are constants given
// through `fixed`.
const RoomPuzzlesTest::Design RoomPuzzlesTest::kDesigns[] = {
    {"CycleTilesMinigame", &RoomPuzzlesTest::solveTiles, &RoomPuzzlesTest::dragOffATile,
     [](engine::GameObject* o) { return o->getComponent<game::CycleTilesMinigame>()->releaseReaction; },
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::CycleTilesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"SwapBoardMinigame", &RoomPuzzlesTest::solveSwap, &RoomPuzzlesTest::dropASwapPieceOnNothing,
     fixed<kPieceReleaseLow>},
    {"WindowRingsMinigame", &RoomPuzzlesTest::solveRings, &RoomPuzzlesTest::releaseARingOutsideItsWindow, fixed<kNone>},
    {"NearestPointBoard", &RoomPuzzlesTest::solveBoard, &RoomPuzzlesTest::letATileGoOverItsOwnPoint,
     [](engine::GameObject* o) { return o->getComponent<game::NearestPointBoard>()->releaseReaction; },
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::NearestPointBoard>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"SlotPuzzle", &RoomPuzzlesTest::solveSlots, &RoomPuzzlesTest::dropAPieceOnAnotherSlot, fixed<kPieceReleaseLow>,
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::SlotPuzzle>();
         return Pictures{c->NormalObj.get(), c->SkipObj.get()};
     }},
    {"OrderedPresses", &RoomPuzzlesTest::solveOrdered, &RoomPuzzlesTest::pressAWrongKeyFirst,
     [](engine::GameObject* o) { return o->getComponent<game::OrderedPresses>()->releaseReaction; }},
    {"TargetAngleDial", &RoomPuzzlesTest::solveDial, &RoomPuzzlesTest::turnTheDialTheWrongWay, fixed<kReleasePiece>},
    {"SequenceMemory", &RoomPuzzlesTest::solveSequence, &RoomPuzzlesTest::pressAWrongButton,
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::SequenceMemory>();
         // The press reaction takes precedence, and the release reaction is used only when none is
         // authored.
         return c->pressReaction.empty() ? c->releaseReaction : c->pressReaction;
     }},
    {"PairsMemory", &RoomPuzzlesTest::solvePairs, &RoomPuzzlesTest::turnTwoCardsOfDifferentPairs,
     [](engine::GameObject* o) { return o->getComponent<game::PairsMemory>()->tapReaction; }},
    {"LineDrawing", &RoomPuzzlesTest::solveLines, &RoomPuzzlesTest::pressOneStarAndReleaseOnAnother, fixed<kDrawLine>},
    {"TimingDials", &RoomPuzzlesTest::solveTiming, &RoomPuzzlesTest::tapADialOutsideItsWindow, fixed<kNone>},
};

TEST_F(RoomPuzzlesTest, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesTest, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

// A clue device sends its text as soon as its close-up shows and is no task.
TEST_F(RoomPuzzlesTest, APlacedClueDeviceSendsItsTextAndWaitsForNoTask) {
    std::vector<Placed> clues;
    for (const Placed& p : placedPuzzles([](const std::string& type) { return type == "MorseLamp"; }))
        clues.push_back(p);
    // Without this check, an empty list would skip the loop and the test would pass having tried
    // nothing.
    ASSERT_FALSE(clues.empty());
    for (const Placed& p : clues) {
        SCOPED_TRACE("Room " + p.room + ", clue " + p.name);
        restart();
        engine::GameObject* o = open(p);
        if (!o) continue;
        EXPECT_FALSE(conditionFor(p.name));
        engine::GameObject* yellow = o->findChild(p.name + "Yellow/Lit");
        ASSERT_TRUE(yellow);
        bool lit = false;
        // The lamp is looked at after each step and the loop stops at the first flash, since a
        // single look at the end could fall in a dark gap.
        for (int i = 0; i < 180 && !lit; ++i) {
            step();
            lit = yellow->activeSelf();
        }
        EXPECT_TRUE(lit) << "the lamp never lit";
        EXPECT_GT(heardCount("YellowOn"), 0);
    }
}

// The walk finds a puzzle at any depth with the room object that opens it, so
// a puzzle placed later is played too.
TEST_F(RoomPuzzlesTest, ThePuzzlesOfTheShippedRoomsAreFoundWithTheirTriggers) { expectEachDesignPlaced(); }

} // namespace

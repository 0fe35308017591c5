// The puzzles placed in rooms A1 to E2, each loaded headless from its
// shipped package and opened by its room object. The designs of this table
// are refused a wrong move, solved from their authored data and skipped (the
// shared table does the same for the base designs placed here); then the
// rooms' own behaviour: the C4 gems hold the back button while a gem is
// pressed, the D2 cipher wheel lights its lamps and tells its own finish
// before the room hears it, the A3 switches only toggle, and the frames of A3
// and A4 finish only when the scene tells them: the A3 frame when its slot
// keypad shows the code, the A4 frame when every piece the scene clicks is
// right.
#include "RoomPuzzleTable.h"

#include "game/puzzles/coinrings/CoinRingsSolver.h"
#include "game/puzzles/freecell/FreeCellSolver.h"

#include "engine/render/Camera.h"
#include "game/puzzles/blocks/SlidingBlocksBoard.h"
#include "game/puzzles/dial/TargetAngleDial.h"
#include "game/puzzles/freecell/FreeCellBoard.h"
#include "game/puzzles/knitting/KnittingMinigame.h"
#include "game/puzzles/pouring/TubeRowMinigame.h"
#include "game/puzzles/pouring/VialRackMinigame.h"
#include "game/puzzles/roomA/KeypadFrame.h"
#include "game/room/mechanics/Keypad.h"
#include "game/room/mechanics/KeypadSlot.h"
#include "game/puzzles/tiles/VentTilesMinigame.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace room_puzzle_test;

namespace {

// Positions are compared within a thousandth of a unit on each axis, so rounding in the transforms
// does not count as a move.
bool same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// Brings an angle into the range from 0 up to 360. `fmod` keeps the sign of its input, so a
// negative remainder gets one more turn: -90 becomes 270, while 725 becomes 5.
float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// `fixed` takes its id as a template argument, which a string literal cannot be, so the ids are
// named arrays. The empty `kNone` makes `playEachPlaced` leave out the check of a design's own
// reaction.
constexpr char kPieceRelease[] = "pieceRelease", kPiecePress[] = "piecePress", kNone[] = "";

// Each solve and each wrong move below takes the puzzle's object and returns an empty string on
// success or the reason it failed. They read the puzzle's present state instead of assuming the
// authored one, because `playEachPlaced` runs the wrong move and then the solve on the same loaded
// puzzle.
class RoomPuzzlesA1E2Test : public RoomPuzzleTable<RoomPuzzlesA1E2Test> {
public:
    // Public because the base template reads it through `Fixture`. The bound is left open here;
    // the definition further down has to stand before the tests, whose calls instantiate the
    // base's loops over the array.
    static const Design kDesigns[];

    // --- the free-cell board ----------------------------------------------------------------------

    std::string solveFreeCell(engine::GameObject* o) {
        auto& board = *o->getComponent<game::FreeCellBoard>();
        // Cell positions by cell id. The board is described by its free cell and the cells its
        // tiles stand on, so together these entries must cover every cell the solver may use.
        std::map<int, free_cell_test::Cell> cells;
        std::vector<free_cell_test::Tile> tiles;
        // Read before any tap, since the tiles change places once the solve begins.
        const Vec2 free = xy(board.freeTile.get());
        cells[board.freeTileID] = {free.x, free.y};
        for (const auto& h : board.allPieces) {
            const Vec2 at = xy(h->gameObject());
            cells[h->currentPosID] = {at.x, at.y};
            // Pushed in the order of `allPieces`, so the indexes the solver returns can be used on
            // `allPieces` directly.
            tiles.push_back({h->currentPosID, h->finalID});
        }
        const std::vector<size_t> taps = free_cell_test::solve(cells, tiles);
        if (taps.empty()) return "no slides put the tiles right";
        for (size_t k : taps) {
            tap(board.allPieces[k]->gameObject());
            // Gives the slide time to end before the next tap, which counts on the tile being in
            // its new cell.
            wait(0.2);
        }
        // Checks the board itself after the last tap, so a tap that was not taken is reported here
        // by the tile's name.
        for (const auto& h : board.allPieces)
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its own cell";
        return {};
    }
    std::string tapATileAwayFromTheFreeCell(engine::GameObject* o) {
        auto& board = *o->getComponent<game::FreeCellBoard>();
        const Vec2 free = xy(board.freeTile.get());
        for (const auto& h : board.allPieces) {
            const Vec2 at = xy(h->gameObject());
            // The sum of both offsets tells neighbours from the rest: a tile one unit to the side
            // gives 1 and is passed over, a diagonal one at (1, 1) gives 2 and is tapped.
            if (std::abs(at.x - free.x) + std::abs(at.y - free.y) < 1.5f) continue;
            const int cell = h->currentPosID;
            // Counted before the tap so that the check below sees just what this tap fired.
            const long before = heardCount(kPieceRelease);
            tap(at);
            wait(0.3);
            if (h->currentPosID != cell) return "the far tile moved";
            return heardCount(kPieceRelease) == before ? "" : "a refused tap fired its reaction";
        }
        return "every tile is next to the free cell";
    }

    // --- the sliding blocks ------------------------------------------------------------------------

    // One step's drag on a block: 1.3 times the board's range in screen pixels along `direction`.
    void dragBlock(const game::SlidingBlocksBoard& board, const game::SlidingBlock& block, int direction) {
        // Two world points one unit apart, projected to the screen, give the number of pixels in a
        // world unit.
        const engine::Vec3 a = camera->worldToScreenPoint({0, 0, 0}), b = camera->worldToScreenPoint({1, 0, 0});
        // Turns the pixel range into a world distance, with 30 percent to spare so that the drag
        // passes the range. With a range of 50 pixels and 100 pixels to the unit this is 0.65
        // units.
        const float world = 1.3f * board.dragRange / std::abs(b.x - a.x);
        // Directions count 0 right, 1 left, 2 up, 3 down. `solveBlocks` passes the directions of
        // `Solution` straight in, so this order must agree with the board's.
        const Vec2 ways[] = {{world, 0}, {-world, 0}, {0, world}, {0, -world}};
        const Vec2 from = xy(block.gameObject());
        press(from);
        // The pointer goes half way first and then the whole way, so the board sees a drag under
        // way and not a single jump.
        moveTo(from + ways[direction] * 0.5f);
        moveTo(from + ways[direction]);
        // The block gets its time to slide while the pointer is still held; the release comes
        // after.
        wait(0.2);
        release(from + ways[direction]);
        step(2);
    }
    std::string solveBlocks(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SlidingBlocksBoard>();
        const auto steps = board.Solution();
        // Having no solution and having one without steps both count as failure, since a placed
        // puzzle must need at least one slide.
        if (!steps || steps->empty()) return "no slides bring the main block out";
        // The steps name blocks by their index in this list, so it is fetched once and kept for
        // the whole solve.
        const std::vector<game::SlidingBlock*> blocks = board.Blocks();
        for (const auto& [b, direction] : *steps) {
            const Vec2 before = xy(blocks[b]->gameObject());
            dragBlock(board, *blocks[b], direction);
            // A step that moves nothing stops the solve at once, because the later steps assume
            // the layout this one should have made.
            if (same(xy(blocks[b]->gameObject()), before)) return blocks[b]->gameObject()->name() + " did not slide";
        }
        return {};
    }
    std::string dragTheMainBlockAcrossItsAxis(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SlidingBlocksBoard>();
        for (game::SlidingBlock* block : board.Blocks()) {
            if (!block->mainPiece) continue;
            const Vec2 before = xy(block->gameObject());
            // A horizontal block is dragged up and an upright one to the right, each across the
            // axis it slides on.
            dragBlock(board, *block, block->horizontal ? 2 : 0);
            return same(xy(block->gameObject()), before) ? "" : "the block moved across its axis";
        }
        return "no main block";
    }

    // --- the knitting and the vent ------------------------------------------------------------------

    static engine::GameObject* ballOf(engine::GameObject* o, int yarn) {
        // Returns the first ball with this yarn number, or null if the puzzle holds none.
        for (game::YarnBall* ball : o->getComponentsInChildren<game::YarnBall>())
            if (ball->klupkoIndex == yarn) return ball->gameObject();
        return nullptr;
    }
    std::string solveKnitting(engine::GameObject* o) {
        auto& knitting = *o->getComponent<game::KnittingMinigame>();
        // `resenja` lists the yarns in the order they have to be tapped, and the same yarn may
        // come up more than once.
        for (int yarn : knitting.resenja) {
            engine::GameObject* ball = ballOf(o, yarn);
            if (!ball) return "no ball of yarn " + std::to_string(yarn);
            tap(ball);
            step(1);
        }
        // The counter has to reach the length of the list, so a tap that was not taken anywhere in
        // the sequence shows up here.
        return knitting.counter() == static_cast<int>(knitting.resenja.size()) ? "" : "stitches are left";
    }
    std::string tapTheBallOfAnotherYarn(engine::GameObject* o) {
        auto& knitting = *o->getComponent<game::KnittingMinigame>();
        const long before = heardCount("piecePress");
        // Picks a yarn other than the first wanted one among the numbers 0 to 2: 0 gives 1, and 2
        // wraps to 0.
        tap(ballOf(o, (knitting.resenja.front() + 1) % 3));
        step(10);
        if (knitting.counter() != 0) return "another yarn knitted";
        return heardCount("piecePress") == before ? "" : "another yarn fired the reaction";
    }
    std::string solveVent(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::VentTilesMinigame>()->allPieces) {
            game::CycleTile& tile = *h;
            const int n = tile.pictures();
            // A tap steps a tile forward, so the count is the forward distance round its pictures.
            // From picture 3 to picture 1 of 4 the difference is -2, whose remainder stays
            // negative in C++; adding 4 and taking the remainder again gives 2 taps. A tile
            // already right gets none.
            for (int t = ((tile.finalID - tile.currentID) % n + n) % n; t > 0; --t) tap(tile.gameObject());
            // Each tile's laser is checked as soon as the tile is turned to its picture, before
            // the next tile is touched.
            if (!tile.laser.get() || !tile.laser->activeSelf()) return tile.gameObject()->name() + "'s laser is off";
        }
        return {};
    }
    std::string pressOnNothingAndReleaseOnATile(engine::GameObject* o) {
        game::CycleTile& tile = *o->getComponent<game::VentTilesMinigame>()->allPieces.at(0);
        const int before = tile.currentID;
        // A point 3.2 units above the puzzle's origin, where no tile is expected. The press must
        // land beside the tiles for this move to mean anything.
        const Vec2 empty = xy(o) + Vec2{0, 3.2f};
        press(empty);
        // The pointer reaches the tile while held, so the release happens on it although the press
        // did not.
        moveTo(xy(tile.gameObject()));
        release(xy(tile.gameObject()));
        step(2);
        return tile.currentID == before ? "" : "a release on a tile that was not pressed stepped it";
    }

    // --- the coin rings ---------------------------------------------------------------------------

    static game::CoinRingButton* buttonOf(game::CoinRings& rings, size_t ring) {
        // Rings are numbered 0 up-left, 1 up-right, 2 down-left, 3 down-right, matching the order
        // of the flags here. `ring` must be below 4; if no button has the flag, the result is
        // null.
        for (const auto& h : rings.buttons)
            if (const bool flags[4] = {h->upLeft, h->upRight, h->downLeft, h->downRight}; flags[ring]) return h.get();
        return nullptr;
    }
    std::string solveCoins(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::CoinRings>();
        // For each place, the index in `finalList` of the coin lying there now, so the solved
        // order reads 0, 1, 2 and so on. With coins B, A and a final list A, B it is 1, 0. A coin
        // missing from `finalList` would get the list's size as its index.
        std::vector<size_t> on;
        for (const auto& coin : rings.coins) {
            auto wanted = std::find_if(rings.finalList.begin(), rings.finalList.end(),
                                       [&](const auto& f) { return f.get() == coin.get(); });
            on.push_back(static_cast<size_t>(wanted - rings.finalList.begin()));
        }
        const std::vector<size_t> turns = coin_rings_test::solve(on);
        if (turns.empty()) return "no turns put the coins right";
        for (size_t ring : turns) {
            game::CoinRingButton* button = buttonOf(rings, ring);
            if (!button) return "no button turns ring " + std::to_string(ring);
            tap(button->gameObject());
            // The next button is tapped after this ring has had time to turn, as each turn builds
            // on the order the last one left.
            wait(0.4);
        }
        return {};
    }
    std::string dragOffARingButton(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::CoinRings>();
        // A copy of the coins' order, so the comparison after the drag is with the state before
        // it.
        const auto before = rings.coins;
        const long released = heardCount(kPieceRelease);
        const Vec2 at = xy(rings.buttons.at(0)->gameObject());
        drag(at, at + Vec2{0, 2.5f});
        wait(0.4);
        if (rings.coins != before) return "a drag turned a ring";
        // The release still fires its reaction once although no ring turns: this wrong move is
        // refused by the board, not ignored by the button.
        return heardCount(kPieceRelease) == released + 1 ? "" : "the release did not fire its reaction";
    }

    // --- the frames: a slot keypad, or pieces the scene clicks ---------------------------------------

    // Taps each slot and each piece of the frame until it shows what it wants.
    std::string solveFrame(engine::GameObject* o) {
        // Works for both kinds of frame: one without slots passes straight on to the pieces, and
        // one without pieces ends after its slots.
        for (game::KeypadSlot* slot : o->getComponentsInChildren<game::KeypadSlot>()) {
            const int n = slot->SymbolCount();
            // Besides reporting a slot that has no code to show, this keeps the remainder below
            // from dividing by zero.
            if (n == 0 || slot->correctIndex < 0) return slot->gameObject()->name() + " can show no code";
            // The taps needed going forward with wrap-around, counted from the symbol shown now.
            // On a slot of 10 symbols, going from 8 to 1 takes 3 taps.
            for (int t = ((slot->correctIndex - slot->currentIndex) % n + n) % n; t > 0; --t) {
                tap(slot->gameObject());
                wait(0.15);
            }
        }
        for (game::CycleTile* piece : o->getComponentsInChildren<game::CycleTile>()) {
            const int n = piece->pictures();
            for (int t = ((piece->finalID - piece->currentID) % n + n) % n; t > 0; --t) {
                tap(piece->gameObject());
                wait(0.1);
            }
            // Pieces are checked here one by one. The slots are not, so a slot that missed a tap
            // shows up when the caller finds the frame unfinished.
            if (!piece->isIDGood()) return piece->gameObject()->name() + " did not step to its target";
        }
        return {};
    }
    // A tap on the frame's body and one step of its first part: neither tells the frame.
    std::string tapTheFrameAndOnePart(engine::GameObject* o) {
        // One unit above the frame's origin, meant to hit the frame's body and none of its parts.
        tap(xy(o) + Vec2{0, 1.0f});
        wait(0.2);
        auto* slot = o->getComponentInChildren<game::KeypadSlot>();
        auto* piece = o->getComponentInChildren<game::CycleTile>();
        // A slot is preferred over a piece when there are both; the index read before and after
        // has to come from the same part.
        engine::GameObject* part = slot ? slot->gameObject() : piece ? piece->gameObject() : nullptr;
        if (!part) return "the frame holds no keypad and no pieces";
        const int before = slot ? slot->currentIndex : piece->currentID;
        tap(part);
        wait(0.3);
        const int after = slot ? slot->currentIndex : piece->currentID;
        // The part has to step, otherwise the check that follows would pass merely because the tap
        // missed. It is left one step on, which `solveFrame` allows for by counting from the
        // present index.
        if (after == before) return part->name() + " did not step";
        return o->getComponent<game::KeypadFrame>()->finished() ? "the frame finished by itself" : "";
    }

    // --- the tube row -------------------------------------------------------------------------------

    static std::vector<std::vector<int>> layersOf(const game::TubeRowMinigame& row) {
        std::vector<std::vector<int>> layers;
        // Copies each tube's colours; the last entry of a list is the layer on top.
        for (const auto& h : row.allEpruvete) layers.push_back(h->colorIndexList);
        return layers;
    }
    void pourTube(game::TubeRowMinigame& row, size_t from, size_t to) {
        drag(xy(row.allEpruvete.at(from)->gameObject()), xy(row.allEpruvete.at(to)->gameObject()));
        step(2);
    }
    std::string solveTubes(engine::GameObject* o) {
        auto& row = *o->getComponent<game::TubeRowMinigame>();
        // Works on the copied layers, so planning moves nothing in the puzzle. The pairs are
        // indexes into `allEpruvete`, source first.
        const auto way = game::TubeRowMinigame::Solution(layersOf(row));
        if (!way || way->empty()) return "no pours bring the blue layers together";
        for (const auto& [from, to] : *way) pourTube(row, static_cast<size_t>(from), static_cast<size_t>(to));
        const engine::GameObject* vial = row.plavaEpruvetaCollect.get();
        // The index of the solved tube, negative while there is none; it must be checked before it
        // is used as an index.
        const int solved = row.FinishID();
        if (solved < 0) return "no tube was solved";
        if (!vial || !same(xy(vial), xy(row.allEpruvete.at(static_cast<size_t>(solved))->gameObject())))
            return "the blue vial is not where the solved tube stood";
        // The vial must be shown with all its parents, so one that sits below an object hidden by
        // the finish fails.
        return vial->activeInHierarchy() ? "" : "the blue vial went with the puzzle";
    }
    std::string pourOntoAnotherColour(engine::GameObject* o) {
        auto& row = *o->getComponent<game::TubeRowMinigame>();
        const auto before = layersOf(row);
        // Takes the first pair of tubes whose top colours differ. Empty tubes are passed over
        // because they have no top layer to read, and a pour into one would not be a wrong move.
        for (size_t a = 0; a < before.size(); ++a)
            for (size_t b = 0; b < before.size(); ++b)
                if (a != b && !before[a].empty() && !before[b].empty() && before[a].back() != before[b].back()) {
                    pourTube(row, a, b);
                    if (layersOf(row) != before) return "a pour onto another colour went in";
                    // Compared with 0 and not with an earlier count: this relies on `restart`
                    // having cleared `heard` and on this drag being the first move in the puzzle.
                    return heardCount(kPieceRelease) == 0 ? "" : "a refused pour fired its reaction";
                }
        return "no two tubes show different colours on top";
    }

    // --- the vial rack ------------------------------------------------------------------------------

    static std::vector<std::vector<int>> pairsOf(const game::VialRackMinigame& rack) {
        std::vector<std::vector<int>> pairs;
        for (const auto& h : rack.allObjects) pairs.push_back(h->Pairs());
        return pairs;
    }
    std::string solveVials(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::VialRackMinigame>();
        // The limit is taken from the first vial and used for the whole rack, so the vials have to
        // share it.
        const auto way = game::VialRackMinigame::Solution(pairsOf(rack), rack.allObjects.at(0)->maxDuzinaNiza);
        if (!way || way->empty()) return "no drops leave three vials of one colour";
        for (const auto& [from, to] : *way) {
            drag(xy(rack.allObjects.at(static_cast<size_t>(from))->gameObject()),
                 xy(rack.allObjects.at(static_cast<size_t>(to))->gameObject()));
            // Longer than the waits of the other puzzles, so that one drop is over before the next
            // vial is picked up.
            wait(1.1);
        }
        const engine::GameObject* vial = rack.blueVial.get();
        if (!vial || !vial->activeInHierarchy()) return "the blue vial is not shown";
        // The blue one is the vial holding exactly four entries of 1. `blueVial` has to lie at
        // that vial's place, wherever the solution left it.
        for (const auto& h : rack.allObjects)
            if (h->Pairs() == std::vector<int>(4, 1)) return same(xy(vial), xy(h->gameObject())) ? "" : "the blue vial is not at the blue one";
        return "no vial is blue";
    }
    std::string dropAVialBesideTheOthers(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::VialRackMinigame>();
        const auto before = pairsOf(rack);
        const Vec2 at = xy(rack.allObjects.at(0)->gameObject());
        // Three units straight up, away from the row, so the vial is let go over none of the
        // others.
        drag(at, at + Vec2{0, 3.0f});
        wait(0.6);
        if (pairsOf(rack) != before) return "a drop beside the vials poured";
        // Pouring nothing is not enough: the vial must be back at its place within the wait, or
        // later drags aimed at its position would start from the wrong spot.
        return same(xy(rack.allObjects.at(0)->gameObject()), at) ? "" : "the vial did not go back";
    }

protected:
    engine::GameObject* openPuzzle(const char* roomName, const char* name) {
        // Accepts every component type, so puzzles outside this table, such as the C4 gems, can be
        // opened too. An object with several components is listed once for each, and the first
        // entry will do since they share name and trigger.
        for (const Placed& p : placedPuzzles([](const std::string&) { return true; }, roomName))
            if (p.room == roomName && p.name == name) {
                // Returns null without a failure of its own, as does a missing interactable below,
                // so each test has to assert the result.
                if (!loadRoom(p.room)) return nullptr;
                openCloseUp(p.trigger);
                game::InteractableCollection* c = controller->FindCollection(p.name);
                return c ? c->gameObject() : nullptr;
            }
        ADD_FAILURE() << "Room " << roomName << " has no puzzle " << name;
        return nullptr;
    }
    // A drag round the wheel's centre by `degrees` (positive: counterclockwise).
    void turnWheel(game::TargetAngleDial& dial, float degrees) {
        // The drag begins at the wheel's present angle, one unit from its centre, so turns made
        // one after another join up.
        engine::GameObject* wheel = dial.valve.get();
        turn(xy(wheel), 1.0f, wrap(wheel->transform().localEulerAngles().z), degrees);
        wait(0.2);
    }
    // Index of the first entry equal to `entry`, or -1 if it was not heard. Entries carry the
    // reaction's mode after a slash, as in "CipherWheelOpened/Normal", and a smaller index means
    // heard earlier.
    long position(const std::string& entry) const {
        auto at = std::find(heard.begin(), heard.end(), entry);
        return at == heard.end() ? -1 : at - heard.begin();
    }
};

// A row is found by comparing its first field with the component type in the package, so the text
// must match exactly. Rows that end after the reaction leave `pictures` null, and `skipEachPlaced`
// then checks no pictures for them.
const RoomPuzzlesA1E2Test::Design RoomPuzzlesA1E2Test::kDesigns[] = {
    {"FreeCellBoard", &RoomPuzzlesA1E2Test::solveFreeCell, &RoomPuzzlesA1E2Test::tapATileAwayFromTheFreeCell,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         // The playable picture comes first and the solved one second, here and in the rows below.
         // `skipEachPlaced` expects the first hidden and the second shown, so swapping them fails
         // the skip.
         auto* c = o->getComponent<game::FreeCellBoard>();
         return Pictures{c->normalPuzzle.get(), c->skipPuzzle.get()};
     }},
    {"SlidingBlocksBoard", &RoomPuzzlesA1E2Test::solveBlocks, &RoomPuzzlesA1E2Test::dragTheMainBlockAcrossItsAxis,
     fixed<kNone>, // one of three at random: counted below
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::SlidingBlocksBoard>();
         return Pictures{c->originalPuzzlePieces.get(), c->skipPuzzlePieces.get()};
     }},
    {"KnittingMinigame", &RoomPuzzlesA1E2Test::solveKnitting, &RoomPuzzlesA1E2Test::tapTheBallOfAnotherYarn,
     fixed<kPiecePress>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::KnittingMinigame>();
         return Pictures{c->normalObject.get(), c->skipObject.get()};
     }},
    {"VentTilesMinigame", &RoomPuzzlesA1E2Test::solveVent, &RoomPuzzlesA1E2Test::pressOnNothingAndReleaseOnATile,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::VentTilesMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"VialRackMinigame", &RoomPuzzlesA1E2Test::solveVials, &RoomPuzzlesA1E2Test::dropAVialBesideTheOthers,
     fixed<kPieceRelease>},
    {"TubeRowMinigame", &RoomPuzzlesA1E2Test::solveTubes, &RoomPuzzlesA1E2Test::pourOntoAnotherColour,
     fixed<kPieceRelease>},
    {"KeypadFrame", &RoomPuzzlesA1E2Test::solveFrame, &RoomPuzzlesA1E2Test::tapTheFrameAndOnePart, fixed<kNone>},
    {"CoinRings", &RoomPuzzlesA1E2Test::solveCoins, &RoomPuzzlesA1E2Test::dragOffARingButton, fixed<kPieceRelease>,
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::CoinRings>();
         return Pictures{c->puzleObj.get(), c->finalObj.get()};
     }},
};

TEST_F(RoomPuzzlesA1E2Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesA1E2Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

// Guards the two tests above: they walk the placed puzzles, so a design that is placed nowhere
// would go unplayed without a word.
TEST_F(RoomPuzzlesA1E2Test, ThePuzzlesOfTheTableArePlacedWithTheirTriggers) { expectEachDesignPlaced(); }

TEST_F(RoomPuzzlesA1E2Test, TheGemsHoldTheBackButtonFromAPressOnAGemToTheNextRelease) {
    engine::GameObject* o = openPuzzle("C4", "Gems");
    ASSERT_TRUE(o);
    auto& gems = *o->getComponent<game::SwapBoardMinigame>();
    struct Case { const char* what; bool onGem; bool blocked; } cases[] = {
        {"a press on a gem", true, true},
        {"a press on the board's empty space", false, false},
    };
    for (const Case& c : cases) {
        // The gem case presses the first gem; the other presses 3.1 units above the board's
        // origin, clear of the gems.
        const Vec2 at = c.onGem ? xy(gems.allObjects.at(0)->gameObject()) : xy(o) + Vec2{0, 3.1f};
        press(at);
        step(2);
        EXPECT_EQ(gems.isAnimationActive, c.blocked) << c.what;
        // The pointer is let go a twentieth of a unit from the press, too little to reach another
        // gem, so this tests the hold and not a swap.
        release(at + Vec2{0.05f, 0});
        step(2);
        EXPECT_FALSE(gems.isAnimationActive) << c.what << ": the release lifts the block";
    }
    EXPECT_FALSE(gems.finished());
}

TEST_F(RoomPuzzlesA1E2Test, TheCipherWheelLightsItsLampsAndTellsItsFinishFirst) {
    engine::GameObject* o = openPuzzle("D2", "CipherWheel");
    ASSERT_TRUE(o);
    auto& wheel = *o->getComponent<game::TargetAngleDial>();
    engine::GameObject* red = wheel.redLight.get();
    engine::GameObject* green = wheel.greenLight.get();
    ASSERT_TRUE(red && green);

    // Wrong turns use up the tries: the red lamp shows while the wheel turns back.
    const game::DialTarget& first = wheel.winPositions.at(0);
    // Each turn goes 40 degrees against the direction the first target asks for, so it cannot
    // count as a right one.
    for (int k = 0; k < wheel.tries; ++k) turnWheel(wheel, first.counterclockwise ? -40.0f : 40.0f);
    EXPECT_TRUE(red->activeSelf()) << "no red lamp while the wheel turns back";
    EXPECT_TRUE(wheel.isAnimationActive) << "the back button does not wait for the turn back";
    // The checks above run within the wait inside `turnWheel`, while the wheel is still going
    // back. This wait lets it arrive, so that the solve starts from a wheel at rest.
    wait(3);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(wheel.isAnimationActive);

    take();
    for (const game::DialTarget& target : wheel.winPositions) {
        const float at = wrap(wheel.valve->transform().localEulerAngles().z);
        // The angle is read anew for each target because the last turn moved the wheel. From 350
        // to a target at 20, counterclockwise gives 30 and clockwise gives -330, so the wheel
        // arrives from the side the target asks for.
        turnWheel(wheel, target.counterclockwise ? wrap(target.staticAngle - at) : -wrap(at - target.staticAngle));
    }
    wait(0.5);
    EXPECT_TRUE(green->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    const long own = position("CaeserCipherMinigameDone/Simulation");
    const long task = position("CipherWheelOpened/Normal");
    // Both entries must be present before they are compared: a finish that was not heard has
    // position -1 and would pass as the earlier one.
    ASSERT_GE(own, 0) << "the wheel's finish reaction";
    ASSERT_GE(task, 0) << "the room's task";
    EXPECT_LT(own, task) << "the room heard the finish before the wheel told it";
}

TEST_F(RoomPuzzlesA1E2Test, EachSlideOfTheBlocksFiresOneMoveReactionAndABlockedStepNone) {
    engine::GameObject* o = openPuzzle("A2", "SlidingBlocks");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::SlidingBlocksBoard>();
    // A slide fires one of three reactions at random, so their sum is what counts the slides.
    auto moves = [&] { return heardCount("MovePiece1") + heardCount("MovePiece2") + heardCount("MovePiece3"); };
    game::SlidingBlock* main = nullptr;
    game::SlidingBlock* upright = nullptr;
    for (game::SlidingBlock* b : board.Blocks()) {
        if (b->mainPiece) main = b;
        // The upright block is found by its object's name, so renaming it in the package breaks
        // this test at the assertion below.
        if (b->gameObject()->name() == "SlidingBlocksUpright") upright = b;
    }
    ASSERT_TRUE(main && upright);
    const Vec2 mainAt = xy(main->gameObject());
    dragBlock(board, *main, 0); // the upright block stands in the way
    EXPECT_TRUE(same(xy(main->gameObject()), mainAt));
    EXPECT_EQ(moves(), 0);
    // Direction 3 drags it down, out of the main block's row.
    dragBlock(board, *upright, 3);
    EXPECT_EQ(moves(), 1);
    dragBlock(board, *main, 0); // the way is free now
    // The count runs on from the start of the test: one for the upright block and one for this
    // slide.
    EXPECT_EQ(moves(), 2);
    EXPECT_FALSE(same(xy(main->gameObject()), mainAt));
    EXPECT_FALSE(board.finished()) << "the exit is still covered";
}

TEST_F(RoomPuzzlesA1E2Test, TheSwitchesOfTheSwitchBoardOnlyToggle) {
    engine::GameObject* o = openPuzzle("A3", "SwitchBoard");
    ASSERT_TRUE(o);
    game::CycleTile& first = *o->getComponent<game::CycleTilesMinigame>()->allPieces.at(0);
    // The expected values below hold for a tile that goes between 0 and 1, so this comes first.
    ASSERT_TRUE(first.twoState);
    const int start = first.currentID;
    std::vector<int> seen;
    for (int k = 0; k < 3; ++k) {
        tap(first.gameObject());
        seen.push_back(first.currentID);
    }
    // Three taps show that a second tap goes back and a third goes on again: from 0 the tile reads
    // 1, 0, 1.
    EXPECT_EQ(seen, (std::vector<int>{1 - start, start, 1 - start}));
}

TEST_F(RoomPuzzlesA1E2Test, EachFrameHearsFromItsSceneOnlyOnceItsPartsAreRight) {
    struct Case { const char* room; const char* name; const char* told; } cases[] = {
        {"A3", "CodeFrame", "CodeFrameKeypadSet"},
        {"A4", "KeypadPieces", "KeypadPiecesSet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both frames are played in one test, so each needs a fresh rig and an empty `heard`;
        // otherwise the first frame's reactions would count for the second.
        restart();
        engine::GameObject* o = openPuzzle(c.room, c.name);
        ASSERT_TRUE(o);
        auto& frame = *o->getComponent<game::KeypadFrame>();
        EXPECT_EQ(tapTheFrameAndOnePart(o), "");
        // One part has stepped by now, and the scene must still be silent; its word may come once
        // all parts are right.
        EXPECT_EQ(heardCount(c.told), 0);
        EXPECT_EQ(solveFrame(o), "");
        wait(0.5);
        EXPECT_EQ(heardCount(c.told), 1) << "the scene's word to the frame";
        EXPECT_TRUE(frame.finished());
        const long told = position(std::string(c.told) + "/Normal");
        const long task = position(std::string(c.name) + "Opened/Normal");
        ASSERT_GE(told, 0);
        // Also fails if the task was not heard at all, since its position is then -1 and `told` is
        // at least 0.
        EXPECT_GT(task, told) << "the frame finished before its scene told it";
    }
}

TEST_F(RoomPuzzlesA1E2Test, EveryTapOnAKeypadPieceStepsItThroughAllItsPictures) {
    engine::GameObject* o = openPuzzle("A4", "KeypadPieces");
    ASSERT_TRUE(o);
    game::CycleTile* piece = o->getComponentInChildren<game::CycleTile>();
    ASSERT_TRUE(piece);
    const int n = piece->pictures(), start = piece->currentID;
    // With two pictures, stepping and toggling give the same sequence.
    ASSERT_GE(n, 3) << "a piece of two pictures cannot tell a toggle from a step";
    std::vector<int> seen, wanted;
    // One tap more than there are pictures, so the piece goes all the way round and on past its
    // start. With 3 pictures and a start of 1 the wanted sequence is 2, 0, 1, 2.
    for (int k = 1; k <= n + 1; ++k) { // the tap's condition completes and is undone in turn
        tap(piece->gameObject());
        wait(0.1);
        seen.push_back(piece->currentID);
        wanted.push_back((start + k) % n);
    }
    EXPECT_EQ(seen, wanted);
}

} // namespace

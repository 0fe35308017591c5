// The press-to-turn tiles, the colour keypad, the clue devices, the pairs and
// the sliding pieces of rooms P1 to S3, played in their shipped rooms: each
// close-up opened from its room object, one wrong move refused, the puzzle
// solved by taps worked out from its authored data, the room's task
// completed, and a skip finishing it.
#include "RoomPuzzleTable.h"

#include <deque>
#include <map>

#include "game/puzzles/clue/DragLens.h"
#include "game/puzzles/clue/DragLensClue.h"
#include "game/puzzles/clue/GeigerCounter.h"
#include "game/puzzles/clue/RemoteDisplays.h"
#include "game/puzzles/memory/CoveredCardsMemory.h"
#include "game/puzzles/memory/FlipPairsMemory.h"
#include "game/puzzles/memory/MarkerPairsMemory.h"
#include "game/puzzles/sliding/TileBoxBoard.h"
#include "game/puzzles/sliding/TokenSlideBoard.h"
#include "game/puzzles/tiles/ColourKeypadMinigame.h"
#include "game/puzzles/tiles/TurningTilesMinigame.h"

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "";

class RoomPuzzlesFamilies2Test : public RoomPuzzleTable<RoomPuzzlesFamilies2Test> {
public:
    static const Design kDesigns[];

    // --- press-to-turn tiles ------------------------------------------------------------------

    std::string solveTurningTiles(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::TurningTilesMinigame>()->allPieces) {
            for (int guard = 0; guard < 8 && !h->isOnPos(); ++guard) {
                tap(h->gameObject());
                wait(0.3);
            }
            if (!h->isOnPos()) return h->gameObject()->name() + " shows no right state";
        }
        return {};
    }
    std::string pressATileTwiceInOneTurn(engine::GameObject* o) {
        game::TurnTile& tile = *o->getComponent<game::TurningTilesMinigame>()->allPieces.at(0);
        const int before = tile.currentID;
        tap(tile.gameObject());
        tap(tile.gameObject());
        wait(0.3);
        return tile.currentID == (before + 1) % tile.states() ? "" : "the press during the turn was taken";
    }
    static std::string pressReaction(engine::GameObject* o) {
        return o->getComponent<game::TurningTilesMinigame>()->pressReaction;
    }

    // --- the colour keypad ----------------------------------------------------------------------

    std::string solveKeypad(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::ColourKeypadMinigame>()->allPieces) {
            for (int guard = 0; guard < 8 && !h->isIDGood(); ++guard) tap(h->gameObject());
            if (!h->isIDGood()) return h->gameObject()->name() + " never shows its colour";
        }
        return {};
    }
    std::string pressBesideTheKeys(engine::GameObject* o) {
        auto& keypad = *o->getComponent<game::ColourKeypadMinigame>();
        std::vector<int> before;
        for (const auto& h : keypad.allPieces) before.push_back(h->currentID);
        tap(xy(o) + Vec2{0, -1.5f});
        for (size_t k = 0; k < before.size(); ++k)
            if (keypad.allPieces[k]->currentID != before[k]) return "a key changed colour";
        return {};
    }

    // --- pairs memory -------------------------------------------------------------------------

    // The items of each pair id, in the order given.
    template <class Item, class Id> static std::map<int, std::vector<Item*>> pairsOf(const std::vector<engine::Handle<Item>>& all, Id id) {
        std::map<int, std::vector<Item*>> pairs;
        for (const auto& h : all) pairs[id(*h)].push_back(h.get());
        return pairs;
    }

    std::string solveKeys(engine::GameObject* o) {
        auto& keys = *o->getComponent<game::FlipPairsMemory>();
        for (auto& [id, pair] : pairsOf(keys.allKeys, [](const game::FlipKey& k) { return k.ID; })) {
            if (id == keys.oddID) continue;
            if (pair.size() != 2) return "pair " + std::to_string(id) + " is no pair";
            tap(pair[0]->gameObject());
            wait(0.6);
            tap(pair[1]->gameObject());
            wait(0.6);
            if (!pair[0]->done || !pair[1]->done) return "pair " + std::to_string(id) + " was not taken";
        }
        return {};
    }
    std::string turnTheOddKeyWithAnother(engine::GameObject* o) {
        auto& keys = *o->getComponent<game::FlipPairsMemory>();
        game::FlipKey *odd = nullptr, *other = nullptr;
        for (const auto& h : keys.allKeys) (h->ID == keys.oddID ? odd : other) = h.get();
        if (!odd || !other) return "no odd key or no other key";
        tap(other->gameObject());
        wait(0.6);
        tap(odd->gameObject());
        wait(0.6);
        tap(keys.allKeys.front()->gameObject()); // refused during the flip back
        wait(0.6);
        for (const game::FlipKey* k : {odd, other})
            if (k->done || std::abs(k->transform().localEulerAngles().y) > 0.01f) return k->gameObject()->name() + " stays up";
        return keys.firstSelected() == nullptr ? "" : "a key is still chosen";
    }

    std::string solveLaptop(engine::GameObject* o) {
        auto& laptop = *o->getComponent<game::CoveredCardsMemory>();
        for (auto& [id, pair] : pairsOf(laptop.allCards, [](const game::CoverCard& c) { return c.ID; })) {
            tap(pair.at(0)->gameObject());
            tap(pair.at(1)->gameObject());
            wait(laptop.matchCheckDelay + 0.2);
            if (!pair[0]->isMatched) return "pair " + std::to_string(id) + " was not matched";
        }
        return {};
    }
    std::string openTwoCardsThatDiffer(engine::GameObject* o) {
        auto& laptop = *o->getComponent<game::CoveredCardsMemory>();
        game::CoverCard* first = laptop.allCards.at(0).get();
        game::CoverCard* other = nullptr;
        for (const auto& h : laptop.allCards)
            if (h->ID != first->ID) other = h.get();
        tap(first->gameObject());
        tap(other->gameObject());
        wait(0.5);
        if (!laptop.checkingMatch()) return "the pair is not being judged";
        wait(laptop.matchCheckDelay);
        const auto covered = [&](const game::CoverCard& c) { return laptop.allCovers.at(static_cast<size_t>(c.coverIndex))->activeSelf(); };
        return covered(*first) && covered(*other) && laptop.matchesFound() == 0 ? "" : "the wrong pair stays open";
    }

    std::string solveMarkers(engine::GameObject* o) {
        auto& markers = *o->getComponent<game::MarkerPairsMemory>();
        for (const auto& h : markers.allPieces) {
            if (h->completed) continue;
            game::PairMarker* partner = nullptr;
            for (const auto& m : markers.allPieces)
                if (m->Id == h->pairId) partner = m.get();
            if (!partner) return h->gameObject()->name() + " has no partner";
            tap(h->gameObject());
            wait(0.6);
            tap(partner->gameObject());
            wait(0.6);
        }
        return {};
    }
    std::string pairAfterAPairWithAStranger(engine::GameObject* o) {
        auto& markers = *o->getComponent<game::MarkerPairsMemory>();
        game::PairMarker* a = markers.allPieces.at(0).get();
        game::PairMarker *partner = nullptr, *stranger = nullptr;
        for (const auto& m : markers.allPieces) {
            if (m->Id == a->pairId) partner = m.get();
            else if (m.get() != a && !stranger) stranger = m.get();
        }
        tap(a->gameObject());
        wait(0.6);
        tap(partner->gameObject());
        wait(0.6);
        tap(stranger->gameObject());
        wait(0.6);
        tap(a->gameObject()); // the open marker again: a wrong pair
        if (!markers.delay()) return "the wrong pair was not taken";
        wait(1.2);
        for (const auto& m : markers.allPieces)
            if (m->completed) return m->gameObject()->name() + " keeps its pair";
        return markers.delay() || markers.isAnimationActive ? "the board stays paused" : "";
    }

    // --- sliding pieces -----------------------------------------------------------------------

    // The fewest moves from `start` to `goal`: each a (piece, place) pair; `moves` lists the moves of a state.
    template <class State, class Moves>
    static std::vector<std::pair<int, int>> shortest(const State& start, const State& goal, Moves moves) {
        std::map<State, std::pair<State, std::pair<int, int>>> from{{start, {start, {-1, -1}}}};
        std::deque<State> open{start};
        while (!open.empty() && !from.count(goal)) {
            const State s = open.front();
            open.pop_front();
            for (const auto& [move, next] : moves(s))
                if (from.emplace(next, std::pair{s, move}).second) open.push_back(next);
        }
        std::vector<std::pair<int, int>> path;
        if (!from.count(goal)) return path;
        for (State s = goal; s != start; s = from.at(s).first) path.insert(path.begin(), from.at(s).second);
        return path;
    }

    template <class Cell> static int indexOf(const std::vector<engine::Handle<Cell>>& all, const Cell* c) {
        for (size_t k = 0; k < all.size(); ++k)
            if (all[k].get() == c) return static_cast<int>(k);
        return -1;
    }

    std::string solveTokens(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TokenSlideBoard>();
        std::vector<int> start, goal;
        for (const auto& t : board.allPieces) {
            start.push_back(indexOf(board.allPos, t->currentPos.get()));
            goal.push_back(indexOf(board.allPos, t->finalPos.get()));
        }
        const auto path = shortest(start, goal, [&](const std::vector<int>& s) {
            std::vector<std::pair<std::pair<int, int>, std::vector<int>>> out;
            for (size_t t = 0; t < s.size(); ++t)
                for (const auto& to : board.allPos[static_cast<size_t>(s[t])]->youCanMoveToPositions) {
                    const int cell = indexOf(board.allPos, to.get());
                    if (std::find(s.begin(), s.end(), cell) != s.end()) continue;
                    std::vector<int> next = s;
                    next[t] = cell;
                    out.push_back({{static_cast<int>(t), cell}, next});
                }
            return out;
        });
        if (path.empty()) return "no moves bring the tokens home";
        for (auto [token, cell] : path) {
            press(xy(board.allPieces[static_cast<size_t>(token)]->gameObject()));
            moveTo(xy(board.allPos[static_cast<size_t>(cell)]->gameObject()));
            wait(0.3);
            release(xy(board.allPos[static_cast<size_t>(cell)]->gameObject()));
        }
        return {};
    }
    std::string dragATokenPastItsNeighbours(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TokenSlideBoard>();
        game::SlidingToken& token = *board.allPieces.at(0);
        const game::TokenCell* from = token.currentPos.get();
        for (const auto& c : board.allPos) {
            if (c.get() == from || from->leadsTo(c.get()) || board.getTokenOnPos(*c)) continue;
            press(xy(token.gameObject()));
            moveTo(xy(c->gameObject()));
            wait(0.3);
            release(xy(c->gameObject()));
            return token.currentPos.get() == from ? "" : "the token jumped to a cell it does not lead to";
        }
        return "every cell neighbours the token";
    }

    std::string solveMetalBox(engine::GameObject* o) {
        auto& box = *o->getComponent<game::TileBoxBoard>();
        const auto& slots = box.allPieces;
        std::vector<const engine::GameObject*> start, goal;
        for (const auto& sl : slots) {
            start.push_back(sl->currentPiece.get());
            goal.push_back(sl->correctPiece.get());
        }
        const auto path = shortest(start, goal, [&](const std::vector<const engine::GameObject*>& s) {
            std::vector<std::pair<std::pair<int, int>, std::vector<const engine::GameObject*>>> out;
            const size_t empty = static_cast<size_t>(std::find(s.begin(), s.end(), nullptr) - s.begin());
            for (const auto& from : slots[empty]->whereCanGo) {
                const int k = indexOf(slots, from.get());
                std::vector<const engine::GameObject*> next = s;
                std::swap(next[empty], next[static_cast<size_t>(k)]);
                out.push_back({{k, static_cast<int>(empty)}, next});
            }
            return out;
        });
        if (path.empty()) return "no taps bring the tiles home";
        for (auto [slot, empty] : path) {
            (void)empty;
            tap(slots[static_cast<size_t>(slot)]->gameObject());
            wait(0.3);
        }
        return {};
    }
    std::string tapASlotAwayFromTheGap(engine::GameObject* o) {
        auto& box = *o->getComponent<game::TileBoxBoard>();
        game::BoxSlot* empty = box.getEmptyPiece();
        for (const auto& sl : box.allPieces) {
            if (sl.get() == empty || empty->canGoTo(sl.get())) continue;
            const engine::GameObject* tile = sl->currentPiece.get();
            tap(sl->gameObject());
            wait(0.3);
            return sl->currentPiece.get() == tile && box.getEmptyPiece() == empty ? "" : "a far tile moved";
        }
        return "every slot neighbours the gap";
    }
};

const RoomPuzzlesFamilies2Test::Design RoomPuzzlesFamilies2Test::kDesigns[] = {
    {"TurningTilesMinigame", &RoomPuzzlesFamilies2Test::solveTurningTiles,
     &RoomPuzzlesFamilies2Test::pressATileTwiceInOneTurn, &RoomPuzzlesFamilies2Test::pressReaction},
    {"ColourKeypadMinigame", &RoomPuzzlesFamilies2Test::solveKeypad, &RoomPuzzlesFamilies2Test::pressBesideTheKeys,
     fixed<kNone>},
    {"FlipPairsMemory", &RoomPuzzlesFamilies2Test::solveKeys, &RoomPuzzlesFamilies2Test::turnTheOddKeyWithAnother,
     fixed<kNone>},
    {"CoveredCardsMemory", &RoomPuzzlesFamilies2Test::solveLaptop, &RoomPuzzlesFamilies2Test::openTwoCardsThatDiffer,
     fixed<kNone>},
    {"MarkerPairsMemory", &RoomPuzzlesFamilies2Test::solveMarkers,
     &RoomPuzzlesFamilies2Test::pairAfterAPairWithAStranger, fixed<kNone>},
    {"TokenSlideBoard", &RoomPuzzlesFamilies2Test::solveTokens, &RoomPuzzlesFamilies2Test::dragATokenPastItsNeighbours,
     fixed<kNone>},
    {"TileBoxBoard", &RoomPuzzlesFamilies2Test::solveMetalBox, &RoomPuzzlesFamilies2Test::tapASlotAwayFromTheGap,
     fixed<kNone>},
};

TEST_F(RoomPuzzlesFamilies2Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies2Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies2Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// Tiles with a solved picture (the pipes) show it after a skip.
TEST_F(RoomPuzzlesFamilies2Test, ASkipShowsTheSolvedPictureOfTilesThatHaveOne) {
    int pictured = 0;
    for (const Placed& p : minigames()) {
        if (p.design != "TurningTilesMinigame") continue;
        SCOPED_TRACE("Room " + p.room + ", puzzle " + p.name);
        restart();
        engine::GameObject* o = open(p);
        if (!o) continue;
        auto& board = *o->getComponent<game::TurningTilesMinigame>();
        if (!board.normalObj.get()) continue;
        ++pictured;
        game::MinigameController::instance->Skip();
        wait(0.5);
        EXPECT_FALSE(board.normalObj->activeSelf());
        EXPECT_TRUE(board.skipObj.get() && board.skipObj->activeSelf());
    }
    EXPECT_GT(pictured, 0) << "no placed tiles have a solved picture";
}

} // namespace

namespace {

// The clue devices as placed: each opened from its room object and used as
// the player would; none finishes.
class RoomCluesFamilies2Test : public RoomPuzzlesFamilies2Test {
public:
    static std::vector<Placed> clues() {
        return placedPuzzles([](const std::string& type) {
            return type == "GeigerCounter" || type == "RemoteDisplays" || type == "DragLensClue";
        });
    }
    static int shownNumber(const game::GeigerCounter& geiger) {
        int shown = -1;
        for (size_t k = 0; k < geiger.displayNumbers.size(); ++k)
            if (geiger.displayNumbers[k]->activeSelf()) shown = shown == -1 ? static_cast<int>(k) : -2;
        return shown;
    }

    // The counter under the finger shows each point's number and keeps the last off the map.
    void useGeiger(engine::GameObject* o) {
        auto& geiger = *o->getComponent<game::GeigerCounter>();
        press(xy(o) + Vec2{0, -2.2f});
        for (size_t k = 0; k < geiger.mapPositions.size(); ++k) {
            moveTo(xy(geiger.mapPositions[k].get()));
            EXPECT_EQ(shownNumber(geiger), geiger.displayForPoint.at(k)) << "over point " << k;
            EXPECT_LT(xy(geiger.gajger.get()).x - xy(geiger.mapPositions[k].get()).x, 1e-3f);
        }
        const int last = shownNumber(geiger);
        moveTo(xy(o) + Vec2{0, -2.4f});
        EXPECT_EQ(shownNumber(geiger), last) << "off the map the number stays";
        release(xy(o) + Vec2{0, -2.4f});
        EXPECT_EQ(geiger.lastLoggedIndex(), static_cast<int>(geiger.mapPositions.size()) - 1);
    }

    // Cold shows the 17 texts, heat the 24 texts, each click heard.
    void useRemote(engine::GameObject* o) {
        auto& remote = *o->getComponent<game::RemoteDisplays>();
        tap(remote.cold.get());
        EXPECT_TRUE(remote.textKlima17->activeSelf() && remote.textDaljinski17->activeSelf());
        EXPECT_FALSE(remote.textKlima24->activeSelf() || remote.textDaljinski24->activeSelf());
        tap(remote.heat.get());
        EXPECT_TRUE(remote.textKlima24->activeSelf() && remote.textDaljinski24->activeSelf());
        EXPECT_FALSE(remote.textKlima17->activeSelf() || remote.textDaljinski17->activeSelf());
        EXPECT_EQ(heardCount("piecePress"), 2);
        EXPECT_FALSE(remote.heatPressedState->activeSelf());
    }

    // The lens follows the finger and stops at the edge of its area; a
    // magnified picture moves against it.
    void useLens(engine::GameObject* o) {
        auto& clue = *o->getComponent<game::DragLensClue>();
        auto lenses = o->getComponentsInChildren<game::DragLens>();
        ASSERT_EQ(lenses.size(), 1u);
        engine::GameObject* lens = lenses[0]->gameObject();
        const Vec2 from = xy(lens);
        press(from);
        moveTo(from + Vec2{0.5f, -0.25f});
        EXPECT_NEAR(xy(lens).x, from.x + 0.5f, 1e-3f);
        EXPECT_NEAR(xy(lens).y, from.y - 0.25f, 1e-3f);
        moveTo(from + Vec2{clue.maxX + 3, clue.maxY + 3});
        release(from + Vec2{clue.maxX + 3, clue.maxY + 3});
        EXPECT_NEAR(xy(lens).x, xy(o).x + clue.maxX, 1e-3f) << "the lens stops at the edge";
        EXPECT_NEAR(xy(lens).y, xy(o).y + clue.maxY, 1e-3f);
        if (engine::GameObject* zoomed = clue.zoomedInObject.get()) {
            EXPECT_NEAR(xy(zoomed).x, -xy(lens).x * clue.zoomedInObjectMoveFactor, 1e-3f);
        }
        if (!clue.pressReaction.empty()) {
            EXPECT_EQ(heardCount(clue.pressReaction), 1);
        }
    }
};

TEST_F(RoomCluesFamilies2Test, EachPlacedClueDeviceShowsItsClueAndNeverFinishes) {
    const std::vector<Placed> placed = clues();
    for (const char* type : {"GeigerCounter", "RemoteDisplays", "DragLensClue"})
        EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [&](const Placed& p) { return p.design == type; }))
            << type << " is placed in no room";
    for (const Placed& p : placed) {
        SCOPED_TRACE("Room " + p.room + ", clue " + p.name + " (" + p.design + ")");
        restart();
        engine::LogCapture log;
        engine::GameObject* o = open(p);
        if (!o) continue;
        if (p.design == "GeigerCounter") useGeiger(o);
        else if (p.design == "RemoteDisplays") useRemote(o);
        else useLens(o);
        EXPECT_TRUE(o->activeInHierarchy()) << "a clue device closed itself";
        EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "errors while using it";
    }
}

} // namespace

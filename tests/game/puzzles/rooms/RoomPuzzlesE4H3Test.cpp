// The puzzles of rooms E4 to H3 of their own designs, played in their
// shipped rooms: each loaded headless, its close-up opened by its room
// object, a wrong move refused, the puzzle solved by input worked out from
// its authored data, its task completed, and a skip finishing it. The rooms'
// tile and swap boards are played by the shared designs' table; their room
// options are checked here on the placed data.
#include "ArrowGridSolver.h"
#include "RoomPuzzleTable.h"

#include "game/puzzles/arrowgrid/ArrowGridMinigame.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"

#include <algorithm>

using namespace room_puzzle_test;

namespace {

constexpr char kPieceRelease[] = "PieceRelease";

class RoomPuzzlesE4H3Test : public RoomPuzzleTable<RoomPuzzlesE4H3Test> {
public:
    static const Design kDesigns[];

    // --- arrow grid -----------------------------------------------------------------------------

    static std::vector<game::GridArrow*> arrowsOf(engine::GameObject* o) {
        return o->getComponentsInChildren<game::GridArrow>();
    }
    std::string solveGrid(engine::GameObject* o) {
        auto* grid = o->getComponent<game::ArrowGridMinigame>();
        arrow_grid::Cells start, finish;
        for (const auto& h : grid->puzlePieces) {
            start.push_back({h->red, h->kolona});
            finish.push_back({h->finishRed, h->finishKolona});
        }
        std::vector<arrow_grid::Arrow> model;
        const std::vector<game::GridArrow*> arrows = arrowsOf(o);
        for (const game::GridArrow* a : arrows) model.push_back({a->red, a->kolona, static_cast<int>(a->smer)});
        const auto taps = arrow_grid::solve(start, finish, model);
        if (!taps) return "no run of arrow taps solves the authored grid";
        for (size_t k : *taps) tap(arrows[k]->gameObject());
        for (const auto& h : grid->puzlePieces)
            if (!h->isFinish()) return h->gameObject()->name() + " is not on its finishing cell";
        return {};
    }
    // A press on an arrow let go over empty space shifts nothing.
    std::string letAnArrowGoOverNothing(engine::GameObject* o) {
        auto* grid = o->getComponent<game::ArrowGridMinigame>();
        std::vector<std::pair<int, int>> before;
        for (const auto& h : grid->puzlePieces) before.emplace_back(h->red, h->kolona);
        engine::GameObject* arrow = arrowsOf(o).at(0)->gameObject();
        press(xy(arrow));
        moveTo(xy(o) + Vec2{0, 4.5f});
        release(xy(o) + Vec2{0, 4.5f});
        for (size_t k = 0; k < before.size(); ++k)
            if (before[k] != std::pair{grid->puzlePieces[k]->red, grid->puzlePieces[k]->kolona})
                return "a release over nothing shifted the grid";
        return {};
    }
};

const RoomPuzzlesE4H3Test::Design RoomPuzzlesE4H3Test::kDesigns[] = {
    {"ArrowGridMinigame", &RoomPuzzlesE4H3Test::solveGrid, &RoomPuzzlesE4H3Test::letAnArrowGoOverNothing,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::ArrowGridMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

TEST_F(RoomPuzzlesE4H3Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesE4H3Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesE4H3Test, ThePuzzlesOfTheRoomsAreFoundWithTheirTriggers) { expectEachDesignPlaced(); }

// The police board of E4 lights a lamp per right pair as it is solved; the
// vases of F4 fire "vazeRelease" after each swap and show their solved
// picture on a skip.
TEST_F(RoomPuzzlesE4H3Test, ThePlacedSwapBoardsLightTheirLampsAndFireTheirSwapReaction) {
    struct Case {
        const char* room;
        const char* name;
        const char* trigger;
    } cases[] = {{"E4", "PoliceBoard", "PoliceDesk"}, {"F4", "Vases", "VaseShelf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::GameObject* o = open({c.room, c.name, "SwapBoardMinigame", c.trigger});
        ASSERT_TRUE(o);
        auto* board = o->getComponent<game::SwapBoardMinigame>();
        auto& pieces = board->allObjects;
        // each piece that is off its place is dragged onto the piece standing on its place
        int swaps = 0;
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k]->isOnPos()) continue;
            auto holder = std::find_if(pieces.begin(), pieces.end(),
                                       [&](const auto& h) { return h->currentID == pieces[k]->finalIDs.at(0); });
            ASSERT_NE(holder, pieces.end());
            drag(xy(pieces[k]->gameObject()), xy((*holder)->gameObject()));
            ++swaps;
            for (size_t lamp = 0; lamp < board->lightObjects.size(); ++lamp)
                EXPECT_EQ(board->lightObjects[lamp]->activeSelf(),
                          pieces[2 * lamp]->isOnPos() && pieces[2 * lamp + 1]->isOnPos())
                    << "lamp " << lamp;
        }
        wait(0.5);
        EXPECT_TRUE(conditionFor(c.name)->completed);
        EXPECT_EQ(heardCount("vazeRelease"), board->swapReaction.empty() ? 0 : swaps);
        if (!board->lightObjects.empty()) {
            EXPECT_EQ(board->lightObjects.size(), pieces.size() / 2);
        }
    }
}

} // namespace

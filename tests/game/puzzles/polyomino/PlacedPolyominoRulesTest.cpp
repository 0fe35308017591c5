// The rules of the placed puzzles of the polyomino family, each opened in its room.
#include "game/puzzles/polyomino/PolyominoPlayer.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/polyomino/PolyominoBoard.h"
#include <optional>

using namespace room_puzzle_test;

namespace {

class PlacedPolyominoRulesTest : public PolyominoPlayer {};

TEST_F(PlacedPolyominoRulesTest, APolyominoPieceTakesFreeSlotsOnlyAndGoesBackToItsStartOtherwise) {
    engine::GameObject* o = openPlaced("PolyominoBoard");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::PolyominoBoard>();
    const auto cover = board.Solution();
    ASSERT_TRUE(cover && cover->size() >= 2);
    const auto pieces = board.Pieces();
    const auto [first, firstMove] = cover->at(0);
    const size_t second = cover->at(1).first;
    game::PolyominoPiece& a = *pieces[first];
    game::PolyominoPiece& b = *pieces[second];
    const Vec2 aStart = xy(a.gameObject());

    // a drop a little off the cell centres still snaps each cell to its slot
    dragPiece(a, Vec2{firstMove.x, firstMove.y} + Vec2{0.1f, -0.1f});
    ASSERT_EQ(a.OccupiedSlots().size(), a.points.size()) << "the near drop was not placed";
    const Vec2 placedAt = xy(a.gameObject());
    EXPECT_NEAR(placedAt.x, aStart.x + firstMove.x + 0.1f, 1e-3f) << "a placed piece stays where it was dropped";

    // the second piece dropped with its cells on slots, one of them the first one's, goes back; the first stays
    const auto over = moveOnto(board, b, a);
    ASSERT_TRUE(over) << "no drop of the second piece reaches the first one's slots";
    dragPiece(b, *over);
    EXPECT_TRUE(b.OccupiedSlots().empty()) << "the piece took slots of another";
    EXPECT_EQ(a.OccupiedSlots().size(), a.points.size());
    for (const auto& h : a.OccupiedSlots()) EXPECT_EQ(h->occupiedBy.get(), &a);

    // the placed piece moved off the board frees its slots and goes back to its start
    const Vec2 grip = xy(a.points[0].get());
    press(grip);
    moveTo(grip + Vec2{0, 4});
    EXPECT_EQ(a.OccupiedSlots().size(), a.points.size()) << "the cover changed before the release";
    release(grip + Vec2{0, 4});
    EXPECT_NEAR(xy(a.gameObject()).x, aStart.x, 1e-4f);
    EXPECT_NEAR(xy(a.gameObject()).y, aStart.y, 1e-4f);
    for (const auto& h : board.positions) EXPECT_FALSE(h->IsOccupied()) << h->gameObject()->name();

    // a press on the board or beside it takes no piece
    press(xy(board.positions[0]->gameObject()));
    EXPECT_EQ(board.held(), nullptr);
    release(xy(board.positions[0]->gameObject()));
}

TEST_F(PlacedPolyominoRulesTest, APolyominoPieceHeldAsTheCloseUpShutsIsDropped) {
    engine::GameObject* o = openPlaced("PolyominoBoard");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::PolyominoBoard>();
    game::PolyominoPiece& piece = *board.Pieces().at(0);
    const Vec2 start = xy(piece.gameObject());
    press(xy(piece.points[0].get()));
    moveTo(xy(piece.points[0].get()) + Vec2{0.7f, 0.3f});
    ASSERT_EQ(board.held(), &piece);
    o->setActive(false);
    step();
    EXPECT_EQ(board.held(), nullptr);
    EXPECT_NEAR(xy(piece.gameObject()).x, start.x, 1e-4f) << "the piece was left in the air";
}

TEST_F(PlacedPolyominoRulesTest, ABoardItsPiecesCannotCoverIsReported) {
    engine::GameObject* o = openPlaced("PolyominoBoard");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::PolyominoBoard>();
    EXPECT_EQ(board.Unsolvable(), "");
    // one cell of a piece half a cell out of line: it never lies on the grid
    engine::GameObject* cell = board.Pieces().at(0)->points.back().get();
    cell->transform().setPosition(cell->transform().position() + Vec3{0.5f, 0, 0});
    EXPECT_NE(board.Unsolvable(), "");
    board.Pieces().at(1)->points.clear();
    EXPECT_NE(board.Unsolvable().find("no cell points"), std::string::npos) << board.Unsolvable();
}

} // namespace

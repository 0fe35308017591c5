#pragma once
// Tokens steered along a cell graph: a press selects the token hit; while
// held, the first cell of `allPos` within 0.6 of the finger (x-y) that the
// token's cell leads to and that no token covers (a collider within 0.1 of
// its centre, any layer) receives the token, which slides there in 0.15 s.
// One drag may chain several moves; a press during a move only selects the
// next token. After each move every token's green light is set and the
// board is tested: solved when every token stands on its target; the finish
// turns the tokens' colliders off. A skip finishes with the tokens where
// they are. Reported at wake: a token without a start or target cell, a
// token not standing on its start cell, and targets that two tokens share.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/sliding/SlidingToken.h"
#include "game/puzzles/sliding/TokenCell.h"

#include <string>
#include <vector>

namespace game {

class TokenSlideBoard : public OnceFinishedController {
public:
    static constexpr float kReach = 0.6f;
    static constexpr float kOccupiedRadius = 0.1f;
    static constexpr float kMoveSeconds = 0.15f;

    TokenSlideBoard() { actualMiniGameID = "TokenSlideBoard"; }

    std::vector<engine::Handle<SlidingToken>> allPieces;
    std::vector<engine::Handle<TokenCell>> allPos;

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool moving() const { return tempCor_.isRunning(); }
    SlidingToken* getTokenOnPos(const TokenCell& cell) const;
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    engine::Routine MoveToken(engine::Handle<SlidingToken> token, engine::Handle<TokenCell> cell);
    void AfterMove();

    engine::Handle<SlidingToken> tempPiece_;
    engine::Handle<SlidingToken> movingToken_;
    engine::RoutineHandle tempCor_;
    bool recheck_ = false;
};

} // namespace game

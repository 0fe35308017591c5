#pragma once
// Pairs memory with covers: a press on an unmatched card hides its
// cover; the second card of an attempt is judged `matchCheckDelay` seconds
// later, presses being refused meanwhile. A pair stays open, any other pair
// is covered again. Solved once the matched cards reach the number of
// covers (taken at start). The back button is never held. A close during
// the judging judges at once, so the puzzle never waits on a stopped timer.
// A skip finishes with the cards as they are. Cards that do not pair up, a
// cover index with no cover and covers that do not match the cards in
// number are reported at wake.

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/memory/CoverCard.h"

#include <string>
#include <vector>

namespace game {

class CoveredCardsMemory : public OnceFinishedController {
public:
    CoveredCardsMemory() { actualMiniGameID = "CoveredCardsMemory"; }

    std::vector<engine::Handle<engine::GameObject>> allCovers;
    std::vector<engine::Handle<CoverCard>> allCards;
    float matchCheckDelay = 1;

    void start() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    bool checkingMatch() const { return checkingMatch_; }
    int matchesFound() const { return matchesFound_; }
    std::string Unsolvable() const override;

private:
    engine::Routine CheckMatchAndReset();
    void Judge();
    void SetCover(const CoverCard& card, bool shown);

    engine::Handle<CoverCard> firstSelection_;
    engine::Handle<CoverCard> secondSelection_;
    engine::RoutineHandle judging_;
    bool checkingMatch_ = false;
    int matchesFound_ = 0;
    int totalCards_ = 0;
};

} // namespace game

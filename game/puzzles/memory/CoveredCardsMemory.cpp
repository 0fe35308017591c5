/*
 * Runs one attempt at a time over two card handles: `Pressed` fills them and starts a timed
 * routine, and `Judge` empties them and gives the verdict. `checkingMatch_` is set from the second
 * press until `Judge` and refuses presses in between. The timer and a close both end in `Judge`,
 * so the verdict has one implementation.
 */
#include "game/puzzles/memory/CoveredCardsMemory.h"

#include "game/puzzles/designs/PuzzleSupport.h"

#include <map>

namespace game {

void CoveredCardsMemory::start() { totalCards_ = static_cast<int>(allCovers.size()); }

// An index outside `allCovers` or an empty cover handle leaves the board as it is.
void CoveredCardsMemory::SetCover(const CoverCard& card, bool shown) {
    if (card.coverIndex < 0 || card.coverIndex >= static_cast<int>(allCovers.size())) return;
    if (engine::GameObject* cover = allCovers[static_cast<size_t>(card.coverIndex)].get()) cover->setActive(shown);
}

void CoveredCardsMemory::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    // The base sees the press first, even one that the checks below refuse.
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || checkingMatch_) return;
    engine::GameObject* o = hit.gameObject();
    CoverCard* card = o ? o->getComponent<CoverCard>() : nullptr;
    if (!card || card->isMatched) return;
    SetCover(*card, false);
    if (!firstSelection_) {
        firstSelection_ = card;
    } else if (!secondSelection_ && card != firstSelection_.get()) {
        // Pressing the first card again gets no further than hiding its already hidden cover, so a
        // card cannot be paired with itself.
        secondSelection_ = card;
        checkingMatch_ = true;
        judging_ = startRoutine(CheckMatchAndReset(), "CheckMatchAndReset");
    }
}

engine::Routine CoveredCardsMemory::CheckMatchAndReset() {
    co_await engine::WaitSeconds{matchCheckDelay};
    Judge();
}

void CoveredCardsMemory::Judge() {
    CoverCard* first = firstSelection_.get();
    CoverCard* second = secondSelection_.get();
    // The attempt is cleared before the verdict, so every way out of this method leaves the puzzle
    // ready for a new first card.
    firstSelection_ = secondSelection_ = nullptr;
    checkingMatch_ = false;
    if (!first || !second) return;
    if (first->ID == second->ID) {
        first->isMatched = second->isMatched = true;
        // Counts cards, not pairs: with 4 covers the count goes 0, 2, 4 and the second pair
        // finishes.
        matchesFound_ += 2;
        if (matchesFound_ >= totalCards_) Finish();
        return;
    }
    SetCover(*first, true);
    SetCover(*second, true);
}

void CoveredCardsMemory::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!checkingMatch_) return;
    // Stopped first, or the timer could judge a second time.
    stopRoutine(judging_);
    Judge();
}

void CoveredCardsMemory::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string CoveredCardsMemory::Unsolvable() const {
    if (allCards.size() != allCovers.size())
        return std::to_string(allCards.size()) + " cards for " + std::to_string(allCovers.size()) + " covers";
    std::map<int, int> count;
    for (size_t k = 0; k < allCards.size(); ++k) {
        const CoverCard* card = allCards[k].get();
        if (!card) return "card " + std::to_string(k) + " is missing";
        if (card->coverIndex < 0 || card->coverIndex >= static_cast<int>(allCovers.size()))
            return "card " + card->gameObject()->name() + " has no cover " + std::to_string(card->coverIndex);
        ++count[card->ID];
    }
    // Exactly two cards per ID: IDs 1, 1, 2 over three covers give "pair 2 has 1 cards".
    for (auto [id, cards] : count)
        if (cards != 2) return "pair " + std::to_string(id) + " has " + std::to_string(cards) + " cards";
    return {};
}

} // namespace game

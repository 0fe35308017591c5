/*
 * Counts the differences a player taps and marks each in both pictures. A click on a spot goes
 * through CheckFinish(), which raises `counter` and updates the count display, and then
 * MarkTheDifferences(), which uses the new count to choose the marks. That order matters, because
 * the mark indices are taken from counter - 1.
 */
#include "game/puzzles/differences/DifferencesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <map>

namespace game {

void DifferencesMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!isClick || solved()) return;
    engine::GameObject* o = hit.gameObject();
    DifferenceSpot* spot = o ? o->getComponent<DifferenceSpot>() : nullptr;
    if (!spot) return;
    CheckFinish();
    MarkTheDifferences(*spot);
    puzzle::fire(releaseReaction);
}

void DifferencesMinigame::CheckFinish() {
    ++counter;
    // Shows the entry whose index equals the count, so reaching 5 needs a sixth entry, numbers[5].
    for (size_t k = 0; k < numbers.size(); ++k)
        if (engine::GameObject* n = numbers[k].get()) n->setActive(static_cast<int>(k) == counter);
    if (counter == toFind) Finish();
}

void DifferencesMinigame::ShowMark(int index, const DifferenceSpot& spot) {
    if (index < 0 || index >= static_cast<int>(wrongPosImages.size())) return;
    engine::GameObject* mark = wrongPosImages[static_cast<size_t>(index)].get();
    if (!mark) return;
    mark->setActive(true);
    mark->transform().setPosition(spot.transform().position());
}

// The first toFind marks go to tapped spots and the next toFind to their twins, whichever picture
// was tapped. With toFind 5, the find that brings `counter` to 2 uses marks 1 and 6.
void DifferencesMinigame::MarkTheDifferences(DifferenceSpot& tapped) {
    ShowMark(counter - 1, tapped);
    for (const engine::Handle<DifferenceSpot>& h : pozicije) {
        DifferenceSpot* twin = h.get();
        if (!twin || twin == &tapped || twin->pairingId != tapped.pairingId) continue;
        ShowMark(counter - 1 + toFind, *twin);
        // CheckFinish() does not remember which pairs were counted, so both spots are switched off
        // once found.
        tapped.gameObject()->setActive(false);
        twin->gameObject()->setActive(false);
    }
}

void DifferencesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string DifferencesMinigame::Unsolvable() const {
    // Too few marks or numbers are only reported, since ShowMark() and the display loop pass over
    // what is not there. The problems returned further down concern the spots themselves.
    if (static_cast<int>(wrongPosImages.size()) < 2 * toFind)
        puzzle::report(actualMiniGameID, gameObject(),
                       std::to_string(wrongPosImages.size()) + " marks for " + std::to_string(toFind) +
                           " differences in two pictures");
    if (static_cast<int>(numbers.size()) <= toFind)
        puzzle::report(actualMiniGameID, gameObject(), "the count display cannot show " + std::to_string(toFind));
    std::map<int, int> spots;
    for (size_t k = 0; k < pozicije.size(); ++k) {
        const DifferenceSpot* spot = pozicije[k].get();
        if (!spot) return "spot " + std::to_string(k) + " is missing";
        // Counts spots per pair: IDs 1, 1, 2 give two for pair 1 and one for pair 2, and pair 2 is
        // then named as the problem.
        ++spots[spot->pairingId];
    }
    for (const auto& [id, n] : spots)
        if (n != 2) return "difference " + std::to_string(id) + " has " + std::to_string(n) + " spots, not two";
    if (static_cast<int>(spots.size()) < toFind)
        return std::to_string(spots.size()) + " differences to tap but " + std::to_string(toFind) + " to find";
    return {};
}

} // namespace game

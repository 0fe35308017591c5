#pragma once
// Spot the differences: a counted click on a spot counts one difference
// found (the count display `numbers` shows entry `counter` alone), marks the
// spot with mark counter-1 and its twin with mark counter-1+toFind, and takes
// both out of play; then `releaseReaction`. The `toFind`-th difference
// finishes the puzzle before it is marked. A skip only finishes. Data with
// fewer twin pairs than differences to find, a spot without exactly one
// twin, or too few marks or count pictures is reported at wake (a missing
// mark or picture is skipped, never read past).

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/differences/DifferenceSpot.h"

#include <string>
#include <vector>

namespace game {

class DifferencesMinigame : public OnceFinishedController {
public:
    DifferencesMinigame() { actualMiniGameID = "DifferencesMinigame"; }

    std::vector<engine::Handle<DifferenceSpot>> pozicije;
    std::vector<engine::Handle<engine::GameObject>> wrongPosImages;
    std::vector<engine::Handle<engine::GameObject>> numbers;
    int toFind = 5;
    std::string releaseReaction = "pieceRelease";
    int counter = 0;

    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    void MarkTheDifferences(DifferenceSpot& tapped);
    std::string Unsolvable() const override;

private:
    // Mark `index` shown at `spot`; nothing when there is no such mark.
    void ShowMark(int index, const DifferenceSpot& spot);
};

} // namespace game

#pragma once
// Arrow box: a counted click on an arrow turns it one position on; then the
// counts are taken (how many arrows on position point at "a", "z", "x" and
// "l", exact lower case; other letters count nowhere), shown on the four
// counters, and the box is solved when they are `wantedA`, `wantedZ`,
// `wantedX` and `wantedL`; then `releaseReaction` fires. The counts are also
// taken when the box starts (a box laid out solved finishes once it opens).
// A skip only finishes. Arrows that cannot show the wanted counts at once,
// or counts past a counter's pictures, are reported at wake.

#include "game/puzzles/arrowbox/LetterArrow.h"
#include "game/puzzles/arrowbox/LetterCounter.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class ArrowBoxMinigame : public OnceFinishedController {
public:
    ArrowBoxMinigame() { actualMiniGameID = "ArrowBoxMinigame"; }

    std::vector<engine::Handle<LetterArrow>> allPieces;
    engine::Handle<LetterCounter> BrojacA, BrojacZ, BrojacX, BrojacL;
    int wantedA = 2, wantedZ = 3, wantedX = 0, wantedL = 4;
    std::string releaseReaction = "kutijaPieceRelease";
    // The counts of the last check.
    int LetterA = 0, LetterZ = 0, LetterX = 0, LetterL = 0;

    void start() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

    static constexpr std::array<const char*, 4> kLetters{"a", "z", "x", "l"};
    // The index of `letter` in kLetters; -1 for any other.
    static int LetterIndex(const std::string& letter);

private:
    std::array<int, 4> wanted() const { return {wantedA, wantedZ, wantedX, wantedL}; }

    engine::Handle<LetterArrow> tempPiece_;
};

} // namespace game

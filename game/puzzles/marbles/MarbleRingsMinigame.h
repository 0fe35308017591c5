#pragma once
// Overlapping rings carrying marbles. A press on a ring holds the back
// button; its release on any ring turns the pressed ring a fifth clockwise
// (-72 degrees) in 0.2 s (smoothstep), carrying every marble within
// `tolerance` of its circle, those at crossings too, each onto the mark
// nearest to where the turn takes it; afterwards each moved marble belongs
// to the ring nearest to it. Presses and releases during a turn are
// ignored. The back button is free again 0.2 s after the release that
// followed a ring press, whether or not that release turned a ring. Solved
// when the marble nearest to each mark has the mark's colour. A skip
// finishes 0.5 s later ("Close"), at once should the close-up close first;
// the rings are not turned. Data with no marks, or colours the marbles
// cannot match, is reported at wake.

#include "game/puzzles/designs/LateClosingController.h"
#include "game/puzzles/marbles/MarblePiece.h"
#include "game/puzzles/marbles/MarbleRing.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class MarbleRingsMinigame : public LateClosingController {
public:
    MarbleRingsMinigame() : LateClosingController("Finished!") { actualMiniGameID = "MarbleRingsMinigame"; }

    std::vector<engine::Handle<MarbleRing>> allBlocks;
    std::vector<engine::Handle<MarblePiece>> allBalls;
    std::vector<engine::Handle<MarblePiece>> finishPoints; // the marks
    float tolerance = 0.3f;
    float turnSeconds = 0.2f;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;

    void CheckIfFinished();
    void EnableExitFromZZ();
    std::string Unsolvable() const override;

    bool turning() const { return blockClick_; }

private:
    MarbleRing* ringOf(engine::GameObject* o) const;
    void SetupMarblesForBlock(MarbleRing& ring);
    engine::Routine Turn(engine::Handle<MarbleRing> ring);
    MarblePiece* nearestMark(engine::Vec3 at) const;

    engine::Handle<MarbleRing> tempBlock_;
    bool blockClick_ = false;
};

} // namespace game

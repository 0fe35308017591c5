#pragma once
// Press-to-turn tiles: a press on a tile advances its state and turns it by
// `stepDegrees` over `turnSeconds` along the curve `easeType` (local angles,
// or world angles with `worldAngles`), firing `pressReaction`; presses wait
// while a tile turns, and `turnBlock` holds the back button meanwhile (none
// when empty). The tile ends on z = state × `stepDegrees`, or with
// `cumulativeTurn` on its angle before the press plus `stepDegrees`; then its
// picture shows the new state. With `advanceBeforeBlend` each frame adds its
// time before it blends, so the first frame already moves; otherwise the
// first frame shows the start angles. The solve test (every tile right)
// runs at the end of each turn, with `testAtEndOfFrame` after that frame has
// been drawn, and only then is the back button let go. A turn cut short by
// the close-up closing ends on its state and is tested when it opens again.
// The finish turns the tiles' colliders off with `disableCollidersAtFinish`.
// A skip hides `normalObj`, shows `skipObj` (either may be unset) and
// finishes. Reported at wake: a tile whose angle does not show its state, an
// easing id that is no curve, and a tile that no state makes right.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/tiles/TurnTile.h"

#include <string>
#include <vector>

namespace game {

class TurningTilesMinigame : public OnceFinishedController {
public:
    TurningTilesMinigame() { actualMiniGameID = "TurningTilesMinigame"; }

    std::vector<engine::Handle<TurnTile>> allPieces;
    float stepDegrees = -90;
    float turnSeconds = 0.15f;
    int easeType = 21; // linear
    bool worldAngles = false;
    bool cumulativeTurn = false;
    bool advanceBeforeBlend = false;
    bool testAtEndOfFrame = false;
    std::string turnBlock = "rotatePiece";
    std::string pressReaction;
    bool disableCollidersAtFinish = false;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool turning() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    engine::Routine rotatePiece(engine::Handle<TurnTile> tile);
    engine::Vec3 anglesOf(const TurnTile& tile) const;
    void setAngles(TurnTile& tile, engine::Vec3 angles) const;
    // The tile that turns put on its end angles and picture, the block let go.
    void EndTurn();

    engine::RoutineHandle tempCor_;
    engine::Handle<TurnTile> tempPiece_;
    engine::Vec3 turnEnd_{};
    bool recheck_ = false;
};

} // namespace game

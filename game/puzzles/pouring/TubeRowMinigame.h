#pragma once
// The tube row: a tube is dragged sideways (its drawing tilted 45 degrees to
// pour, following the finger in both axes inside the drag box) and let go
// near another tube. It then pours its top layer, and every layer of the
// same colour right below it, into the tube whose x is nearest (within 0.65
// in x, or after 0.5 of travel, and within 2 in space), as long as that
// tube is empty or shows the same colour on top and has room; "pieceRelease"
// fires once a layer. A release always puts the tube and its drawing back.
// Four layers of colour 1 in one tube solve it: that tube is hidden and the
// blue vial (`plavaEpruvetaCollect`, outside the puzzle so that it stays in
// the close-up) stands in its place; a skip does the same for the last tube.
// Data that cannot show its layers, or that no pours can solve, is reported
// at wake with the object's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/pouring/PouringTube.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class TubeRowMinigame : public OnceFinishedController {
public:
    TubeRowMinigame() { actualMiniGameID = "TubeRowMinigame"; }

    static constexpr int kSolvedColour = 1;
    static constexpr float kPourOffsetX = 2.3f;
    static constexpr float kPourTilt = 45.0f;
    static constexpr float kNearInX = 0.65f;
    static constexpr float kLeastTravel = 0.5f;
    static constexpr float kReach = 2.0f;
    static constexpr int kHeldOrder = 5;
    static constexpr int kRestOrder = 1;

    std::vector<engine::Handle<PouringTube>> allEpruvete;
    engine::Handle<engine::GameObject> plavaEpruvetaCollect;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    // The tube nearest the dragged one by the release rule; -1 when none.
    int GetClosestEpruveta(const PouringTube& dragged) const;
    // Pours the top run of `first` into `second` while it matches and has room.
    void EpruvetaDropedOn(PouringTube& first, PouringTube& second);
    void CheckFinish();
    // The tube that the finish replaces; -1 before it.
    int FinishID() const { return finishID_; }

    // A shortest list of pours (from, to) that brings kCapacity layers of
    // kSolvedColour into one tube, for these layer lists; none when no pours
    // can (or, with `gaveUp` set, when the search stopped at its bound).
    using Pours = std::vector<std::pair<int, int>>;
    static std::optional<Pours> Solution(const std::vector<std::vector<int>>& layers, bool* gaveUp = nullptr);
    static bool IsSolved(const std::vector<int>& layers);
    // How many layers `from` pours into `to` by the pouring rule (0: refused).
    static int PourSize(const std::vector<int>& from, const std::vector<int>& to);

protected:
    void OnFinish() override;

private:
    void CheckRelease(PouringTube& tube);
    void PutBack(PouringTube& tube);

    engine::Handle<PouringTube> tempEpruveta_;
    engine::Vec3 tempStartPosition_{};
    engine::Vec2 dragStartPosition_{};
    engine::Vec3 pozicijaChildaPriSipanju_{};
    int finishID_ = -1;
};

} // namespace game

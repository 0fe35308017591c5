#pragma once
// Balance scale: weights are dragged (keeping the grab offset, drawn at
// order 700 while held) onto two pans of two places each. A weight released
// outside `borderCol` glides back to where the drag started; one released
// within `TasDropRange` of the right pan's centre (x and y), else of the
// left one's, takes that pan's left place, else its right place, else goes
// home; anywhere else it goes home. Lifting a weight frees the place that
// holds that very weight, and a weight that glides back onto its pan takes
// its place again, so the places and the loads always agree. After every
// release the beam tilts over 0.5 s to `vagaSensitivity` x (left load -
// right load) degrees (left heavier: counterclockwise); a tilt that ends
// with all four places taken and equal loads finishes the puzzle. The back
// button waits from a glide until 0.35 s after the last release. Reactions:
// "pieceRelease_1" at a pick-up, "pieceRelease" at a drop into a place. A
// skip finishes 1 s later. A close-up shut during a glide or a tilt ends
// them at once; reopened, the beam is judged again. Data without both pans
// (one of each side), their places, the play area, the beam or at least
// four weights, or whose weights no four can balance, is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/scale/ScalePan.h"

#include "engine/physics/Collider2D.h"

#include <string>
#include <vector>

namespace game {

class BalanceScale : public OnceFinishedController {
public:
    static constexpr int kHeldOrder = 700;
    static constexpr float kTiltSeconds = 0.5f;

    BalanceScale() { actualMiniGameID = "BalanceScale"; }

    engine::Handle<engine::Collider2D> borderCol;
    engine::Handle<ScalePan> leviTas;
    engine::Handle<ScalePan> desniTas;
    std::vector<engine::Handle<ScaleWeight>> allBlocks;
    engine::Handle<engine::GameObject> vagaPoluga;
    float TasDropRange = 2;
    float vagaSensitivity = 0.05f;

    void start() override;
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckGameFinished();
    void EnableExitFromZZ() { isAnimationActive = false; }
    void Close() { Finish(); }
    std::string Unsolvable() const override;

    int leftWeight() const { return leftWeight_; }
    int rightWeight() const { return rightWeight_; }
    float currentAngle() const { return currentAngle_; }

private:
    bool InRange(const ScalePan& pan, engine::Vec3 at) const;
    bool DropOn(ScalePan& pan, ScaleWeight& weight);
    engine::Routine LerpCrossweight(float from, float to, float seconds);
    void SetBeam(float degrees);

    engine::Handle<ScaleWeight> tempBlockItem_;
    engine::Vec3 blockStartingPosition_{};
    engine::Vec2 startingMousePosition_{};
    engine::Handle<ScalePan> liftedFrom_;
    bool liftedLeft_ = false;
    float currentAngle_ = 0;
    float beamAngle_ = 0;
    bool started_ = false;
    int leftWeight_ = 0;
    int rightWeight_ = 0;
};

} // namespace game

#pragma once
// Laser ring: balls (`allKuglice`, in ring order) are joined by beams drawn
// every frame, beam i from ball i to ball i + 1 (the last back to ball 0).
// A ball is dragged (inside the drag box about the controller; drawn at
// order 245, the back button held under "press") and, let go, glides in
// 0.2 s to the nearest place of `allPlaces` that no other ball holds (a
// collider of `mask` within `placeCheckRadius`, or another ball gliding
// there), or back to where its drag began when every place is held; it
// rests at order 244 and the solution is judged. Solved when every place of
// `solutionPlaces` is held and the beams join exactly the place pairs of
// `solutionConnections`, each matched once, in either direction. A skip
// finishes with the balls as they lie; no sound, no reaction. A glide cut
// short by the close-up closing ends on its place and is judged once the
// close-up opens again. Data whose ring can lie
// on no set of places that meets the solution is reported at wake.

#include "engine/core/Routine.h"
#include "engine/render/LineRenderer.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/PieceDrag.h"
#include "game/puzzles/laserring/LaserBall.h"
#include "game/puzzles/laserring/LaserConnection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class LaserBallsMinigame : public OnceFinishedController {
public:
    static constexpr float kGlideSeconds = 0.2f;
    static constexpr int kHeldOrder = 245;
    static constexpr int kRestOrder = 244;

    LaserBallsMinigame() { actualMiniGameID = "LaserBallsMinigame"; }

    uint32_t mask = 0xffffffffu;
    float placeCheckRadius = 0.3f;
    std::vector<engine::Handle<LaserBall>> allKuglice;
    std::vector<engine::Handle<engine::LineRenderer>> allLineRenderers;
    std::vector<engine::Handle<engine::GameObject>> allPlaces;
    std::vector<engine::Handle<engine::GameObject>> solutionPlaces;
    std::vector<LaserConnection> solutionConnections;

    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    // Whether something other than `ball` (anything, with none) holds `place`.
    bool IsPlaceTaken(const engine::GameObject* place, const LaserBall* ball) const;
    engine::GameObject* GetClosestPlace(const LaserBall& ball) const;
    engine::GameObject* GetPlaceOf(const LaserBall& ball) const;
    void CheckSolution();
    bool LasersMatchSolution() const;
    bool gliding() const { return !glides_.empty(); }

private:
    struct Glide {
        engine::Handle<LaserBall> ball;
        engine::Vec3 to{};
        engine::RoutineHandle routine;
    };

    void DrawBeams();
    void StartGlide(LaserBall& ball, engine::Vec3 fallback);
    engine::Routine ReturnToPos(engine::Handle<LaserBall> ball, engine::Vec3 from, engine::Vec3 to);
    void Rest(LaserBall& ball, engine::Vec3 at);
    void StopGlideOf(const LaserBall& ball);
    // Drops the ball's glide record, handing back its routine.
    engine::RoutineHandle ForgetGlideOf(const LaserBall& ball);

    std::vector<Glide> glides_;
    engine::Handle<LaserBall> tempPiece_;
    bool held_ = false;
    bool judgeOnOpen_ = false;
    PieceDrag drag_;
};

} // namespace game

#pragma once
// A dial turned with the finger. While grabbed it follows the pointer's angle
// about its screen centre (keeping the grab offset) and sums its angle
// changes; a frame that crosses the 0/360 seam adds nothing. Each release is
// judged against the first target not reached: the sum's sign must match the
// target's direction (a grab without turn fails) and the dial must lie within
// `rotateOffset` of the target the shorter way round. A right release snaps
// the dial onto the target, the last one finishes. A wrong release costs a
// try; with none left the dial turns back by itself at
// `valveRestartSpeed` x 100 degrees per second while input is refused and
// "ResetGame" is blocked, and every target must be reached again. The shadow
// always takes the dial's angle. A skip finishes without moving the dial;
// with a `skipObj` it hides the dial and shows that solved picture first.
// Lamps, when set: `redLight` shows while the dial turns back, `greenLight`
// once solved. At the finish `finishReaction` fires with completion type
// Simulation, before the hub is told.
// Data that cannot work (no target, a speed that never turns back, a
// tolerance of zero or less) is reported at wake with the object's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/dial/DialTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class TargetAngleDial : public OnceFinishedController {
public:
    static constexpr float kFallbackRestartSpeed = 1.0f; // for a speed of zero or less
    static constexpr float kAtStart = 0.001f;           // degrees: the turn back has ended

    TargetAngleDial() : OnceFinishedController("Minigame finished!") { actualMiniGameID = "TargetAngleDial"; }

    engine::Handle<engine::GameObject> valve;
    engine::Handle<engine::GameObject> valveShadow;
    std::vector<DialTarget> winPositions;
    float valveRestartSpeed = 0;
    int tries = 1;
    float rotateOffset = 0;
    std::string pressReaction = "pressPiece";
    std::string releaseReaction = "releasePiece";
    std::string resetReaction = "resetGame";
    engine::Handle<engine::GameObject> skipObj;
    engine::Handle<engine::GameObject> greenLight;
    engine::Handle<engine::GameObject> redLight;
    std::string finishReaction;

    void awake() override;
    void start() override;
    void update() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void ResetGame();

    bool resetting() const { return restart_; }
    bool held() const { return held_; }
    int triesLeft() const { return tries_; }
    float rotateDirection() const { return rotateDirection_; }
    float angle() const; // the dial's angle in [0, 360)

protected:
    void OnFinish() override;

private:
    const DialTarget* next() const;
    DialTarget* next();
    void Judge();
    void setAngle(float degrees);
    float pointerAngle(engine::Vec2 screenPos) const;
    float restartSpeed() const;
    engine::Routine ResetRoutine();

    float restartAngle_ = 0;
    engine::Vec2 centre_{};
    float offset_ = 0;
    float rotateDirection_ = 0;
    int tries_ = 1;
    bool held_ = false;
    bool restart_ = false;
};

} // namespace game

#pragma once
// A safe wheel dialled in one touch: while grabbed it follows the pointer's
// angle about its screen centre (keeping the grab offset) and sums its
// turning (the shorter way each frame) since the grab or the last confirmed
// target. A target counts as reached while the wheel lies within
// `rotateOffset` degrees of it; reached after a net turn of more than
// `directionThreshold` degrees its own way, it is confirmed once the wheel
// has stayed on it for `holdTimeToConfirm` seconds, and the last confirmed
// target finishes. Reaching it after that much turn the other way, or
// letting go before the finish, turns the wheel back to its start at
// `wheelRestartSpeed` x 100 degrees per second and clears every target;
// input is refused and "ResetGame" is blocked meanwhile. The indicator
// shows while the wheel is on the next target. The volume of `loopSound`
// (played by the room) follows the degrees turned per frame (/ 2.3, at most
// 0.4) and is 0 at a release or a reset. Reactions: "pressPiece" at the
// grab, "pieceRelease" in every held frame with a target left,
// "releasePiece" at a release, "resetGame" at a reset. A close-up shut while
// the wheel is held or turning back puts it at its start at once. A skip
// finishes where the wheel stands. A speed of zero or less (which never
// turns back) is reported at wake and replaced; a tolerance of zero or less,
// no target or no wheel is reported: only a skip solves it.

#include "game/level/audio/SoundItem.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/dial/DialTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class HoldTargetDial : public OnceFinishedController {
public:
    static constexpr float kFallbackRestartSpeed = 1.0f;
    static constexpr const char* kResetBlock = "ResetGame";

    HoldTargetDial() : OnceFinishedController("Minigame finished!") { actualMiniGameID = "HoldTargetDial"; }

    engine::Handle<engine::GameObject> wheel;
    std::vector<DialTarget> winPositions;
    engine::Handle<engine::GameObject> correctPositionIndicator;
    float wheelRestartSpeed = 0;
    float holdTimeToConfirm = 2;
    float rotateOffset = 0;
    float directionThreshold = 1.5f;
    SoundItem loopSound = SoundItem::Wheel_Rock_Loop;

    void awake() override;
    void start() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void ResetGame();
    std::string Unsolvable() const override;

    bool held() const { return held_; }
    bool resetting() const { return restart_; }
    float waitTimer() const { return waitTimer_; }
    float rotateDirection() const { return rotateDirection_; }
    float angle() const; // the wheel's z angle in [0, 360)

protected:
    void OnFinish() override;

private:
    DialTarget* next();
    void setAngle(float degrees);
    void showIndicator(bool shown) const;
    void setVolume(float volume) const;
    float pointerAngle(engine::Vec2 screenPos) const;
    void backAtStart();
    engine::Routine ResetRoutine();

    float restartAngle_ = 0;
    float speed_ = kFallbackRestartSpeed;
    engine::Vec2 centre_{};
    float offset_ = 0;
    float waitTimer_ = 0;
    float rotateDirection_ = 0;
    bool held_ = false;
    bool restart_ = false;
    engine::RoutineHandle reset_;
};

} // namespace game

#pragma once
// A picture cut into parts whose places are shuffled at start: the player
// swaps two parts by tapping one and then the other (switchPlacesOnClick) or
// by dragging one onto another within distanceFromOtherPosition
// (switchPlacesOnDrag). Each moving part waits 0.1 s, glides 0.15 a frame to
// its place and shrinks back to scale 1; input is off meanwhile. One second
// after the last move the layout is tested, and a solved layout finishes the
// mini-game, once (FinishMinigameOnce: a solve while its close-up is shut is
// told when it opens). A skip puts every part in its place and finishes too.
// The parts' authored local positions are the solution. Main thread only.

#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class PuzzleSwitchPlacesController : public MiniGameInputController {
public:
    static constexpr float kDragSeconds = 0.15f;
    static constexpr float kGrow = 0.2f;
    static constexpr float kStepPerFrame = 0.15f;
    static constexpr float kMoveDelay = 0.1f;
    static constexpr float kCheckDelay = 1.0f;
    static constexpr float kNear = 0.00001f;

    std::vector<engine::Handle<engine::GameObject>> allParts;
    bool enableInteraction = false;
    bool switchPlacesOnClick = false;
    bool switchPlacesOnDrag = false;
    float distanceFromOtherPosition = 0;
    std::vector<engine::Vec3> finalLocalPositions; // filled at start

    void start() override;
    void update() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    // A solved layout finishes the mini-game.
    void CheckFinish();
    bool IsSolved() const;
    bool Finished() const { return finish_.done(); }
    engine::GameObject* Selected() const { return selected_.get(); }
    int MovesRunning() const { return moving_; }

private:
    bool IsPart(const engine::GameObject* object) const;
    void Select(engine::GameObject* part);
    void Drop(engine::GameObject* part);
    void Swap(engine::GameObject* a, engine::Vec3 toA, engine::GameObject* b, engine::Vec3 toB);
    engine::Routine MovePart(engine::Handle<engine::GameObject> part, engine::Vec3 target);
    void Finish();

    engine::Handle<engine::GameObject> pressed_;
    engine::Handle<engine::GameObject> selected_;
    engine::Vec3 pressedLocalPosition_{};
    engine::Vec2 inputPressedPosition_{};
    float deltaPosition_ = 5;
    float heldSeconds_ = 0;
    bool dragging_ = false;
    int moving_ = 0;
    FinishMinigameOnce finish_;
};

} // namespace game

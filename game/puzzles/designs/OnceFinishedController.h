#pragma once
// Base of the drag, turn and tap puzzle designs. Finish runs once: a later
// call (a delayed check, a skip after the solve) does nothing. A solve while
// this controller's mini-game is not the open one is held, and finishes when
// it opens, so the room's task is always told. At wake the design's
// Unsolvable() is asked once; data that cannot be solved is logged as an
// error with the object's scene path (room first), and only a skip finishes
// such a puzzle.

#include "game/level/minigame/MiniGameInputController.h"

#include "engine/math/Vector.h"

#include <string>

namespace engine { class GameObject; }

namespace game {

class OnceFinishedController : public MiniGameInputController {
public:
    void awake() override;
    void update() override;

    void Finish();
    // Solved or skipped: input is refused from then on.
    bool solved() const { return finished_ || pending_; }
    bool finished() const { return finished_; }

    // Why the authored data cannot be solved; empty when it can.
    virtual std::string Unsolvable() const { return {}; }
    // Names from the scene root down to `o`, joined by '/'.
    static std::string PathOf(const engine::GameObject* o);
    // A screen position in the world, through the room camera (the same
    // position when the room has none).
    static engine::Vec2 ScreenToWorld(engine::Vec2 screen);

protected:
    // Runs once, before the hub is told.
    virtual void OnFinish() {}

private:
    bool finished_ = false;
    bool pending_ = false;
};

} // namespace game

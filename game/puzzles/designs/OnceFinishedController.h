#pragma once
// Base of the puzzle designs' controllers: the finish, the skip to the
// solved picture and the check of the authored data.
//
// Finish runs once (FinishMinigameOnce): a later call (a delayed check, a
// skip after the solve) does nothing, and a solve while this controller's
// mini-game is not the open one is held and told when it opens, so the
// room's task is always completed. Input is refused once solved(). At wake
// the design's Unsolvable() is asked once; data that cannot be solved is
// logged as an error with the object's scene path (room first), and only a
// skip finishes such a puzzle.

#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

#include <string>

namespace engine { class GameObject; }

namespace game {

class OnceFinishedController : public MiniGameInputController {
public:
    void awake() override;
    void update() override;

    void Finish();
    // Solved or skipped: input is refused from then on.
    bool solved() const { return finish_.solved(); }
    // The hub was told.
    bool finished() const { return finish_.done(); }

    // Why the authored data cannot be solved; empty when it can.
    virtual std::string Unsolvable() const { return {}; }

protected:
    // `finishLine` is logged as the hub is told.
    explicit OnceFinishedController(const char* finishLine = "Finished!") : finish_(finishLine) {}

    // The skip of a design with a solved picture: hides `playable`, shows
    // `solvedPicture`, then finishes (nothing once finished).
    void SkipToSolvedPicture(engine::GameObject* playable, engine::GameObject* solvedPicture);
    // Runs once, just before the hub is told.
    virtual void OnFinish() {}

private:
    FinishMinigameOnce finish_;
};

} // namespace game

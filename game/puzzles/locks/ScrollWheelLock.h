#pragma once
// A scroll-wheel code lock: the mini-game controller over a row of
// ScrollWheels. A press picks the wheel whose collider was hit and hands it
// the gesture (or, off the wheels, a WheelStepButton, whose release steps its
// wheel); every finished move of a wheel runs CheckFinish, and once every
// wheel shows its finish face the lock finishes its mini-game. A skip
// finishes it where the wheels stand. Finishing marks every wheel finished,
// so no queued tap runs after it; after finishing, input is ignored.
//
// The finish is told to the hub once (FinishMinigameOnce): a lock solved while
// its mini-game is not the open one (wheels that start on their faces before
// the close-up opens) is held and finishes once it is.
//
// The finish shows `finishObjects` (lights, a solved look). `releaseReaction`
// follows every release, or with `releaseReactionOnWheels` only those of a
// gesture begun on a wheel or its button; `pressReaction` follows each press
// on a wheel or its button.
//
// Locks whose finish faces can never all show (a face outside its wheel, or
// equal faces where `distinctFaces` asks for pairwise different ones) are
// reported when the lock wakes; only a skip opens them.

#include "game/level/minigame/MiniGameInputController.h"
#include "game/puzzles/locks/ScrollWheel.h"
#include "game/puzzles/locks/WheelStepButton.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

#include <string>
#include <vector>

namespace game {

class ScrollWheelLock : public MiniGameInputController {
public:
    ScrollWheelLock() { actualMiniGameID = "ScrollWheelLock"; }

    std::vector<engine::Handle<ScrollWheel>> wheels;
    std::string releaseReaction;  // raised after every release; empty: none
    bool releaseReactionOnWheels = false; // only after a gesture begun on a wheel or a button
    std::string pressReaction;    // raised after each press on a wheel or a button; empty: none
    std::vector<engine::Handle<engine::GameObject>> finishObjects; // shown at the finish
    bool blockBackButton = true;  // a press on a wheel holds the back button until 0.2 s after release
    bool distinctFaces = false;   // the faces shown must also differ pairwise

    void awake() override;
    void update() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void CheckFinish();
    void Finish();
    bool finished() const { return finish_.done(); } // the hub was told
    bool solved() const { return finish_.solved(); }  // told or held; input is ignored
    // Why the lock cannot be solved by its wheels, or empty.
    std::string Unsolvable() const;

private:
    static void raise(const std::string& reaction);
    void ShowFinish();

    engine::Handle<ScrollWheel> touched_;
    engine::Handle<WheelStepButton> button_;
    FinishMinigameOnce finish_;
};

} // namespace game

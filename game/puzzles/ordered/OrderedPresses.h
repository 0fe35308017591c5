#pragma once
// Keys pressed in one fixed order. The controller keeps a window of the most
// recent presses as long as the code and judges it at every release: the
// window equal to the code finishes the mini-game. With `resetOnWrong`, the
// presses since the last reset must be a beginning of the code, or all keys
// spring up and the attempt starts over (the wrong press does not count as a
// new start); without it the window simply slides on and each key springs up
// at its release. A release after a press on no key changes nothing; a press
// dragged off its key still counts. A skip finishes without changing looks.
// A press fires `pressReaction` (with the key's number appended when
// `numberedPressReaction`: "wireRelease" and key 4 give "wireRelease4"); a
// release on a key fires `releaseReaction` before the judgement, or after it
// with `releaseAfterCheck` (so the solving release is heard after the finish).
// `progressLights`: light k shows while more than k presses of the attempt
// are right. With `exitHoldSeconds` above 0 every release on a key keeps the
// back button waiting that long ("EnableExitFromZZ", restarted by each one).
// With `judgeAtPress` each press is judged as it lands (the key springs up
// at its release), so the press that completes the code finishes.
// A code value that no key carries makes the puzzle unsolvable: reported at
// wake with the object's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/ordered/OrderedPressKey.h"

#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class OrderedPresses : public OnceFinishedController {
public:
    OrderedPresses() { actualMiniGameID = "OrderedPresses"; }

    std::vector<engine::Handle<OrderedPressKey>> buttons; // every key
    std::vector<int> wanted{6, 3, 9, 8, 2, 5, 4, 7, 1};  // the code, oldest press first
    bool resetOnWrong = true;
    std::string pressReaction = "PiecePress";
    std::string releaseReaction = "PieceRelease";
    bool numberedPressReaction = false;
    bool releaseAfterCheck = false;
    std::vector<engine::Handle<engine::GameObject>> progressLights;
    float exitHoldSeconds = 0;
    bool judgeAtPress = false;

    void awake() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void CheckFinish();

    int progress() const { return brojac_; }
    // Whether the data names a code the keys can enter (checked at wake).
    bool solvable() const;

private:
    bool hasKey(int value) const;
    void clearWindow();
    OrderedPressKey* ownKey(engine::GameObject* object) const;
    void ShowProgress();
    engine::Routine HoldExit();

    engine::Handle<OrderedPressKey> button_;
    std::vector<int> current_;
    int brojac_ = 0;
    engine::RoutineHandle exitHold_;
};

} // namespace game

#pragma once
// The moving dots, a timing game: a click on `stopButton` starts the next
// dot moving up or down its track (the direction at random) and the next
// click stops it; stopping the last dot judges them all: every dot near its
// mark finishes (the `checkmarks` shown), otherwise every dot goes back to
// its start and the first plays again. A click on `restartButton` does that
// reset at any time. A button shows its pressed look (its first child, its
// sprite off) from the press to the release. Closing the close-up resets
// an unsolved game, so no dot is left half played. A skip finishes and
// shows the checkmarks. Data without dots, a dot missing a transform, or a
// mark out of reach of its dot's track is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/dots/MovingDot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class MovingDotsMinigame : public OnceFinishedController {
public:
    MovingDotsMinigame() : OnceFinishedController("Minigame finished!") { actualMiniGameID = "MovingDotsMinigame"; }

    engine::Handle<engine::GameObject> stopButton;
    engine::Handle<engine::GameObject> restartButton;
    std::vector<engine::Handle<MovingDot>> circles; // in playing order
    std::vector<engine::Handle<engine::GameObject>> checkmarks;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void OnStartButtonClick();
    void ResetGame();
    bool AreAllCirclesCorrect() const;
    std::string Unsolvable() const override;

    int currentIndex() const { return currentIndex_; }
    bool isMoving() const { return isMoving_; }

protected:
    void OnFinish() override;

private:
    void ShowPressed(engine::GameObject* button, bool pressed);

    engine::Handle<engine::GameObject> tempButton_;
    int currentIndex_ = 0;
    bool isMoving_ = false;
};

} // namespace game

#pragma once
// A mini-game of presses: each step's target must be pressed `repeat` times,
// in step order with followOrder or in any order without. A press that does
// not count is a mistake; with resetCounterOnMistake the count starts over.
// With checkCorrectionAtTheEnd wrong presses are judged only once as many
// presses as the count still expects have gone wrong, and then the count
// starts over. The last expected press finishes every counter object and
// the mini-game, once (FinishMinigameOnce: a solve while its close-up is shut
// is told when it opens); a skip finishes too. Main thread only.

#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class CounterObject;

class CounterController : public MiniGameInputController {
public:
    struct SingleStep {
        engine::Handle<engine::GameObject> target;
        int repeat = 1;
    };

    std::vector<SingleStep> allSteps;
    bool followOrder = false;
    bool resetCounterOnMistake = false;
    bool checkCorrectionAtTheEnd = false;
    bool enableInteraction = false;
    std::string myGameId;
    std::vector<engine::Handle<engine::GameObject>> finalObjects; // the presses still expected

    void start() override;
    void update() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    // A press of `target`; true when it counted.
    bool IncriseCounter(engine::GameObject* target);
    void SetupFinalList();
    void Correct();
    void Mistake();
    void Finish();
    int Mistakes() const { return mistakes_; }
    bool Finished() const { return finish_.done(); }

private:
    std::vector<engine::Handle<CounterObject>> allCounterObjects_;
    engine::Handle<CounterObject> pressed_;
    int mistakes_ = 0;
    FinishMinigameOnce finish_;
};

} // namespace game

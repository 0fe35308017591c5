#pragma once
// Pairs memory with keys that flip: a press turns a key face up (a quarter
// turn about y in `halfSeconds`, the symbol shown, another quarter turn). The
// second key of an attempt is judged when it is fully up: a pair is marked
// done, its colliders turned off, and after that frame has been drawn the
// board is tested; any other pair (the `oddID` key has no partner) flips
// both keys back the same way. Presses are refused while a key turns and on
// the key already up; the back button waits meanwhile ("FlipKeyCor",
// "FlipBackKeys"). Solved when every key but the odd one is done. A close
// during a flip settles it at once (a pair found, or both keys back down).
// A skip finishes with the keys as they are. Keys that do not pair up, and a
// key without its symbol, are reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/memory/FlipKey.h"

#include <string>
#include <vector>

namespace game {

class FlipPairsMemory : public OnceFinishedController {
public:
    FlipPairsMemory() { actualMiniGameID = "FlipPairsMemory"; }

    std::vector<engine::Handle<FlipKey>> allKeys;
    int oddID = 7;
    float halfSeconds = 0.25f;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool flipping() const { return tempCor_.isRunning() || restartCor_.isRunning(); }
    FlipKey* firstSelected() const { return firstSelected_.get(); }
    std::string Unsolvable() const override;

private:
    engine::Routine FlipKeyCor(engine::Handle<FlipKey> key, bool second);
    engine::Routine FlipBackKeys(engine::Handle<FlipKey> second);
    // Both keys of the attempt judged: a pair found, or both keys down.
    void Judge(FlipKey& second);
    void Pair(FlipKey& second);
    void FaceDown(FlipKey* key);

    engine::Handle<FlipKey> firstSelected_;
    engine::Handle<FlipKey> turning_;
    engine::RoutineHandle tempCor_;
    engine::RoutineHandle restartCor_;
};

} // namespace game

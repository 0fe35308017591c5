#pragma once
// Whether the hint hand may show hints on the current level: blocked from the
// level's finish until the next level's set-up.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class HintHandController : public engine::Behaviour {
public:
    static inline engine::Handle<HintHandController>& instance = hintStatics.hintHandController;

    bool levelFinishedBlock = false;
    bool disableHintCompletely = false;

    void awake() override;

    void Setup();         // a new level: hints allowed again
    void LevelFinished(); // no hints for the rest of the level
    void ResetHintModeToEffect() { ++hintModeResets; }
    void AllowHint() { disableHintCompletely = false; }
    void StopHint() { ++hintStops; } // ends any hint on screen at once

    int hintModeResets = 0;
    int hintStops = 0;
};

} // namespace game

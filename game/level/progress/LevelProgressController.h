#pragma once
// Counts the finished task collections of the current level: the loader
// sets the level (Setup), the rule engine recounts after each refresh.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>

namespace game {

class SingleLevel;

class LevelProgressController : public engine::Behaviour {
public:
    static inline engine::Handle<LevelProgressController>& instance = levelStatics.levelProgressController;

    std::shared_ptr<SingleLevel> currentLevel;
    int numberOfSteps = 0;
    int currentStep = 0;

    LevelProgressController() { instance = this; }
    void awake() override { instance = this; }
    void onDestroy() override;

    void Setup(std::shared_ptr<SingleLevel> level);
    void LevelChanged();
};

} // namespace game

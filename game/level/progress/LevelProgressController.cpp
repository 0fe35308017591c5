/*
 * Holds the level and two counts over its task collections: the total, taken in Setup, and the
 * finished ones, which LevelChanged counts afresh, so a collection that is no longer finished
 * lowers `currentStep`.
 */
#include "game/level/progress/LevelProgressController.h"

#include "game/level/SingleLevel.h"

#include <algorithm>

namespace game {

void LevelProgressController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void LevelProgressController::Setup(std::shared_ptr<SingleLevel> level) {
    currentLevel = std::move(level);
    // A null level is accepted and gives a total of 0.
    numberOfSteps = currentLevel ? static_cast<int>(currentLevel->taskCollection.size()) : 0;
    currentStep = 0;
}

void LevelProgressController::LevelChanged() {
    if (!currentLevel) return;
    const auto& collections = currentLevel->taskCollection;
    currentStep = static_cast<int>(
        std::count_if(collections.begin(), collections.end(), [](const TaskCollection& c) { return c.isFinished; }));
}

} // namespace game

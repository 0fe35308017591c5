#include "game/hints/HintManager.h"

#include "game/level/rules/SingleLevelController.h"

#include <algorithm>

namespace game {

void HintManager::awake() { instance = this; }

void HintManager::Setup() {
    activeHintGroup = -1;
    SingleLevelController* rules = SingleLevelController::instance.get();
    currentLevel = rules ? rules->level : SingleLevelController::staticLevel;
}

void HintManager::StopAndHoldHint(HintBlockReason reason) { blockReasons.push_back(reason); }

void HintManager::RemoveBlockReason(HintBlockReason reason) {
    if (reason == HintBlockReason::MouseDown) {
        std::erase(blockReasons, reason);
        return;
    }
    auto it = std::find(blockReasons.begin(), blockReasons.end(), reason);
    if (it != blockReasons.end()) blockReasons.erase(it);
}

void HintManager::TasksChanged(bool tutorial) {
    ++tasksChangedCount;
    if (tutorial) ++tutorialHintRequests;
}

} // namespace game

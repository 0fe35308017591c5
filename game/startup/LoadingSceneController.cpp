/*
 * Records two reports, in either order, and loads sceneToLoad once both are in; without a current
 * scene manager the second report loads nothing.
 */
#include "game/startup/LoadingSceneController.h"

#include "engine/scene/SceneManager.h"

namespace game {

void LoadingSceneController::SetGdprDone() {
    gdprDone = true;
    CheckBoth();
}

void LoadingSceneController::SetDeviceAnalyzeDone() {
    deviceAnalyzeDone = true;
    CheckBoth();
}

void LoadingSceneController::CheckBoth() {
    if (!gdprDone || !deviceAnalyzeDone) return;
    if (engine::SceneManager* scenes = engine::SceneManager::current()) scenes->loadSceneAsync(sceneToLoad);
}

} // namespace game

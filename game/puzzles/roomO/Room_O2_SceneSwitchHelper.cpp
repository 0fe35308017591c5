/*
 * Reopens the scene switch tasks and brings the hint back through shared controllers, passing over
 * each one that is not there.
 */
#include "game/puzzles/roomO/Room_O2_SceneSwitchHelper.h"

#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/level/scenes/MultipleScenesController.h"

namespace game {

void Room_O2_SceneSwitchHelper::ForceUnfinishTask() {
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->UnFinishTaskWithName("SwitchSceneClick");
    if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
    // Drops a call still waiting, so two events 0.05 s apart lead to one PointHintAgain, 0.1 s
    // after the second.
    cancelInvoke("PointHintAgain");
    invoke("PointHintAgain", kHintDelay);
}

void Room_O2_SceneSwitchHelper::PointHintAgain() {
    // As after a change of the open steps: a group already paid is shown, no new one is opened.
    if (HintManager* hints = HintManager::instance.get()) hints->TasksChanged(false);
}

void Room_O2_SceneSwitchHelper::ForceUnfinishTask2() {
    const MultipleScenesController* scenes = MultipleScenesController::instance.get();
    // Without a scenes controller the active view is unknown, and the task is left as it is.
    if (!scenes || scenes->activeSceneID != InteractableCollection::SceneID::Scene_2) return;
    if (SingleLevelController* rules = SingleLevelController::instance.get())
        rules->UnFinishTaskWithName("SwitchSceneClick2");
}

} // namespace game

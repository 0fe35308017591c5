/*
 * Confirming resets the story flags in memory, then level progress and collectables through their
 * controllers, then the stored keys, and closes the dialog last.
 */
#include "game/ui/ResetProgressDialog.h"

#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/story/StorySystemController.h"
#include "game/ui/UIManager.h"

namespace game {

void ResetProgressDialog::YesButton() {
    Constants::storyEnabled = true;
    Constants::newStoryUser = true;
    Constants::storyDisabledByUser = false;
    Constants::storyDialogsEnabled = true;
    // Either controller may be absent; the rest of the reset still runs.
    if (LevelOrder* order = LevelOrder::instance.get()) order->ResetLevelProgress();
    if (StorySystemController* story = StorySystemController::instance.get()) story->ResetCollectables();
    engine::SettingsStore& store = settingsStore();
    store.deleteKey("TutorialCompleted");
    store.deleteKey("isDiaryButtonActive");
    store.deleteKey("storyDisabledByUser");
    store.save();
    UIManager::Close(DialogIDs::ResetProgressDialog);
}

} // namespace game

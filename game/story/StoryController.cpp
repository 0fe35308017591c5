#include "game/story/StoryController.h"

#include "game/EngineAccess.h"

namespace game {

void StoryController::awake() { instance = this; }

void StoryController::start() {
    if (settingsStore().hasKey("storyDialogsDisabled")) storyDialogsEnabled = false;
}

void StoryController::ResetStoryProgress() {
    engine::SettingsStore& store = settingsStore();
    for (const char* key : {"lastStoryShownOnLevel", "storyDialogsDisabled", "numberOfShownLinearStories",
                            "numberOfShownEarlyStories", "numberOfShownMediumStories", "numberOfShownLateStories"})
        store.deleteKey(key);
    lastStoryShownOnLevel = 0;
    storyDialogsEnabled = true;
}

} // namespace game

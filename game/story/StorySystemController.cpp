#include "game/story/StorySystemController.h"

#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

void StorySystemController::awake() { instance = this; }

void StorySystemController::start() {
    if (settingsStore().hasKey(kDisabledByUserKey)) storyStatics.storyDisabledByUser = true;
}

void StorySystemController::DisableWholeStory() {
    storyStatics.storyDisabledByUser = true;
    settingsStore().setString(kDisabledByUserKey, "sss");
    UIManager::Close(DialogIDs::StoryDialog);
}

void StorySystemController::DisableStoryForCurrentLevel() {
    const LevelOrder* order = LevelOrder::instance.get();
    storyStatics.storySkippedForLevel = order ? order->startedLevelIndex : -1;
    UIManager::Close(DialogIDs::StoryDialog);
}

bool StorySystemController::IsStoryLevel(int levelIndex) const {
    return std::find(storyLevelIndexes.begin(), storyLevelIndexes.end(), levelIndex) != storyLevelIndexes.end();
}

bool StorySystemController::StoryShownForLevel(int startedIndex) {
    return !storyStatics.storyDisabledByUser && storyStatics.storySkippedForLevel != startedIndex;
}

} // namespace game

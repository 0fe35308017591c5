#include "game/story/StoryController.h"

#include "game/EngineAccess.h"
#include "game/story/diary/DiaryController.h"
#include "game/ui/GameplayScreen.h"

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

void StoryController::ShowDiary(int diaryIndex) {
    if (DiaryController* diary = DiaryController::instance.get()) diary->ActivateDiaryWithIndex(diaryIndex);
    else DiaryController::RaiseStoredIndex(diaryIndex + 1); // read by the diary when it first opens
    if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->OpenDiary();
}

} // namespace game

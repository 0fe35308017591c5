/*
 * Passes level finishes and diary requests on to the DiaryController, and clears the stored story
 * progress. Both paths first try the live diary and otherwise write through its static functions,
 * so progress is kept before the diary has been opened. The listener added in awake is removed in
 * onDestroy.
 */
#include "game/story/StoryController.h"

#include "game/EngineAccess.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/story/diary/DiaryController.h"
#include "game/ui/GameplayScreen.h"

namespace game {

void StoryController::awake() {
    instance = this;
    // listening_ keeps a repeated awake from adding a second listener, which would handle one
    // finish twice.
    if (!listening_) LevelManager::levelFinished.add(this, &StoryController::LevelFinished);
    listening_ = true;
}

void StoryController::start() {
    if (settingsStore().hasKey("storyDialogsDisabled")) storyDialogsEnabled = false;
}

void StoryController::onDestroy() {
    if (listening_) LevelManager::levelFinished.removeAll(this);
    listening_ = false;
}

void StoryController::LevelFinished() {
    if (DiaryController* diary = DiaryController::instance.get()) {
        diary->LevelFinished();
        return;
    }
    LevelOrder* order = LevelOrder::instance.get();
    const std::vector<int> chapters(DiaryController::kChapterLevels.begin(), DiaryController::kChapterLevels.end());
    // The started index is 0-based and levels are recorded from 1: index 4 becomes level 5, and no
    // LevelOrder gives 1.
    DiaryController::RecordFinishedLevel((order ? order->startedLevelIndex : 0) + 1, chapters);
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

#pragma once
// The story's progress flags that the level runtime touches: how the last
// level ended, whether story dialogs are on, and the reset of the story's
// stored progress. It hears every level finish and hands it to the diary,
// which lies inactive until the player first opens it.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/level/SingleLevel.h"

namespace game {

class StoryController : public engine::Behaviour {
public:
    static inline engine::Handle<StoryController>& instance = storyStatics.storyController;

    bool lastLevelWasSkipped = false;
    SingleLevel::LevelDifficulty lastLevelDifficulty = SingleLevel::LevelDifficulty::Easy;
    bool storyDialogsEnabled = true;
    int lastStoryShownOnLevel = 0;
    static inline bool& tutorialStoryRead = storyStatics.tutorialStoryRead; // the first room's story has been told

    void awake() override;
    void start() override; // "storyDialogsDisabled" stored: dialogs off
    void onDestroy() override;

    // Deletes the story's progress keys and turns story dialogs on again.
    void ResetStoryProgress();
    // Unlocks the diary up to `diaryIndex` + 1 and opens it on its newest spread.
    void ShowDiary(int diaryIndex);
    // A level finished: the diary's tutorial step and chapters (DiaryController::RecordFinishedLevel).
    void LevelFinished();

private:
    bool listening_ = false;
};

} // namespace game

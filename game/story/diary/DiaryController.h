#pragma once
// The open diary: a mini-game view of spreads (one scene object each) that
// unlock one by one as the diary progress grows. The progress is stored under
// "DiaryIndex" (default 1) and only ever increases; a further spread unlocks
// for each `newPage` value below it. Finishing a level whose number is in
// `comicLevels` finishes a chapter (number / 5): it reports the chapter to the
// game services and raises the progress to chapter + 1, whether or not the
// diary has ever been opened (the story controller hears the level finish and
// hands it on, see RecordFinishedLevel). A tap on a
// DiaryPageClick area turns one spread back (left) or forward (right) within
// the unlocked spreads; the page labels read 2 * spread + 1 and + 2.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/story/StoryStatics.h"

#include <array>
#include <vector>

namespace game {

class DiaryController : public MiniGameInputController {
public:
    static constexpr const char* kDiaryIndexKey = "DiaryIndex";
    static constexpr const char* kDiaryButtonKey = "isDiaryButtonActive";
    static inline engine::Handle<DiaryController>& instance = storyStatics.diaryController;
    static constexpr std::array<int, 6> kChapterLevels{5, 10, 15, 20, 25, 30};

    engine::Handle<engine::UiText> pagesTextLeft;
    engine::Handle<engine::UiText> pagesTextRight;
    std::vector<engine::Handle<engine::GameObject>> allPages;
    engine::Handle<engine::GameObject> fakeClickClue;
    int currentPage = 0;
    int pagesUnlocked = 1;
    int diaryIndex = 1;
    std::vector<int> newPage{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> comicLevels{kChapterLevels.begin(), kChapterLevels.end()};

    void awake() override;
    void start() override;
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;

    void SetPage(int index);
    // One spread back (left) or forward within the unlocked spreads; nothing at either end.
    void TurnPage(bool left);
    // Stores index when the stored progress is below it.
    void SetDiaryIndex(int index);
    // The same on the store alone, for a diary not opened yet; whether it rose.
    static bool RaiseStoredIndex(int index);
    // Progress to at least index + 1, then recount the spreads.
    void ActivateDiaryWithIndex(int index);
    void ActivateNextNote();
    void ActivateNextNoteWithDelay(float delay);
    void CheckFakeClickClue();
    void DiaryClosed();
    // A level finished: the tutorial step after level 1, a chapter after each of `comicLevels`.
    void LevelFinished();
    // Level `number` finished: the same on the store, the game services and
    // the HUD's dot, for the live diary (which recounts) or one never opened.
    static void RecordFinishedLevel(int number, const std::vector<int>& chapterLevels);
    // Recounts the unlocked spreads from `diaryIndex` and opens the newest.
    void ActiveDiaryNotes();
};

} // namespace game

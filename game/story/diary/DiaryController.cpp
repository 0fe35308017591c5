/*
 * Diary progress lives in the settings store, and `diaryIndex` is the live copy from which the
 * unlocked spreads are counted. A finished level passes through RecordFinishedLevel, which raises
 * the stored progress either through the live controller or directly, then lights the notification
 * dot. Opening the diary clears that dot, and closing it recounts the spreads. Page turns move
 * only within the counted range.
 */
#include "game/story/diary/DiaryController.h"

#include "engine/core/GameObject.h"
#include "game/EngineAccess.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelStatics.h"
#include "game/level/reactions/ReactionController.h"
#include "game/startup/GameServicesController.h"
#include "game/story/diary/DiaryPageClick.h"
#include "game/ui/GameplayScreen.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

void setLabel(const engine::Handle<engine::UiText>& label, int number) {
    if (engine::UiText* text = label.get()) text->text = std::to_string(number);
}

bool diaryButtonActive() { return settingsStore().getInt(DiaryController::kDiaryButtonKey, 0) == 1; }

void showNotificationDot(bool shown) {
    if (GameplayScreen* hud = GameplayScreen::instance.get()) setActive(hud->diaryOrangeDot, shown);
}

} // namespace

void DiaryController::awake() { instance = this; }

void DiaryController::start() {
    diaryIndex = settingsStore().getInt(kDiaryIndexKey, 1);
    // Needs the stored index loaded just above; otherwise the count would start from the default
    // of 1.
    ActiveDiaryNotes();
    CheckFakeClickClue();
}

void DiaryController::OnControllerEnabled() {
    MiniGameInputController::OnControllerEnabled();
    if (diaryButtonActive()) setActive(fakeClickClue, false);
    showNotificationDot(false);
}

void DiaryController::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // Recounting on close also selects the newest spread, so the next opening starts there and not
    // where the player left off.
    ActiveDiaryNotes();
}

void DiaryController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* object = hit.gameObject();
    DiaryPageClick* area = object ? object->getComponent<DiaryPageClick>() : nullptr;
    if (area) TurnPage(area->left);
}

void DiaryController::TurnPage(bool left) {
    // `pagesUnlocked` is a count and `currentPage` starts at zero: with 3 unlocked, the last
    // reachable spread is 2.
    if (left && currentPage > 0) SetPage(currentPage - 1);
    else if (!left && currentPage < pagesUnlocked - 1) SetPage(currentPage + 1);
}

// Clamps to the existing spreads, not to the unlocked ones; that limit is kept by TurnPage and
// ActiveDiaryNotes. Exactly one spread is left active. Index 2 gives the labels 5 and 6, and an
// empty list shows 1 and 2.
void DiaryController::SetPage(int index) {
    if (allPages.empty()) {
        currentPage = 0;
    } else {
        currentPage = std::clamp(index, 0, static_cast<int>(allPages.size()) - 1);
        for (size_t i = 0; i < allPages.size(); ++i) setActive(allPages[i], static_cast<int>(i) == currentPage);
    }
    setLabel(pagesTextLeft, currentPage * 2 + 1);
    setLabel(pagesTextRight, currentPage * 2 + 2);
}

bool DiaryController::RaiseStoredIndex(int index) {
    engine::SettingsStore& store = settingsStore();
    // An equal index also counts as no rise, so finishing the same chapter again writes nothing.
    if (store.getInt(kDiaryIndexKey, 1) >= index) return false;
    store.setInt(kDiaryIndexKey, index);
    store.save();
    return true;
}

void DiaryController::SetDiaryIndex(int index) {
    // The live copy moves only together with the store, so a lower index cannot lock spreads
    // again.
    if (RaiseStoredIndex(index)) diaryIndex = index;
}

void DiaryController::ActivateDiaryWithIndex(int index) {
    SetDiaryIndex(index + 1);
    ActiveDiaryNotes();
}

void DiaryController::ActivateNextNote() {
    SetDiaryIndex(diaryIndex + 1);
    ActiveDiaryNotes();
}

void DiaryController::ActivateNextNoteWithDelay(float delay) { invoke("ActivateNextNote", delay); }

void DiaryController::CheckFakeClickClue() { setActive(fakeClickClue, !diaryButtonActive()); }

void DiaryController::DiaryClosed() {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction("DiaryClosed", CompletionType::Normal);
}

void DiaryController::ActiveDiaryNotes() {
    // With the default `newPage` and an index of 3, the values 1 and 2 lie below it, which gives 1
    // + 2 = 3 spreads and opens spread 2. The added 1 keeps the first spread unlocked at any
    // index.
    pagesUnlocked = 1 + static_cast<int>(std::count_if(newPage.begin(), newPage.end(), [this](int v) { return v < diaryIndex; }));
    SetPage(pagesUnlocked - 1);
}

void DiaryController::LevelFinished() {
    LevelOrder* order = LevelOrder::instance.get();
    // The started index counts from zero while `comicLevels` holds level numbers, hence the + 1.
    RecordFinishedLevel((order ? order->startedLevelIndex : 0) + 1, comicLevels);
}

void DiaryController::RecordFinishedLevel(int number, const std::vector<int>& chapterLevels) {
    GameServicesController* services = GameServicesController::instance.get();
    // Must stay above the chapter check, because level 1 is not in the default chapter list and
    // would return there first.
    if (number == 1 && services) services->TutorialCompleted();
    if (std::find(chapterLevels.begin(), chapterLevels.end(), number) == chapterLevels.end()) return;
    // Level 10 gives chapter 2, which raises the progress to 3.
    const int chapter = number / 5;
    if (services) services->ChapterDone(chapter);
    if (DiaryController* live = instance.get()) live->ActivateDiaryWithIndex(chapter);
    else RaiseStoredIndex(chapter + 1); // read when the diary first opens
    showNotificationDot(true);
}

} // namespace game

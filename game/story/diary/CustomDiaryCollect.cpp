/*
 * Collecting the diary is a one-way path: MoveDiaryToUI checks the guards, lifts the sprites above
 * the scene and starts Fly, which animates over many frames and then hands over to the game
 * screen's diary button. The `collected` flag and the stored button setting both close that path.
 * AutoCompleteTutorialTask is a separate entry that settles the related level tasks without any
 * flight.
 */
#include "game/story/diary/CustomDiaryCollect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/EngineAccess.h"
#include "game/story/StoryStatics.h"
#include "game/level/LevelStatics.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/story/diary/DiaryController.h"
#include "game/ui/GameplayScreen.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kUiSortingLift = 110;

void raise(const char* reaction, CompletionType type = CompletionType::Normal) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(reaction, type);
}

// A missing key reads as 0, so a fresh save counts as having no button yet.
bool diaryButtonActive() { return settingsStore().getInt(DiaryController::kDiaryButtonKey, 0) == 1; }

engine::Vec3 uniform(float s) { return {s, s, s}; }

} // namespace

void CustomDiaryCollect::MoveDiaryToUI() {
    if (collected || diaryButtonActive()) return;
    // Fly changes the scale from its first frame, so the resting scale is saved before it starts;
    // the final scale is computed from it.
    originalScale = gameObject()->transform().localScale();
    raise("DiaryMoving");
    for (engine::SpriteRenderer* sprite : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingOrder += kUiSortingLift;
        sprite->sortingLayerName = "UI";
    }
    startRoutine(Fly(), "Fly");
    // From here a second click returns at the guard, so two flights cannot run on the same
    // transform.
    collected = true;
    raise("BlockDiaryMove", CompletionType::Simulation);
}

engine::Routine CustomDiaryCollect::Fly() {
    const engine::Vec3 start = gameObject()->transform().localScale();
    // `t` counts seconds and stops near 0.5, so the scale ends at about 1 + 0.35 * 0.5 = 1.175
    // times the start. The flight therefore reads the reached scale back instead of assuming the
    // full factor.
    for (float t = 0; t <= kGrowSeconds; t += engine::Time::deltaTime()) {
        gameObject()->transform().setLocalScale(start + (start * kGrowFactor - start) * t);
        co_await engine::NextFrame{};
    }
    const engine::Vec3 grown = gameObject()->transform().localScale();
    // Both positions still hold the values of an earlier flight here, or zero before the first.
    // Each 40 units between them take 1 off the speed: 60 units turn 2.5 into 1, a flight of about
    // one second.
    const float speed = std::max(kMinSpeed, moveSpeed - engine::Vec3::distance(startPosition, targetPosition) / 40);
    startPosition = gameObject()->transform().position();
    for (float t = 0; t <= 1; t += speed * engine::Time::deltaTime()) {
        // Read again each frame, so the flight follows a bar that moves; without a bar the last
        // target stays in use.
        if (AssetBar* bar = AssetBar::instance.get()) targetPosition = bar->GetTopAssetbarPos() + engine::Vec3{0, kAboveBar, 0};
        gameObject()->transform().setPosition(startPosition + (targetPosition - startPosition) * t);
        gameObject()->transform().setLocalScale(grown + (uniform(kFlightScale) - grown) * t);
        co_await engine::NextFrame{};
    }
    // The loop ends once `t` passes 1, with the last drawn step usually short of the target, so
    // the end position is set outright.
    gameObject()->transform().setPosition(targetPosition);
    gameObject()->transform().setLocalScale(originalScale * toAssetBarScale);
    gameObject()->setActive(false);
    if (GameplayScreen* hud = GameplayScreen::instance.get()) hud->DiaryBtnActive(true);
    raise("DiaryCollected");
}

void CustomDiaryCollect::AutoCompleteTutorialTask() {
    SingleLevelController* rules = SingleLevelController::instance.get();
    if (diaryButtonActive() || StoryConstants::noComic) {
        gameObject()->setActive(false);
        raise("PapirAfterTutorialActivate");
        if (rules)
            for (const char* task : {"DiaryClick", "SifraCollect", "HintHandFakeClick"}) rules->FinishTaskWithName(task);
    } else {
        raise("PapirActivate");
        if (rules) rules->FinishTaskWithName("PapirAfterTutorialClick");
    }
    // Runs after either branch, so the task list is refreshed once, when the finished tasks are
    // already recorded.
    if (rules) rules->RefreshTaskCollection();
}

} // namespace game

/*
 * Passes reaction ids on to listeners and, during the tutorial, times the next hint refresh.
 * FindInInteractables sets up the listeners of the reaction objects; InvokeReaction then first
 * updates the hint timer and afterwards raises `hint` with the id. The timer is a single pending
 * ScheduleHint call, with `nextHintTime` recording the moment it is measured against. Blocking the
 * hint hand is a separate routine.
 */
#include "game/level/reactions/ReactionController.h"

#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "game/EngineAccess.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/story/StoryController.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {
constexpr const char* kTag = "ReactionController";
constexpr const char* kScheduleHint = "ScheduleHint";

void registerBelow(engine::GameObject* root) {
    for (ReactionObject* object : root->getComponentsInChildren<ReactionObject>(true)) {
        try {
            object->InitializeListeners();
        } catch (const std::exception& e) {
            engine::Log::error(kTag, "reaction object " + object->gameObject()->name() +
                                         " could not be registered: " + e.what());
        }
    }
}
} // namespace

void ReactionController::awake() { instance = this; }

void ReactionController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ReactionController::InvokeReaction(const std::string& reactionId, CompletionType type) {
    engine::Log::info("", "INVOKE_REACTION_TAG | " + reactionId + " comp = " + engine::enumName(type));
    // BeforeHint and Simulation leave the timer alone. An empty id still gets this far, which
    // refreshes Constants::tutorialActive, but it is not raised.
    if (type == CompletionType::Normal || type == CompletionType::Undone) CalculateAndInvokeTaskChanged(reactionId);
    if (reactionId.empty()) return;
    hint.raise(reactionId, type);
}

void ReactionController::FindInInteractables() {
    if (LevelManager* manager = LevelManager::instance.get()) {
        for (const auto& holder : manager->holders) {
            if (!holder) {
                engine::Log::error(kTag, "a content holder is missing; its reaction objects are not registered");
                continue;
            }
            registerBelow(holder->gameObject());
        }
    }
    // These objects are registered too, but LevelReactionObjects leaves them out, so their delays
    // do not hold back a hint.
    if (engine::GameObject* defaults = defaultReactionsHolder.get()) registerBelow(defaults);
}

std::vector<ReactionObject*> ReactionController::LevelReactionObjects() const {
    std::vector<ReactionObject*> out;
    if (LevelManager* manager = LevelManager::instance.get())
        for (const auto& holder : manager->holders)
            if (holder) {
                auto part = holder->gameObject()->getComponentsInChildren<ReactionObject>(true);
                out.insert(out.end(), part.begin(), part.end());
            }
    return out;
}

// More than a query: each path also stores its answer in Constants::tutorialActive, which
// ResetHintTimer reads.
bool ReactionController::CheckForHint() {
    StoryController* story = StoryController::instance.get();
    // With stories enabled, a missing story controller counts the same as a tutorial story not yet
    // read.
    if (Constants::storyEnabled && !(story && story->tutorialStoryRead)) {
        Constants::tutorialActive = false;
        return false;
    }
    const auto& level = SingleLevelController::staticLevel;
    const bool active = level && level->levelName == "Room A1" && settingsStore().getInt("isDiaryButtonActive", 0) != 1;
    Constants::tutorialActive = active;
    return active;
}

void ReactionController::CalculateAndInvokeTaskChanged(const std::string& reactionId) {
    if (!CheckForHint()) return;
    // These ids do not move the timer, though InvokeReaction still raises the ones that are not
    // empty.
    if (reactionId.empty() || reactionId == "Level Loaded" || reactionId == "GamePlayEnabled" ||
        reactionId == "DosijeClosed" || reactionId == "PapirActivate")
        return;
    if (UIManager* ui = UIManager::instance.get(); ui && ui->IsComicShowing()) return;
    float time = 0;
    // The slowest reaction to this id sets the wait, with a floor of one second.
    for (ReactionObject* object : LevelReactionObjects()) time = std::max(time, object->CalculateDelay(reactionId));
    if (time < 1) time = 1;
    const double now = engine::Time::realtimeSinceStartup();
    // The timer only moves later. A 3 s delay at time 10 sets 13; a 1 s delay at 11 would end at
    // 12 and changes nothing; a 4 s delay at 12 moves it to 16, and the old call is cancelled so
    // that just one stays pending.
    if (now + time > nextHintTime) {
        nextHintTime = now + time;
        cancelInvoke(kScheduleHint);
        invoke(kScheduleHint, time);
    }
}

void ReactionController::ScheduleHint() {
    if (HintManager* hints = HintManager::instance.get()) hints->TasksChanged(true);
}

void ReactionController::ResetHintTimer() {
    if (!Constants::tutorialActive) return;
    // Unlike the path above, this overwrites the time even when that brings it forward.
    nextHintTime = engine::Time::realtimeSinceStartup() + 1;
    cancelInvoke(kScheduleHint);
    invoke(kScheduleHint, 2.0f);
}

void ReactionController::StartBlockHintHandFor(float seconds) {
    // The earlier routine must stop first, or its end would lift the new block. With 5 s blocks
    // begun at 0 and 3, the hand would be freed at 5 and not at 8.
    stopRoutine(blockHintHand_);
    blockHintHand_ = startRoutine(BlockHintHand(seconds));
}

engine::Routine ReactionController::BlockHintHand(float seconds) {
    if (HintHandController* hand = HintHandController::instance.get()) hand->disableHintCompletely = true;
    co_await engine::WaitSeconds{seconds};
    // The controller is fetched again because it may have gone or been replaced during the wait.
    if (HintHandController* hand = HintHandController::instance.get()) {
        hand->disableHintCompletely = false;
        hand->AllowHint();
    }
    blockHintHand_ = {};
}

} // namespace game

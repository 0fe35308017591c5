#include "game/level/reactions/ReactionObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/EngineAccess.h"
#include "game/hints/HintHandController.h"
#include "game/level/Constants.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/level/rules/SingleLevelController.h"

#include <algorithm>

namespace game {

namespace {

std::string runningLevelName() {
    if (SingleLevelController* rules = SingleLevelController::instance.get(); rules && rules->level)
        return rules->level->levelName;
    return SingleLevelController::staticLevel ? SingleLevelController::staticLevel->levelName : std::string();
}

} // namespace

void ReactionObject::InitializeListeners() {
    if (hasListeners) return;
    ReactionController* bus = ReactionController::instance.get();
    if (!bus) return;
    hasListeners = true;
    bus->hint.add(this, &ReactionObject::PlayHint);
}

void ReactionObject::RemoveListeners() {
    if (!hasListeners) return;
    hasListeners = false;
    if (ReactionController* bus = ReactionController::instance.get()) bus->hint.remove(this, &ReactionObject::PlayHint);
}

bool ReactionObject::Matches(const ReactionEvent& entry, const std::string& id, CompletionType type) const {
    if (entry.reactionId != id || entry.completionType != type) return false;
    return !entry.isLevelDependant || entry.levelName == runningLevelName();
}

void ReactionObject::PlayHint(std::string reactionId, CompletionType type) {
    const std::vector<ReactionEvent> entries = reactionEvents; // responses may change the list
    for (const ReactionEvent& entry : entries) {
        if (!Matches(entry, reactionId, type)) continue;
        const int kind = static_cast<int>(entry.reactionType);
        if (entry.reactionType == ReactionType::CustomAction || kind < 0 || kind > 18) {
            engine::Log::error("ReactionObject", "This hint type doesn't exist");
            continue;
        }
        ReactionController* bus = ReactionController::instance.get();
        if (!bus) return;
        bus->startRoutine(Respond(this, gameObject()->name(), entry));
    }
}

engine::Routine ReactionObject::Respond(engine::Handle<ReactionObject>, std::string objectName, ReactionEvent entry) {
    if (entry.delay > 0) co_await engine::WaitSeconds{entry.delay};
    ReactionLog::Add({engine::Time::time(), objectName, entry.reactionId, entry.completionType, entry.reactionType});
    if (entry.reactionType == ReactionType::FinishLevel)
        if (ReactionController* bus = ReactionController::instance.get())
            bus->InvokeReaction("Finish level", CompletionType::Normal);
}

float ReactionObject::CalculateDelay(const std::string& reactionId) const {
    if (!HasReactionWithID(reactionId)) return 0.2f;
    float longest = 0;
    for (const ReactionEvent& entry : reactionEvents) {
        if (entry.reactionId != reactionId) continue;
        float time = entry.delay;
        switch (entry.reactionType) {
        case ReactionType::Animation: time += 1.0f; break;
        // Tween animations and skeletons join with their response kinds;
        // until then an entry counts its delay alone.
        default: break;
        }
        longest = std::max(longest, time);
    }
    return longest;
}

bool ReactionObject::HasReactionWithID(const std::string& id) const {
    return std::any_of(reactionEvents.begin(), reactionEvents.end(),
                       [&](const ReactionEvent& e) { return e.reactionId == id; });
}

void ReactionObject::ForceInvokeReaction(std::string name) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(name, CompletionType::Normal);
}

void ReactionObject::FinishTaskWithName(std::string name) {
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->FinishTaskWithName(name);
}

void ReactionObject::SetAllReactionsLevelDependent() {
    for (ReactionEvent& entry : reactionEvents) {
        entry.isLevelDependant = true;
        entry.levelName.clear();
    }
}

void ReactionObject::DisableAllReactionsIfTutorialComplete(bool checkNoComic) {
    if ((checkNoComic && Constants::noComic) || settingsStore().getInt("isDiaryButtonActive", 0) == 1) {
        SetAllReactionsLevelDependent();
    } else if (HintHandController* hand = HintHandController::instance.get()) {
        hand->AllowHint();
    }
}

void ReactionObject::AddReactionEvent() {
    ReactionEvent entry;
    entry.folded = true;
    reactionEvents.push_back(entry);
}

} // namespace game

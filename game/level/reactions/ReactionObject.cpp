#include "game/level/reactions/ReactionObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "game/EngineAccess.h"
#include "game/hints/HintHandController.h"
#include "game/level/Constants.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/level/reactions/ReactionResponses.h"
#include "game/level/rules/SingleLevelController.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "ReactionObject";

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
        if (entry.reactionType == ReactionType::CustomAction || !ReactionResponses::known(entry.reactionType)) {
            engine::Log::error(kTag, "This hint type doesn't exist");
            continue;
        }
        ReactionController* bus = ReactionController::instance.get();
        if (!bus) return;
        const bool prepared = PrepareResponse(entry);
        bus->startRoutine(Respond(this, gameObject()->name(), entry, prepared));
    }
}

bool ReactionObject::PrepareResponse(const ReactionEvent& entry) {
    auto prepare = ReactionResponses::of(entry.reactionType).prepare;
    return !prepare || prepare(*this, entry);
}

engine::Routine ReactionObject::Respond(engine::Handle<ReactionObject> owner, std::string objectName, ReactionEvent entry,
                                        bool prepared) {
    if (entry.delay > 0) co_await engine::WaitSeconds{entry.delay};
    ReactionLogEntry record;
    record.time = engine::Time::time();
    record.objectName = objectName;
    record.reactionId = entry.reactionId;
    record.completionType = entry.completionType;
    record.reactionType = entry.reactionType;
    const size_t line = ReactionLog::Add(std::move(record));
    std::string detail = "its target is missing";
    const ReactionOutcome outcome = prepared ? Act(owner.get(), objectName, entry, detail) : ReactionOutcome::Skipped;
    auto& log = ReactionLog::entries();
    if (line < log.size() && log[line].objectName == objectName) {
        log[line].outcome = outcome;
        if (outcome != ReactionOutcome::Acted || !detail.empty()) log[line].detail = std::move(detail);
    }
}

ReactionOutcome ReactionObject::Act(ReactionObject* owner, const std::string& objectName, const ReactionEvent& entry,
                                    std::string& detail) {
    detail.clear();
    auto act = ReactionResponses::of(entry.reactionType).act;
    if (!act) {
        detail = "no response for this kind";
        return ReactionOutcome::Recorded;
    }
    ReactionResponse response{owner, objectName, entry, detail};
    return act(response);
}

float ReactionObject::CalculateDelay(const std::string& reactionId) const {
    if (!HasReactionWithID(reactionId)) return 0.2f;
    float longest = 0;
    for (const ReactionEvent& entry : reactionEvents) {
        if (entry.reactionId != reactionId) continue;
        longest = std::max(longest, entry.delay + ReactionResponses::of(entry.reactionType).extraSeconds);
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

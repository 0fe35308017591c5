/*
 * Turns a raised reaction id into timed responses and records how each one ended. The bus calls
 * PlayHint, which picks the matching entries, runs the kind's preparing step at once and starts
 * one Respond routine per entry on the bus. Respond waits out the delay, opens a log line, lets
 * Act call the kind's handler and then fills in the outcome. The response works on its own copy of
 * the entry, and reaches the stored one only through ReactionResponse::stored, which checks that
 * it is still in place. CalculateDelay reads the same entries to tell how long the responses to an
 * id last.
 */
#include "game/level/reactions/ReactionObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "game/EngineAccess.h"
#include "game/hints/HintHandController.h"
#include "game/Constants.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/level/reactions/ReactionResponses.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/story/StorySystemController.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

constexpr const char* kTag = "ReactionObject";

// The level held by the rules controller wins over staticLevel; with neither, the name is empty,
// and then only level-dependent entries with an empty levelName match.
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
    // Set only once a bus was found, so a call made before the bus exists can be repeated later.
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
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!Matches(entries[i], reactionId, type)) continue;
        // CustomAction lies inside the handler table but has no act, so the range check in known()
        // would let it through; it has to be refused by name.
        if (entries[i].reactionType == ReactionType::CustomAction || !ReactionResponses::known(entries[i].reactionType)) {
            engine::Log::error(kTag, "This hint type doesn't exist");
            continue;
        }
        ReactionController* bus = ReactionController::instance.get();
        if (!bus) return;
        const ReactionKindHandler& kind = ReactionResponses::of(entries[i].reactionType);
        // The preparing step works on the stored entry, when it is still where it was.
        ReactionEvent entry = entries[i];
        // An earlier response may have shortened or reordered the list. If the slot is gone or
        // holds another id, the preparing step gets the local copy, and what it writes stays with
        // this one response.
        ReactionEvent& target = i < reactionEvents.size() && reactionEvents[i].reactionId == entry.reactionId
                                    ? reactionEvents[i] : entry;
        const bool prepared = !kind.prepare || kind.prepare(*this, target);
        // Takes over what the preparing step wrote, so the routine starts with those values; later
        // edits to the list don't reach it.
        entry = target;
        // Started even when preparing failed, so that the log still gets its Skipped line after
        // the delay. The object name is passed along because the owner may be destroyed during the
        // wait.
        const engine::RoutineHandle response = bus->startRoutine(Respond(this, gameObject()->name(), entry, i, prepared));
        if (prepared && kind.started) kind.started(*this, entry, response);
    }
}

engine::Routine ReactionObject::Respond(engine::Handle<ReactionObject> owner, std::string objectName, ReactionEvent entry,
                                        size_t index, bool prepared) {
    if (entry.delay > 0) co_await engine::WaitSeconds{entry.delay};
    ReactionLogEntry record;
    record.time = engine::Time::time();
    record.objectName = objectName;
    record.reactionId = entry.reactionId;
    record.completionType = entry.completionType;
    record.reactionType = entry.reactionType;
    const size_t line = ReactionLog::Add(std::move(record));
    // Survives only when prepared is false, since Act clears the text before it calls a handler.
    std::string detail = "its target is missing";
    // The handle is resolved after the wait, so owner is null here if the reaction object was
    // destroyed meanwhile; handlers must test it.
    ReactionResponse response{owner.get(), objectName, entry, detail, index, {}};
    const ReactionOutcome outcome = prepared ? Act(response) : ReactionOutcome::Skipped;
    auto& log = ReactionLog::entries();
    if (line < log.size() && log[line].objectName == objectName) {
        log[line].outcome = outcome;
        if (outcome != ReactionOutcome::Acted || !detail.empty()) log[line].detail = std::move(detail);
    }
    // Follow-up work runs after the outcome is logged, so the line doesn't wait for it.
    if (response.then.valid()) co_await std::move(response.then);
}

ReactionOutcome ReactionObject::Act(ReactionResponse& response) {
    response.detail.clear();
    auto act = ReactionResponses::of(response.entry.reactionType).act;
    if (!act) {
        response.detail = "no response for this kind";
        return ReactionOutcome::Recorded;
    }
    return act(response);
}

// Takes the longest delay plus playing time, not the sum: a Toggle after 0.5 s and an Animation
// after 0.2 s, which counts as 1 s long, give 1.2. Entries are chosen by id alone, without regard
// to completion type or level.
float ReactionObject::CalculateDelay(const std::string& reactionId) const {
    if (!HasReactionWithID(reactionId)) return 0.2f;
    float longest = 0;
    for (const ReactionEvent& entry : reactionEvents) {
        if (entry.reactionId != reactionId) continue;
        auto playingTime = ReactionResponses::of(entry.reactionType).playingTime;
        const std::optional<float> extra = playingTime ? playingTime(*this, entry) : std::optional<float>(0.0f);
        // A handler that returns no value drops the entry together with its delay; a kind without
        // a playingTime function still counts its delay.
        if (extra) longest = std::max(longest, entry.delay + *extra);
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

void ReactionObject::PlayStory() {
    if (!Constants::storyEnabled) return;
    if (StorySystemController* story = StorySystemController::instance.get()) story->LevelLoadedShowStory();
}

// With the name cleared, the present entries match only while runningLevelName is empty, so they
// stay silent in any level that has a name. Entries added afterwards are not affected.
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

// The new entry has an empty id, which the bus doesn't pass on, so it answers nothing until an id
// is filled in.
void ReactionObject::AddReactionEvent() {
    ReactionEvent entry;
    entry.folded = true;
    reactionEvents.push_back(entry);
}

} // namespace game

namespace game {

void ReactionObject::StopOwnRoutines() { stopAllRoutines(); }

// Null when the owner is gone, the index is past the end, or the slot now has another id or kind.
// The pointer is good only until reactionEvents is next changed, so use it at once.
ReactionEvent* ReactionResponse::stored() const {
    if (!owner || index >= owner->reactionEvents.size()) return nullptr;
    ReactionEvent& e = owner->reactionEvents[index];
    return e.reactionId == entry.reactionId && e.reactionType == entry.reactionType ? &e : nullptr;
}

} // namespace game

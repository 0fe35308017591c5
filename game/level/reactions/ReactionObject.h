#pragma once
// Answers reactions: for each raised id, every entry whose id, completion
// type and (when level-dependent) level match starts its response, a routine
// on the reaction bus's object that waits the entry's delay (scaled time) and
// then acts once. An inactive or deactivated reaction object still answers;
// destroying the bus object stops the pending responses. Every response is
// written to the ReactionLog with its outcome.
//
// What each kind does is in ReactionResponses (one handler per kind); the
// skeletal plays this object started are kept in recordedSpinePlays, so
// that an overriding play can stop the earlier ones.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/level/reactions/ReactionEvent.h"
#include "game/level/reactions/ReactionLog.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

struct ReactionResponse;

class ReactionObject : public engine::Behaviour {
public:
    using ReactionEvent = game::ReactionEvent;
    using ReactionType = game::ReactionType;
    using CompletionType = game::CompletionType;

    std::string spineAnimationName;
    bool hasListeners = false;
    int lastSoundPlayed = 0;
    std::vector<engine::RoutineHandle> recordedSpinePlays; // routines of the bus
    std::vector<ReactionEvent> reactionEvents;

    void onDestroy() override { RemoveListeners(); }

    // Subscribes to the bus once; later calls do nothing.
    void InitializeListeners();
    void RemoveListeners();
    void PlayHint(std::string reactionId, CompletionType type);
    // Seconds this object's responses to the id take (0.2 when it has none).
    float CalculateDelay(const std::string& reactionId) const;
    bool HasReactionWithID(const std::string& id) const;

    void ForceInvokeReaction(std::string name);
    void FinishTaskWithName(std::string name);
    // The level's opening story again, while the story is on.
    void PlayStory();
    void SetAllReactionsLevelDependent();
    void DisableAllReactionsIfTutorialComplete(bool checkNoComic);
    void AddReactionEvent();
    // Stops the routines running on this component (responses run on the bus).
    void StopOwnRoutines();

private:
    bool Matches(const ReactionEvent& entry, const std::string& id, CompletionType type) const;
    static engine::Routine Respond(engine::Handle<ReactionObject> owner, std::string objectName, ReactionEvent entry,
                                   size_t index, bool prepared);
    static ReactionOutcome Act(ReactionResponse& response);
};

} // namespace game

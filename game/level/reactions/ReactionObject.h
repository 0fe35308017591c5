#pragma once
// Answers reactions: for each raised id, every entry whose id, completion
// type and (when level-dependent) level match starts its response, a routine
// on the reaction bus's object that waits the entry's delay (scaled time) and
// then acts once. An inactive or deactivated reaction object still answers;
// destroying the bus object stops the pending responses. Every response is
// written to the ReactionLog with its outcome.
//
// Kinds that act: Toggle, Event, SendMessage, BlockClick, Comic (the tutorial
// dialog), Vibrate, FinishLevel, PlayHint, BlockHintHand, and the input block
// that CloseZoomZone sets at dispatch (ReactionResponses has one handler per
// kind). The others are only written to the log; missing targets are logged at dispatch
// (Animation, SpineAnimation) or after the delay (CustomAnimation).

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/level/reactions/ReactionEvent.h"
#include "game/level/reactions/ReactionLog.h"

#include <string>
#include <vector>

namespace game {

class ReactionObject : public engine::Behaviour {
public:
    using ReactionEvent = game::ReactionEvent;
    using ReactionType = game::ReactionType;
    using CompletionType = game::CompletionType;

    std::string spineAnimationName;
    bool hasListeners = false;
    int lastSoundPlayed = 0;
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
    void SetAllReactionsLevelDependent();
    void DisableAllReactionsIfTutorialComplete(bool checkNoComic);
    void AddReactionEvent();

private:
    bool Matches(const ReactionEvent& entry, const std::string& id, CompletionType type) const;
    // The parts of a response that happen at dispatch; false when its target
    // is missing and it is only to be written to the log.
    bool PrepareResponse(const ReactionEvent& entry);
    static engine::Routine Respond(engine::Handle<ReactionObject> owner, std::string objectName, ReactionEvent entry,
                                   bool prepared);
    static ReactionOutcome Act(ReactionObject* owner, const std::string& objectName, const ReactionEvent& entry,
                               std::string& detail);
};

} // namespace game

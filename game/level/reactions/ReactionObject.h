#pragma once
// Answers reactions: for each raised id, every entry whose id, completion
// type and (when level-dependent) level match starts its response after its
// own delay. Responses run on the reaction bus's object, so an inactive or
// deactivated reaction object still answers. Responses are written to the
// ReactionLog; FinishLevel raises "Finish level" on the bus.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/level/reactions/ReactionEvent.h"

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
    static engine::Routine Respond(engine::Handle<ReactionObject> owner, std::string objectName, ReactionEvent entry);
};

} // namespace game

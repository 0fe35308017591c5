#pragma once
// A room's level step events: when a reaction of the room matches an entry
// (completion Normal, or "scene_switched" of any kind), the hub sends
// "level_details" with "details_<room letter>_<room digit>_<step>", once per
// entry and room load. The first entry with a reaction id wins.

#include "game/level/reactions/CompletionType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace game {

class LevelEvents : public engine::Behaviour {
public:
    struct SingleLevelEvent {
        std::string reactionId;
        std::string stepName;
        bool logToFirebase = true;
        bool eventLogged = false;
        bool Foldout = false;
    };

    std::vector<SingleLevelEvent> levelEvents;
    int nextLogIndex = -1;
    bool doubleSceneLevels = false;

    void start() override;
    void onDestroy() override;

    void ReactionListener(const std::string& reactionId, CompletionType completionType);
    void LogToFirebase(const std::string& eventName);
    // Authoring: one entry per word, reaction ids to be filled in.
    void AddEventsFromSpaceSeparatedString(const std::string& text);

private:
    engine::EventConnection connection_;
};

} // namespace game

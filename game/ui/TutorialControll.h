#pragma once
// An authoring aid of the first room: when it starts, each entry's group
// becomes a new reaction entry (id, kind, completion, delay in whole
// seconds, comic index; every other field its default) appended to the
// reaction object on the same scene object.

#include "engine/core/Behaviour.h"
#include "game/level/reactions/CompletionType.h"
#include "game/level/reactions/ReactionEvent.h"

#include <string>
#include <vector>

namespace game {

class TutorialControll : public engine::Behaviour {
public:
    struct TutorialGroup {
        std::string ReactionID;
        ReactionType reactionType = ReactionType::Toggle;
        CompletionType completionType = CompletionType::Normal;
        int delay = 0; // whole seconds
        int comicIndex = 0;
    };
    struct Entry {
        std::string name; // a label for authors
        TutorialGroup tutorialGroup;
    };
    std::vector<Entry> allReactions;

    void start() override;
};

} // namespace game

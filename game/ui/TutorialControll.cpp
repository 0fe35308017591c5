/*
 * Converts the authored entries into reaction events at start, in their order, and hands them to
 * the ReactionObject beside it. Events already there are kept, as the new ones go to the end.
 */
#include "game/ui/TutorialControll.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/level/reactions/ReactionObject.h"

namespace game {

void TutorialControll::start() {
    auto* reactions = gameObject()->getComponent<ReactionObject>();
    if (!reactions) {
        // An empty list needs no reaction object, so the warning is kept for entries that have
        // nowhere to go.
        if (!allReactions.empty()) engine::Log::warning("TutorialControll", gameObject()->name() + " has no reaction object");
        return;
    }
    for (const Entry& entry : allReactions) {
        ReactionEvent reaction;
        reaction.reactionId = entry.tutorialGroup.ReactionID;
        reaction.reactionType = entry.tutorialGroup.reactionType;
        reaction.completionType = entry.tutorialGroup.completionType;
        reaction.delay = static_cast<float>(entry.tutorialGroup.delay);
        reaction.comicIndex = entry.tutorialGroup.comicIndex;
        reactions->reactionEvents.push_back(std::move(reaction));
    }
}

} // namespace game

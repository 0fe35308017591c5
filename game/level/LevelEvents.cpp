/*
 * Listens to the reaction bus and reports the room's steps to the analytics hub. start() connects
 * a listener that leads to ReactionListener, which finds the matching entry, builds the event text
 * from the level name and marks the entry as logged. The connection is kept so that onDestroy()
 * can remove it.
 */
#include "game/level/LevelEvents.h"

#include "game/analytics/EventLoggingController.h"
#include "game/level/LevelManager.h"
#include "game/level/reactions/ReactionController.h"

namespace game {

void LevelEvents::start() {
    ReactionController* reactions = ReactionController::instance.get();
    if (!reactions) return;
    // The listener holds a handle rather than a bare pointer, so a call that comes after this
    // component is gone does nothing.
    engine::Handle<LevelEvents> self(this);
    connection_ = reactions->hint.add([self](std::string id, CompletionType type) {
        if (self) self->ReactionListener(id, type);
    });
}

void LevelEvents::onDestroy() {
    if (ReactionController* reactions = ReactionController::instance.get()) reactions->hint.remove(connection_);
}

void LevelEvents::ReactionListener(const std::string& reactionId, CompletionType completionType) {
    if (completionType != CompletionType::Normal && reactionId != "scene_switched") return;
    nextLogIndex = -1;
    for (size_t i = 0; i < levelEvents.size(); ++i)
        if (levelEvents[i].reactionId == reactionId) {
            nextLogIndex = static_cast<int>(i);
            break;
        }
    if (nextLogIndex < 0) return;
    SingleLevelEvent& entry = levelEvents[static_cast<size_t>(nextLogIndex)];
    // The search stops at the first match, so a later entry with the same reaction id is not
    // reached even once this one is logged.
    if (entry.eventLogged) return;
    const LevelManager* manager = LevelManager::instance.get();
    const std::string name = manager && manager->singleLevel && manager->singleLevel->levelName.size() > 6
                                 ? manager->singleLevel->levelName.substr(5)
                                 : std::string("??");
    if (EventLoggingController* hub = EventLoggingController::instance.get())
        hub->LogujFirebaseParam("details_" + name.substr(0, 1) + "_" + name.substr(1, 1) + "_" + entry.stepName);
    entry.eventLogged = true;
}

void LevelEvents::LogToFirebase(const std::string& eventName) {
    if (EventLoggingController* hub = EventLoggingController::instance.get()) hub->LogujFirebase(eventName);
}

void LevelEvents::AddEventsFromSpaceSeparatedString(const std::string& text) {
    size_t start = 0;
    // Only a space separates entries; other white space is trimmed from the ends of a piece.
    // Repeated spaces give empty pieces, which are dropped, so "door  key" adds two entries.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        const size_t first = piece.find_first_not_of(" \t\r\n");
        if (first != std::string::npos) {
            piece = piece.substr(first, piece.find_last_not_of(" \t\r\n") - first + 1);
            levelEvents.push_back({"", piece, true, false, true});
        }
        start = end + 1;
    }
}

} // namespace game

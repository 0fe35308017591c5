/*
 * Each answer acts on the story controller, the analytics or both: skipping everything does both,
 * skipping one level changes only the story, and declining only logs.
 */
#include "game/ui/SkipStory_1_Dialog.h"

#include "game/analytics/EventLoggingController.h"
#include "game/story/StorySystemController.h"

namespace game {

namespace {
// Does nothing without the logging controller, so the answer itself still takes effect.
void logSkip(const char* step) {
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogujStorySkipLevels(step);
}
} // namespace

void SkipStory_1_Dialog::SkipWholeStoryButtonClicked() {
    if (StorySystemController* story = StorySystemController::instance.get()) story->DisableWholeStory();
    logSkip("skip_whole_story_yes");
}

void SkipStory_1_Dialog::SkipStoryForThisLevelButtonClicked() {
    if (StorySystemController* story = StorySystemController::instance.get()) story->DisableStoryForCurrentLevel();
}

void SkipStory_1_Dialog::NoButtonClicked() { logSkip("skip_whole_story_no"); }

} // namespace game

/*
 * Listens to the system back button between enable and disable, and turns a back press into a
 * delayed close through UIManager. The level skip goes to the story controller first and is then
 * logged.
 */
#include "game/ui/SkipStory_2_Dialog.h"

#include "game/analytics/EventLoggingController.h"
#include "game/room/input/InputManager.h"
#include "game/story/StorySystemController.h"
#include "game/ui/UIManager.h"

namespace game {

void SkipStory_2_Dialog::onEnable() {
    if (InputManager* input = InputManager::instance.get())
        input->systemBackButton.add(this, &SkipStory_2_Dialog::BackButtonClicked);
}

// Must mirror onEnable, since a listener left behind would let a hidden dialog react to back
// presses.
void SkipStory_2_Dialog::onDisable() {
    if (InputManager* input = InputManager::instance.get())
        input->systemBackButton.remove(this, &SkipStory_2_Dialog::BackButtonClicked);
}

void SkipStory_2_Dialog::SkipStoryForThisLevelButtonClicked() {
    if (StorySystemController* story = StorySystemController::instance.get()) story->DisableStoryForCurrentLevel();
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogujStorySkipLevels("skip_this_level");
}

void SkipStory_2_Dialog::BackButtonClicked() { invoke("CloseDialog", 0.1f); }

void SkipStory_2_Dialog::CloseDialog() { UIManager::Close(DialogIDs::SkipStory_2); }

} // namespace game

#include "game/story/EnvelopeClickA1Helper.h"

#include "game/level/rules/SingleLevelController.h"
#include "game/story/StorySystemController.h"

namespace game {

void EnvelopeClickA1Helper::TestInvoke() {
    const StorySystemController* story = StorySystemController::instance.get();
    const bool collected = story && story->IsAssetAlreadyCollected(StoryAssetType::Room_Koverta_A1);
    // No story controller, or no envelope placed (a story table without the room): none will come.
    const bool waiting = story && story->IsEvidenceExistsOnLevel(Constants::Rooms::A1, true);
    if (Constants::storyEnabled && !collected && waiting) return;
    if (SingleLevelController* rules = SingleLevelController::instance.get()) {
        rules->FinishTaskWithName(kTaskName);
        rules->RefreshTaskCollection();
    }
}

} // namespace game

#include "game/story/EnvelopeClickA1Helper.h"

#include "game/level/rules/SingleLevelController.h"
#include "game/story/StorySystemController.h"

namespace game {

void EnvelopeClickA1Helper::TestInvoke() {
    const StorySystemController* story = StorySystemController::instance.get();
    const bool collected = story && story->IsAssetAlreadyCollected(StoryAssetType::Room_Koverta_A1);
    if (Constants::storyEnabled && !collected) return;
    if (SingleLevelController* rules = SingleLevelController::instance.get()) {
        rules->FinishTaskWithName(kTaskName);
        rules->RefreshTaskCollection();
    }
}

} // namespace game

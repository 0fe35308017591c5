#include "game/story/onboarding/OnboardingStart.h"

#include "engine/core/GameObject.h"
#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/level/Constants.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/story/script/StoryJson.h"
#include "game/ui/UIManager.h"

namespace game {

bool OnboardingStart::Begin(engine::GameObject* stepsOverlay) {
    if (!Constants::storyEnabled) {
        if (!stepsOverlay) return false;
        stepsOverlay->setActive(true);
        return true;
    }
    if (!Constants::storyDialogsEnabled || settingsStore().hasKey("storyDialogsDisabled")) return false;
    const StoryJson* json = StoryJson::instance.get();
    if (!json || !json->script.group(DodCatStoryDialog::kOnboardingGroup)) return false;
    DodCatStoryDialog::isTutorial = true;
    UIManager::Show(DialogIDs::TutorialDialog);
    return true;
}

} // namespace game

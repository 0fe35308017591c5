/*
 * Chooses between two ways to open a first room and reports whether one was started. Every check
 * comes before the first visible change, so a false result leaves the screen and the music
 * untouched for the caller.
 */
#include "game/story/onboarding/OnboardingStart.h"

#include "engine/core/GameObject.h"
#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/story/StoryStatics.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/story/script/StoryJson.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// The room's music plays under the onboarding, as under the HUD.
void startLevelMusic() {
    LevelManager* levels = LevelManager::instance.get();
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && levels) sounds->EnteredLevel(levels->singleLevel);
}

} // namespace

bool OnboardingStart::Begin(engine::GameObject* stepsOverlay) {
    if (!StoryConstants::storyEnabled) {
        if (!stepsOverlay) return false;
        stepsOverlay->setActive(true);
        startLevelMusic();
        return true;
    }
    // Only the presence of the key counts here, not its value.
    if (!StoryConstants::storyDialogsEnabled || settingsStore().hasKey("storyDialogsDisabled")) return false;
    const StoryJson* json = StoryJson::instance.get();
    // The lookup also gives null for a group that has no stories, so the dialog is not opened with
    // nothing to play.
    if (!json || !json->script.group(DodCatStoryDialog::kOnboardingGroup)) return false;
    // Set before the dialog is shown, so the flag is already in place when it opens.
    DodCatStoryDialog::isTutorial = true;
    UIManager::Show(DialogIDs::TutorialDialog);
    startLevelMusic();
    return true;
}

} // namespace game

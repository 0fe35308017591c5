/*
 * Keeps the evidence counter in step with the story switch and the collected record by comparing
 * both with the last shown values each frame. The show calls refresh the number before they start
 * their animation, so a popup does not open on an old count.
 */
#include "game/story/EnvelopeCollectedInfo.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "game/story/StorySystemController.h"

namespace game {

void EnvelopeCollectedInfo::awake() { instance = this; }

void EnvelopeCollectedInfo::update() {
    const int story = Constants::storyEnabled ? 1 : 0;
    // shownStory_ starts at -1, which matches neither 0 nor 1, so the first frame sets the canvas
    // group whatever the switch says.
    if (story != shownStory_) showCounter(story == 1);
    shownStory_ = story;
    const StoryCollectedAssetsSCData* collected = record();
    // shownCount_ also starts at -1, so a count of 0 still draws "0/16" once. RefreshInfo stores
    // the count, which stops the refresh from repeating.
    if ((collected ? collected->Count() : 0) != shownCount_) RefreshInfo();
}

void EnvelopeCollectedInfo::showCounter(bool show) {
    if (engine::CanvasGroup* group = gameObject()->getComponent<engine::CanvasGroup>()) {
        group->alpha = show ? 1.0f : 0.0f;
        group->interactable = show;
        group->blocksRaycasts = show;
    }
}

StoryCollectedAssetsSCData* EnvelopeCollectedInfo::record() const {
    if (evidenceCollected) return evidenceCollected.get();
    const StorySystemController* story = StorySystemController::instance.get();
    return story ? story->collectedStoryAssets_SC.get() : nullptr;
}

void EnvelopeCollectedInfo::RefreshInfo() {
    const StoryCollectedAssetsSCData* collected = record();
    const int count = collected ? collected->Count() : 0;
    shownCount_ = count;
    if (engine::Slider* slider = evidenceSlider.get()) slider->setValue(static_cast<float>(count));
    if (engine::UiText* text = evidenceCollectedNumber.get()) text->text = CounterText(count);
}

void EnvelopeCollectedInfo::play(const std::string& state) {
    // Stored before the animator is looked up, so it names the requested state even when nothing
    // can play it.
    lastPlayed = state;
    engine::Animator* animator = showAnimator.get();
    if (!animator) return;
    // The state may sit on a layer other than the first; the lowest layer that has it plays it
    // from the start.
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        if (animator->hasState(layer, state)) {
            animator->play(state, layer, 0);
            return;
        }
}

void EnvelopeCollectedInfo::PlayInfoAnimation() {
    if (!Constants::storyEnabled) return;
    RefreshInfo();
    play("ShowInfo");
}

void EnvelopeCollectedInfo::ShowInfoStay() {
    if (!Constants::storyEnabled) return;
    RefreshInfo();
    play("ShowInfoStay");
}

void EnvelopeCollectedInfo::HideInfo() {
    if (Constants::storyEnabled) play("HideInfo");
}

// EvidenceDialog::BackButton reads this flag and then closes without opening the main menu.
void EnvelopeCollectedInfo::OpenEvidenceFromGameplay() { Constants::evidenceDialogFromHeader = true; }

} // namespace game

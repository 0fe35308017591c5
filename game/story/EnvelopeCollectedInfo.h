#pragma once
// The HUD evidence counter: a popup with the number of collected evidence
// entries (all families) out of 16, played in ("ShowInfo"), held
// ("ShowInfoStay") or hidden ("HideInfo") while the story is on. Its number
// follows the collected record from the first frame on; with the story off
// the counter has nothing to show and hides (the canvas group on its object).

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/story/StoryCollectedAssetsSCData.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class Slider;
class UiText;
} // namespace engine

namespace game {

class EnvelopeCollectedInfo : public engine::Behaviour {
public:
    static inline engine::Handle<EnvelopeCollectedInfo>& instance = storyStatics.envelopeCollectedInfo;
    static constexpr int kTotal = 16;

    engine::Handle<engine::UiText> evidenceCollectedNumber;
    std::shared_ptr<StoryCollectedAssetsSCData> evidenceCollected; // the controller's record when unset
    engine::Handle<engine::Animator> showAnimator;
    engine::Handle<engine::Slider> evidenceSlider;
    std::string lastPlayed; // the state played last

    void awake() override;
    void update() override;
    void RefreshInfo();
    void PlayInfoAnimation();
    void ShowInfoStay();
    void HideInfo();
    void OpenEvidenceFromGameplay();
    static std::string CounterText(int collected) { return std::to_string(collected) + "/" + std::to_string(kTotal); }

private:
    StoryCollectedAssetsSCData* record() const;
    void play(const std::string& state);
    void showCounter(bool show);

    int shownCount_ = -1;
    int shownStory_ = -1; // 1 with the story on, 0 off, -1 before the first frame
};

} // namespace game

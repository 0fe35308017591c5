#pragma once
// How a first run's first room begins. With the story on and the story
// dialogues not switched off, the tutorial dialog opens in onboarding mode
// (when the script holds the onboarding group); with the story mode off the
// onboarding steps overlay shows instead (when there is one). Either ends by
// opening the HUD. False when neither applies: the caller opens the HUD.

namespace engine {
class GameObject;
}

namespace game {

class OnboardingStart {
public:
    static bool Begin(engine::GameObject* stepsOverlay);
};

} // namespace game

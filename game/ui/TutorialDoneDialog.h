#pragma once
// The tutorial-complete dialog after the first room. Shown, it shows the
// tutorial reward and grants it once per installation (the grant comes
// before the stored flag "tutorial_reward_granted", so a crash between them
// cannot lose it), holds the music back for 3.5 s, takes the back button as
// continue and signs in to the game services 4 s later. Continue and back
// move on to the next level. Hidden, it reports the tutorial achievement
// when the player is signed in and otherwise starts the sign-in.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/economy/RewardableItem.h"

namespace engine {
class UiText;
}

namespace game {

class TutorialDoneDialog : public engine::Behaviour {
public:
    static constexpr const char* kRewardGrantedKey = "tutorial_reward_granted";

    engine::Handle<engine::UiText> rewardLabel;
    RewardableItem tutorialRewardItem;

    void onEnable() override;
    void onDisable() override;

    void CloseDialog();
    void LogInToGameServices(); // delayed call by name
    void ReturnToIdle() {}      // the cat's idle loop, bound from its animation

private:
    bool shown_ = false;
    bool logInStarted_ = false;
};

} // namespace game

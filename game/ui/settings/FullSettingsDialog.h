#pragma once
// What the full settings screen and its twin in the book menu share: the
// sound, music, vibration and fullscreen switches with their indicator
// pairs, the difficulty labels, checks and choice panel, and the buttons to
// credits, reset progress, the intro, the review, the outside links and the
// cloud save. The dialog owns no switch: each is its owner's flag, flipped
// and stored through the owner, and the pairs are read again on every
// showing; while it shows, the fullscreen pair also follows every change of
// the window's mode (the screen controller's event). Handlers take no
// argument and are bound to buttons in data.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/startup/GameDetails.h"
#include "platform/device/ReviewFlow.h"

namespace engine {
class GameObject;
}

namespace game {

class FullSettingsDialog : public engine::Behaviour {
public:
    using Object = engine::Handle<engine::GameObject>;

    GameDetails gameDetails;
    Object soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff, fullscreenOn, fullscreenOff;
    Object easyDiff, normalDiff, easyDiffCheck, normalDiffCheck, diffPanel;

    // Reads the switches and listens to the window's mode until disabled.
    void onEnable() override;
    void onDisable() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void ToggleFullscreen();
    void FullscreenModeChanged(); // shows the window's mode in the pair
    void DifficultyButton();
    void DiffPanelClicked();
    void EasyClicked();
    void NormalClicked();
    void Credits();
    void ResetProgress();
    void ShowIntro();
    void CloseIntro() {} // the intro's skip calls it; nothing to do
    void RateGame();
    void PrivacyPolicy();
    void MoreGames();
    void SaveProgress();
    void LoadProgress();

protected:
    void RefreshSwitches();
    // Reads "EasyModeOn" (1 is easy, anything else normal) into the flag
    // and shows the labels and checks for it.
    void RefreshDifficulty();

private:
    void setDifficulty(bool easy);
    platform::ReviewFlow review_;
};

} // namespace game

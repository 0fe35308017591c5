#pragma once
// The small settings over the room (dialog id SettingsDialog), opened from
// the HUD: sound, music and fullscreen switches with their indicator pairs
// (an empty indicator is skipped), leaving the level, the full settings,
// quitting and the evidence board. While it shows, the HUD's own settings
// button (`settingsButton`) is hidden and the fullscreen pair follows every
// change of the window's mode (the screen controller's event).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class SettingsDialog : public engine::Behaviour {
public:
    using Object = engine::Handle<engine::GameObject>;
    static constexpr const char* kEvidenceEvent = "evidence_btn_cl";

    Object soundOn, soundOff, musicOn, musicOff, fullscreenOn, fullscreenOff;
    Object settingsButton;

    void onEnable() override;
    void onDisable() override;

    void ToggleSound();
    void ToggleSoundWithDelay(float delay); // ToggleSound as a delayed call
    void ToggleMusic();
    void ToggleFullscreen();
    void FullscreenModeChanged(); // shows the window's mode in the pair
    void HomeButtonClicked(); // leaves the unfinished level for the main menu
    void OpenMainSettings();
    void OpenQuitDialog();
    // Marks the evidence board as opened from the room and reports it; the
    // button's own dialog list opens the board.
    void OpenEvidenceFromGameplay();

private:
    void refresh();
};

} // namespace game

#pragma once
// The in-level HUD as the level runtime sees it: whether its help, settings,
// coin-balance and zoom-zone exit buttons accept presses, the tutorial flag,
// and its mini-game mode (entered when a mini-game shows, left when it hides).
// A mini-game shown before the HUD exists leaves its request in
// `isKeypadNext`/`skipOnEnable`, honoured when the HUD is next enabled.
// The HUD's own screens and buttons are not drawn here.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class GameplayScreen : public engine::Behaviour {
public:
    static inline engine::Handle<GameplayScreen>& instance = uiStatics.gameplayScreen;
    static inline bool& tutorialEnabled = uiStatics.tutorialEnabled;
    static inline bool& isKeypadNext = uiStatics.isKeypadNext;
    static inline bool& skipOnEnable = uiStatics.skipOnEnable;

    bool helpButtonInteractable = true;
    bool settingsButtonInteractable = true;
    bool coinBalanceButtonInteractable = true;
    bool exitZoomZoneButtonInteractable = true;
    bool miniGameMode = false;
    bool keypadMode = false; // the open mini-game's hint is the keypad hint

    void awake() override;
    void onEnable() override;
    void EnableTutorialBtn();
    void MiniGameOpen(bool keypad);
    void MiniGameClose(bool keepMode);
};

} // namespace game

#pragma once
// The in-level help dialog: hint, skip-level, mini-game hint and
// skip-mini-game buttons whose look follows the balances. helpButtons are
// addressed by role: 0 usable hint (with its companion 8), 1 disabled hint,
// 2 no hints left (with 9), 3 usable skip, 4 no skips left, 7 the skip's
// tutorial look, 5 and 6 skip mini-game with and without skips left.
// Sections 0 and 1 belong to the room, 2 and 3 to an open mini-game; after
// a mini-game skip the sections switch back to the room only when the
// dialog next closes. Opened over a close-up whose mini-game is the open
// one, it shows the mini-game's sections; the mini-game skip is offered only
// while the level still waits for the open mini-game, and when it does not
// the dialog opens on the room's sections. It hides its own object when it
// wakes.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class HelpDialog : public engine::Behaviour {
public:
    enum class ButtonState { Active = 0, Missing = 1, Disabled = 2 };

    static inline engine::Handle<HelpDialog>& instance = uiStatics.helpDialog;

    std::vector<engine::Handle<engine::GameObject>> helpButtons; // ten, by role
    std::vector<engine::Handle<engine::GameObject>> hintsBalance;
    std::vector<engine::Handle<engine::GameObject>> hintsFreeBalance;
    engine::Handle<engine::GameObject> helpButton; // the HUD's, hidden while shown
    std::vector<engine::Handle<engine::GameObject>> timedButtons;
    engine::Handle<engine::GameObject> textPos;
    std::vector<engine::Handle<engine::GameObject>> helpSections; // four
    engine::Handle<engine::GameObject> normalHintIco;
    engine::Handle<engine::GameObject> quenbyHintIco;
    bool skipMiniCalled = false;
    bool disableSkipMiniLater = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void MiniGameShown();
    void MiniGameClosed();
    void SkipMiniCalled() { skipMiniCalled = true; }
    void RefreshHelpDialog();
    // A state outside the three values throws std::out_of_range.
    void SetHintButton(ButtonState state);
    void SetSkipButton(ButtonState state);

    void ShowMinigameHint();
    void OpenEvidenceFromGameplay();
    void CloseButtonClicked();
    void RegularSkipButtonClicked();

private:
    void show(std::size_t index, bool on);
    void showSections(bool room);
    void refreshMiniGameSkip();
    void sectionsForOpenMiniGame();
    static bool miniGameSkippable();
    bool listening_ = false;
};

} // namespace game

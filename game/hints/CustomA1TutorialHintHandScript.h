#pragma once
// The first room's step that teaches the hint: a looping hand on the HUD's
// help button, then, once the help dialog is open, on its hint button.
// Pressing the hint button stops the hand, clicks this object from code (a
// ClickEventObject on it completes what the level ties to it) and ends the
// step. Closing the help dialog sends the hand back to the help button at
// the next start. Listens only while enabled.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/DialogIDs.h"

namespace game {

class CustomA1TutorialHintHandScript : public engine::Behaviour {
public:
    // The step while its object is enabled: the tutorial's own hints leave the hand to it.
    static inline engine::Handle<CustomA1TutorialHintHandScript>& running = hintStatics.tutorialHintStep;

    bool hintStarted = false;

    void onEnable() override;
    void onDisable() override;

    void StartTutorialHandHint();
    void HelpButtonCliked();
    void CheckHelpClosed(DialogIDs id);
    void HintClicked();

private:
    void listenToHintButton();

    engine::Handle<engine::Button> helpButton_;
    engine::Handle<engine::Button> hintButton_;
    engine::EventConnection helpClick_;
    engine::EventConnection hintClick_;
    engine::EventConnection closed_;
};

} // namespace game

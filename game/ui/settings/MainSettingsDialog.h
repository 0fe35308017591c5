#pragma once
// The full settings screen (dialog id MainSettings). Beyond the shared
// switches and buttons it has the story switch (its row shown only while
// the story feature is on for this player), the consent button (shown
// while a form is available and the remote switch asks for it) and the two
// buttons to the debug dialogs: those show only while the remote test-ads
// switch is on and this build or run allows cheats, so a release build
// never reaches them. Every showing reads the switches again; the first
// start asks the game services to initialise.

#include "game/ui/UiStatics.h"
#include "game/ui/settings/FullSettingsDialog.h"

namespace game {

class MainSettingsDialog : public FullSettingsDialog {
public:
    static constexpr const char* kStoryKey = "storyDisabledByUser";
    static constexpr const char* kStoryEvent = "story_btn_settings_cl";

    static inline engine::Handle<MainSettingsDialog>& instance = uiStatics.mainSettingsDialog;

    Object saveButton, loadButton; // shown as the data says
    Object storyOn, storyOff;      // on: the story is not switched off
    Object manageConsentButton;
    Object storyButton;
    Object cheatBtn, cheatNewSpecialOfferBtn;

    void start() override;
    void onEnable() override;

    // Preloads the special fonts, then the language list replaces this screen.
    void Language();
    void ManageConsentClick();
    // Flips the player's story switch: switched off it stores "sss" under
    // kStoryKey, switched back on it deletes the key. Takes effect at the
    // next level entry.
    void ToggleStory();
};

} // namespace game

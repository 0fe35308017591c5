#pragma once
// The full settings screen's twin inside the book menu: the shared switches
// and buttons (closing MainSettings as the full screen does) and a feedback
// link, without the story, consent, cheat, save and load rows. Its
// language button opens the list at once, without preloading fonts.

#include "game/ui/UiStatics.h"
#include "game/ui/settings/FullSettingsDialog.h"

namespace game {

class BookMainSettingsDialog : public FullSettingsDialog {
public:
    static inline engine::Handle<BookMainSettingsDialog>& instance = uiStatics.bookMainSettingsDialog;

    void start() override { instance = this; }
    void onEnable() override;

    void Language();
    void GiveFeedback() { gameDetails.GiveFeedback(); }
};

} // namespace game

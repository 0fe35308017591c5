#pragma once
// The consent form as the settings reach it: whether a form is there to
// show, and showing it again (status refreshed first) from the settings.

namespace game {

class GDPRController {
public:
    static bool isFormAvailable();
    static void ShowFormFromSettings();
};

} // namespace game

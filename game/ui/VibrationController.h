#pragma once
// The short haptic patterns, played by the platform's device haptics while
// vibrationOn is set.

#include "game/ui/UiStatics.h"

#include <string_view>

namespace game {

class VibrationController {
public:
    static inline bool& vibrationOn = uiStatics.vibrationOn;

    static void PopVibration() { Play("Pop"); }
    static void PeekVibration() { Play("Peek"); }
    static void NopeVibration() { Play("Nope"); }
    static void ClassicVibration() { Play("Classic"); }

private:
    static void Play(std::string_view pattern);
};

} // namespace game

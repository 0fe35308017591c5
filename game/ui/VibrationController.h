#pragma once
// The short haptic patterns. Each plays only while vibrationOn is set; the
// platform's haptics hook in through `player` (none: nothing is felt).

#include "game/ui/UiStatics.h"

#include <functional>
#include <string_view>

namespace game {

class VibrationController {
public:
    static inline bool& vibrationOn = uiStatics.vibrationOn;
    // Called with "Pop", "Peek", "Nope" or "Classic".
    static inline std::function<void(std::string_view)> player;

    static void PopVibration() { Play("Pop"); }
    static void PeekVibration() { Play("Peek"); }
    static void NopeVibration() { Play("Nope"); }
    static void ClassicVibration() { Play("Classic"); }

private:
    static void Play(std::string_view pattern) {
        if (vibrationOn && player) player(pattern);
    }
};

} // namespace game

#pragma once
// The short haptic patterns, played by the platform's device haptics while
// vibrationOn is set. `player` is no longer called.

#include <functional>
#include <string_view>

namespace game {

class VibrationController {
public:
    static inline bool vibrationOn = true;
    // No longer called: the device service's haptics play the patterns.
    static inline std::function<void(std::string_view)> player;

    static void PopVibration() { Play("Pop"); }
    static void PeekVibration() { Play("Peek"); }
    static void NopeVibration() { Play("Nope"); }
    static void ClassicVibration() { Play("Classic"); }

private:
    static void Play(std::string_view pattern);
};

} // namespace game

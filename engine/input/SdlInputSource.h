#pragma once
// Translates SDL events into the input system's queue.
//
// Coordinates become screen pixels with the origin at the bottom left:
// window pixel (x, y) -> (x, height - 1 - y); a finger's normalized (0..1,
// first to last pixel) position -> (nx * (width - 1), (1 - ny) * (height - 1)).
// SDL finger ids map to small touch ids: the lowest id not held by a finger
// that is down. A finger that reuses the id of one that lifted in the same
// frame shows after that finger's Ended frame. Controllers map to gamepads; a controller whose events arrive
// without an added event (opened elsewhere) is added on first use.
//
// A touch never also arrives as a mouse click: the constructor turns off
// SDL's touch-to-mouse and mouse-to-touch events, and mouse events SDL still
// synthesizes from touches are dropped. Needs no SDL_Init to translate.

#include "engine/input/InputSystem.h"
#include "engine/sdl/SdlLibrary.h"

#include <map>
#include <utility>

namespace engine {

class SdlInputSource {
public:
    SdlInputSource(InputSystem& input, int windowWidth, int windowHeight);
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // A size below 1 pixel logs an error and is taken as 1.
    void setWindowSize(int width, int height);

    // True when the event was input (used or deliberately dropped); window
    // size changes are followed but left to the caller as well.
    bool handle(const SDL_Event& event);

    Vec2 windowToScreen(int x, int y) const;
    Vec2 fingerToScreen(float nx, float ny) const;

private:
    struct Pad {
        int id = 0;
        SDL_GameController* controller = nullptr; // owned when opened here
        Vec2 sticks[2];
    };

    void handleFinger(const SDL_TouchFingerEvent& e, TouchPhase phase);
    void handleKey(const SDL_KeyboardEvent& e);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID instance);
    Pad& padFor(SDL_JoystickID instance);
    void handleAxis(const SDL_ControllerAxisEvent& e);

    InputSystem& input_;
    const SdlLibrary* sdl_; // null without SDL: events still translate, no controller opens
    int width_ = 1;
    int height_ = 1;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::map<SDL_JoystickID, Pad> pads_;
};

} // namespace engine

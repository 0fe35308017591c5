/*
 * Turns SDL events into injections on the InputSystem, converting coordinates on the way. handle()
 * picks the translation by event type; keys and buttons without a counterpart count as handled but
 * inject nothing. Two maps carry state between events: fingers_ ties an SDL device and finger pair
 * to a small touch id, and pads_ ties a joystick instance to a gamepad id, its controller and its
 * last stick values. Positions are converted with the size last given to setWindowSize(), so a
 * resize must arrive before the positions that depend on it.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/log/Log.h"

#include <optional>
#include <set>
#include <string>

namespace engine {

namespace {

// Maps by offset inside three runs, so Key must list A to Z, Digit0 to Digit9 and F1 to F12
// without gaps and in SDL's order: SDLK_c is 2 past SDLK_a and lands 2 past Key::A. Other keys are
// matched one by one.
std::optional<Key> keyFor(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(indexOf(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(indexOf(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(indexOf(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_ESCAPE: return Key::Escape;
    // Android's back button arrives as this key, so it acts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> mouseButtonFor(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

// The four face buttons become compass positions, with A at the bottom as South. Buttons without
// an entry, such as Guide, give nothing.
std::optional<GamepadButton> padButtonFor(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
    default: return std::nullopt;
    }
}

// SDL axes run -32768..32767; both ends read as full deflection.
float axisValue(Sint16 v) { return v < 0 ? v / 32768.0f : v / 32767.0f; }

} // namespace

SdlInputSource::SdlInputSource(InputSystem& input, int windowWidth, int windowHeight)
    : input_(input), sdl_(SdlLibrary::get()) {
    if (sdl_) {
        sdl_->SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        sdl_->SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    }
    setWindowSize(windowWidth, windowHeight);
}

SdlInputSource::~SdlInputSource() {
    // Pads added by padFor() hold a null controller and are skipped. A non-null one can exist only
    // when sdl_ was set, so sdl_ needs no check here.
    for (auto& [instance, pad] : pads_)
        if (pad.controller) sdl_->SDL_GameControllerClose(pad.controller);
}

void SdlInputSource::setWindowSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::error("Input", "window size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is not usable; taken as at least 1x1");
    }
    // At least 1 keeps width_ - 1 and height_ - 1 from going negative in the two conversions
    // below.
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
}

Vec2 SdlInputSource::windowToScreen(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(height_ - 1 - y)};
}

Vec2 SdlInputSource::fingerToScreen(float nx, float ny) const {
    // Scaling by size - 1 puts 1.0 on the last pixel, not one past it: at width 800, nx 1.0 gives
    // 799 and 0.5 gives 399.5.
    return {nx * static_cast<float>(width_ - 1), (1.0f - ny) * static_cast<float>(height_ - 1)};
}

bool SdlInputSource::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN: handleFinger(event.tfinger, TouchPhase::Began); return true;
    case SDL_FINGERMOTION: handleFinger(event.tfinger, TouchPhase::Moved); return true;
    case SDL_FINGERUP: handleFinger(event.tfinger, TouchPhase::Ended); return true;
    case SDL_MOUSEMOTION:
        // SDL_TOUCH_MOUSEID marks motion that SDL made from a touch. It is dropped but still
        // reported as handled, since the finger events carry the same movement.
        if (event.motion.which != SDL_TOUCH_MOUSEID) input_.injectMouseMove(windowToScreen(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        if (auto b = mouseButtonFor(event.button.button)) {
            // The press happens where the button is, even before any motion event.
            input_.injectMouseMove(windowToScreen(event.button.x, event.button.y));
            input_.injectMouseButton(*b, event.type == SDL_MOUSEBUTTONDOWN);
        }
        return true;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
        // A flipped wheel reports both axes with the opposite sign, so multiplying by -1 gives the
        // usual direction on either setting.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input_.injectMouseWheel(Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); return true;
    case SDL_TEXTINPUT: input_.injectText(event.text.text); return true;
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // An unmapped button stops here, so it doesn't add a gamepad by way of padFor().
        if (auto b = padButtonFor(event.cbutton.button))
            input_.injectGamepadButton(padFor(event.cbutton.which).id, *b, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION: handleAxis(event.caxis); return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) setWindowSize(event.window.data1, event.window.data2);
        return false;
    default: return false;
    }
}

// Keeps fingers_ in step with the fingers that are down: Began allots an id, Moved looks it up and
// Ended frees it. The event then goes out under that id.
void SdlInputSource::handleFinger(const SDL_TouchFingerEvent& e, TouchPhase phase) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return; // a mouse pretending to be a finger
    auto key = std::make_pair(e.touchId, e.fingerId);
    auto it = fingers_.find(key);
    if (phase == TouchPhase::Began) {
        if (it != fingers_.end()) {
            // A second down for a finger still held keeps its id and passes as a move, so the
            // touch doesn't start twice.
            phase = TouchPhase::Moved;
        } else {
            std::set<int> taken;
            for (const auto& entry : fingers_) taken.insert(entry.second);
            // With ids 0 and 2 held, the search stops at 1; with none held, at 0.
            int id = 0;
            while (taken.count(id)) ++id;
            it = fingers_.emplace(key, id).first;
        }
    } else if (it == fingers_.end()) {
        Log::warning("Input", "SDL finger " + std::to_string(e.fingerId) + " was never down; event dropped");
        return;
    }
    int id = it->second;
    // The id was copied first because erase invalidates the iterator. Freeing it now lets a later
    // down, even in the same frame, take the same id.
    if (phase == TouchPhase::Ended) fingers_.erase(it);
    input_.injectTouch(id, phase, fingerToScreen(e.x, e.y));
}

void SdlInputSource::handleKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    if (auto k = keyFor(e.keysym.sym)) input_.injectKey(*k, e.type == SDL_KEYDOWN);
}

void SdlInputSource::controllerAdded(int deviceIndex) {
    if (!sdl_) return; // no SDL, no controller to open
    // This event carries a device index, while removal, button and axis events carry an instance
    // id. So pads_ is keyed by the instance id read from the opened controller.
    SDL_GameController* c = sdl_->SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::warning("Input", "cannot open game controller " + std::to_string(deviceIndex) + ": " + sdl_->SDL_GetError());
        return;
    }
    SDL_JoystickID instance = sdl_->SDL_JoystickInstanceID(sdl_->SDL_GameControllerGetJoystick(c));
    if (pads_.count(instance)) {
        sdl_->SDL_GameControllerClose(c); // already known; SDL keeps its own count
        return;
    }
    const char* name = sdl_->SDL_GameControllerName(c);
    Pad pad;
    pad.id = input_.addGamepad(name ? name : "Gamepad");
    pad.controller = c;
    pads_.emplace(instance, pad);
}

void SdlInputSource::controllerRemoved(SDL_JoystickID instance) {
    auto it = pads_.find(instance);
    if (it == pads_.end()) return;
    input_.removeGamepad(it->second.id);
    if (it->second.controller) sdl_->SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

// The returned reference points into pads_; std::map keeps it valid while other pads come and go,
// until this instance is erased.
SdlInputSource::Pad& SdlInputSource::padFor(SDL_JoystickID instance) {
    auto it = pads_.find(instance);
    if (it != pads_.end()) return it->second;
    Pad pad;
    pad.id = input_.addGamepad("Gamepad");
    return pads_.emplace(instance, pad).first->second;
}

void SdlInputSource::handleAxis(const SDL_ControllerAxisEvent& e) {
    Pad& pad = padFor(e.which);
    float v = axisValue(e.value);
    auto stick = [&](GamepadStick s, bool isX) {
        // SDL reports one axis per event, so the other is remembered here and both are sent
        // together: after x 0.5, a y event of -32768 sends (0.5, 1).
        Vec2& value = pad.sticks[indexOf(s)];
        (isX ? value.x : value.y) = isX ? v : -v; // SDL's y grows downwards
        input_.injectGamepadStick(pad.id, s, value);
    };
    switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick(GamepadStick::Left, true); break;
    case SDL_CONTROLLER_AXIS_LEFTY: stick(GamepadStick::Left, false); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: stick(GamepadStick::Right, true); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: stick(GamepadStick::Right, false); break;
    // Triggers rest at 0 and run up to 32767, so a negative value is taken as released.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input_.injectGamepadTrigger(pad.id, GamepadTrigger::Left, v < 0 ? 0 : v); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input_.injectGamepadTrigger(pad.id, GamepadTrigger::Right, v < 0 ? 0 : v); break;
    default: break;
    }
}

} // namespace engine

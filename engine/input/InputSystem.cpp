/*
 * Turns queued input events into device state once per frame. The inject calls push onto the queue
 * from any thread; update, run by the loop's Input hook, drains it and sends each event through
 * std::visit to the apply overload for its type. Those overloads change the devices and record
 * which device the pointer follows, which pad is current and which device family was used last.
 * updatePointer then copies the chosen device into the pointer, and the action maps run last so
 * that they read finished state.
 */
#include "engine/input/InputSystem.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine {

namespace {

InputSystem* g_current = nullptr;

// False for infinity as well as NaN. A bad mouse position would spoil the next move's delta too,
// because that is measured from the stored position.
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::string padText(int id) { return "gamepad " + std::to_string(id); }

} // namespace

// Keeps the system that was current before, so that the destructor can put it back.
InputSystem::InputSystem(FrameLoop& loop) : loop_(loop), previous_(g_current) {
    hookId_ = loop_.addHook(FramePhase::Input, [this] { update(); });
    g_current = this;
}

InputSystem::~InputSystem() {
    // The hook captures this, so it has to go before the members that update uses are destroyed.
    loop_.removeHook(hookId_);
    if (g_current == this) g_current = previous_;
}

InputSystem* InputSystem::current() { return g_current; }

Gamepad* InputSystem::gamepadAt(int index) {
    if (index < 0 || index >= gamepadCount()) {
        Log::error("Input", "gamepad index " + std::to_string(index) + " out of range (" +
                                std::to_string(gamepadCount()) + " pads)");
        return nullptr;
    }
    return pads_[static_cast<size_t>(index)].get();
}

Gamepad* InputSystem::gamepad(int id) {
    for (auto& p : pads_)
        if (p->id() == id) return p.get();
    return nullptr;
}

const Gamepad* InputSystem::gamepad(int id) const {
    for (const auto& p : pads_)
        if (p->id() == id) return p.get();
    return nullptr;
}

// With no pads currentPadId_ is -1. addGamepad hands out ids from 1, so the lookup finds nothing
// and gives null.
Gamepad* InputSystem::currentGamepad() { return gamepad(currentPadId_); }

const Gamepad* InputSystem::currentGamepad() const { return gamepad(currentPadId_); }

// Maps are held by unique_ptr, so a returned reference stays good when maps_ grows.
InputActionMap& InputSystem::actionMap(std::string_view name) {
    if (InputActionMap* m = findActionMap(name)) return *m;
    maps_.push_back(std::make_unique<InputActionMap>(std::string(name), *this));
    return *maps_.back();
}

InputActionMap* InputSystem::findActionMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (m->name() == name) return m.get();
    return nullptr;
}

// Splits at the first slash: "UI/Click" looks for "Click" in the map "UI" alone, and an unknown
// map gives null without trying the others. A path without a slash searches the maps in the order
// they were made.
InputAction* InputSystem::findAction(std::string_view path) const {
    size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* m = findActionMap(path.substr(0, slash));
        return m ? m->find(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->find(path)) return a;
    return nullptr;
}

void InputSystem::injectTouch(int id, TouchPhase phase, Vec2 position) { inject(TouchInput{id, phase, position}); }
void InputSystem::injectMouseMove(Vec2 position) { inject(MouseMoveInput{position}); }
void InputSystem::injectMouseButton(MouseButton button, bool down) { inject(MouseButtonInput{button, down}); }
void InputSystem::injectMouseWheel(Vec2 delta) { inject(MouseWheelInput{delta}); }
void InputSystem::injectKey(Key key, bool down) { inject(KeyInput{key, down}); }

void InputSystem::injectText(std::string text) { inject(TextInput{std::move(text)}); }

// The id is taken at once from the atomic counter, so the caller can inject input for the new pad
// straight away; those events queue up behind the one that adds it.
int InputSystem::addGamepad(std::string name) {
    int id = nextPadId_++;
    inject(GamepadAddedInput{id, std::move(name)});
    return id;
}

void InputSystem::removeGamepad(int id) { inject(GamepadRemovedInput{id}); }

void InputSystem::injectGamepadButton(int id, GamepadButton button, bool down) {
    inject(GamepadButtonInput{id, button, down});
}

void InputSystem::injectGamepadStick(int id, GamepadStick stick, Vec2 value) {
    inject(GamepadStickInput{id, stick, value});
}

void InputSystem::injectGamepadTrigger(int id, GamepadTrigger trigger, float value) {
    inject(GamepadTriggerInput{id, trigger, value});
}

void InputSystem::update() {
    const TimeState& time = loop_.time();
    double now = time.unscaledTime;
    InputDeviceKind before = lastUsed_;

    // Clears last frame's changes before any event is applied; done later, it would wipe out the
    // input of this frame.
    touchscreen_.beginFrame(now);
    mouse_.beginFrame();
    keyboard_.beginFrame();
    virtualMouse_.beginFrame();
    for (auto& p : pads_) p->beginFrame();

    // takeAll has already emptied the queue, so an event injected by a listener during this loop
    // waits for the next frame.
    for (const InputEvent& e : queue_.takeAll()) apply(e, now);

    // Runs after the events so that it sees this frame's stick values. A true result gives the
    // pointer to the virtual mouse, even if another device claimed it in the loop above.
    if (virtualMouse_.follow(currentGamepad(), time.unscaledDeltaTime)) pointerSource_ = PointerKind::VirtualMouse;
    updatePointer();
    // Compares only the start and end of the frame: going from Touch to Gamepad and back to Touch
    // within one frame raises nothing.
    if (lastUsed_ != before) lastUsedDeviceChanged.raise(lastUsed_);

    // The count is fixed first and maps are reached by index, because an action's listener may
    // call actionMap and make maps_ reallocate. A map added that way is first updated next frame.
    size_t mapCount = maps_.size();
    for (size_t i = 0; i < mapCount; ++i) maps_[i]->update(now);
}

// Each type in InputEvent needs its own apply overload. Without one, the event would convert back
// to InputEvent and this function would call itself without end.
void InputSystem::apply(const InputEvent& event, double now) {
    std::visit([&](const auto& e) { apply(e, now); }, event);
}

void InputSystem::apply(const TouchInput& e, double now) {
    // TouchPhase has no Count, so isValid cannot be used and the range is checked against its
    // first and last values.
    if (indexOf(e.phase) < indexOf(TouchPhase::Began) || indexOf(e.phase) > indexOf(TouchPhase::Canceled)) {
        Log::error("Input", "touch " + std::to_string(e.id) + ": unknown phase " + std::to_string(indexOf(e.phase)) +
                                "; dropped");
        return;
    }
    if (!finite(e.position)) {
        Log::error("Input", "touch " + std::to_string(e.id) + ": position is not a number; dropped");
        return;
    }
    touchscreen_.apply(e, now);
    // The last pointer event wins: a mouse move followed by a touch in the same frame leaves the
    // pointer on the touch.
    pointerSource_ = PointerKind::Touch;
    lastUsed_ = InputDeviceKind::Touch;
}

void InputSystem::apply(const MouseMoveInput& e, double) {
    if (!finite(e.position)) {
        Log::error("Input", "mouse position is not a number; dropped");
        return;
    }
    mouse_.moveTo(e.position);
    pointerSource_ = PointerKind::Mouse;
    lastUsed_ = InputDeviceKind::MouseKeyboard;
}

void InputSystem::apply(const MouseButtonInput& e, double) {
    if (!isValid(e.button)) {
        Log::error("Input", "unknown mouse button " + std::to_string(indexOf(e.button)) + "; dropped");
        return;
    }
    mouse_.setButton(e.button, e.down);
    pointerSource_ = PointerKind::Mouse;
    lastUsed_ = InputDeviceKind::MouseKeyboard;
}

void InputSystem::apply(const MouseWheelInput& e, double) {
    if (!finite(e.delta)) {
        Log::error("Input", "mouse wheel delta is not a number; dropped");
        return;
    }
    mouse_.addScroll(e.delta);
    // Unlike a move or a click, scrolling does not take the pointer over.
    lastUsed_ = InputDeviceKind::MouseKeyboard;
}

void InputSystem::apply(const KeyInput& e, double) {
    if (!isValid(e.key)) {
        Log::error("Input", "unknown key " + std::to_string(indexOf(e.key)) + "; dropped");
        return;
    }
    keyboard_.setKey(e.key, e.down);
    lastUsed_ = InputDeviceKind::MouseKeyboard;
}

void InputSystem::apply(const TextInput& e, double) {
    keyboard_.addText(e.text);
    lastUsed_ = InputDeviceKind::MouseKeyboard;
}

void InputSystem::apply(const GamepadAddedInput& e, double) {
    if (gamepad(e.pad)) {
        Log::error("Input", padText(e.pad) + " added twice; ignored");
        return;
    }
    pads_.push_back(std::make_unique<Gamepad>(e.pad, e.name));
    // A new pad becomes current without being used, but lastUsed_ changes only on real input from
    // it.
    currentPadId_ = e.pad;
    gamepadAdded.raise(*pads_.back());
}

void InputSystem::apply(const GamepadRemovedInput& e, double) {
    Gamepad* pad = padFor(e.pad, "remove");
    if (!pad) return;
    // Raised before the erase, while the reference is valid and the pad can still be found by id.
    gamepadRemoved.raise(*pad);
    std::erase_if(pads_, [&](const auto& p) { return p->id() == e.pad; });
    // Falls back to the pad added last among those left: with pads 1, 2 and 3, removing a current
    // 3 selects 2.
    if (currentPadId_ == e.pad) currentPadId_ = pads_.empty() ? -1 : pads_.back()->id();
}

Gamepad* InputSystem::padFor(int id, const char* what) {
    Gamepad* pad = gamepad(id);
    if (!pad) Log::warning("Input", std::string(what) + " on " + padText(id) + ", which is not connected; dropped");
    return pad;
}

void InputSystem::usedPad(const Gamepad& pad) {
    currentPadId_ = pad.id();
    lastUsed_ = InputDeviceKind::Gamepad;
}

void InputSystem::apply(const GamepadButtonInput& e, double) {
    Gamepad* pad = padFor(e.pad, "button");
    if (!pad) return;
    if (!isValid(e.button)) {
        Log::error("Input", padText(e.pad) + ": unknown button " + std::to_string(indexOf(e.button)) + "; dropped");
        return;
    }
    pad->setButton(e.button, e.down);
    // Only a press claims the pad, so letting go of a button on one pad does not take over from
    // another.
    if (e.down) usedPad(*pad);
}

void InputSystem::apply(const GamepadStickInput& e, double) {
    Gamepad* pad = padFor(e.pad, "stick");
    if (!pad) return;
    if (!isValid(e.stick) || !finite(e.value)) {
        Log::error("Input", padText(e.pad) + ": bad stick or stick value; dropped");
        return;
    }
    pad->setStick(e.stick, e.value);
    // Tests the value read back from the pad, not the raw one, so a stick that the pad reports as
    // zero does not claim it.
    if (pad->stick(e.stick) != Vec2{}) usedPad(*pad);
}

void InputSystem::apply(const GamepadTriggerInput& e, double) {
    Gamepad* pad = padFor(e.pad, "trigger");
    if (!pad) return;
    if (!isValid(e.trigger) || !std::isfinite(e.value)) {
        Log::error("Input", padText(e.pad) + ": bad trigger or trigger value; dropped");
        return;
    }
    pad->setTrigger(e.trigger, e.value);
    // A trigger has to rise above the pad's deadZoneMin to claim it; a value equal to the limit
    // does not count.
    if (pad->trigger(e.trigger) > pad->deadZoneMin()) usedPad(*pad);
}

void InputSystem::apply(const VirtualMouseMoveInput& e, double) {
    if (!finite(e.position)) {
        Log::error("Input", "virtual mouse position is not a number; dropped");
        return;
    }
    virtualMouse_.applyMove(e.position);
    // Virtual mouse events move the pointer but leave lastUsed_ alone.
    pointerSource_ = PointerKind::VirtualMouse;
}

void InputSystem::apply(const VirtualMouseButtonInput& e, double) {
    if (!isValid(e.button)) {
        Log::error("Input", "virtual mouse: unknown button " + std::to_string(indexOf(e.button)) + "; dropped");
        return;
    }
    virtualMouse_.applyButton(e.button, e.down);
    pointerSource_ = PointerKind::VirtualMouse;
}

void InputSystem::updatePointer() {
    pointer_.press.beginFrame();
    pointer_.kind = pointerSource_;
    switch (pointerSource_) {
    case PointerKind::None: break;
    case PointerKind::Mouse:
        pointer_.position = mouse_.position();
        pointer_.delta = mouse_.delta();
        pointer_.press.follow(mouse_.left());
        break;
    case PointerKind::VirtualMouse:
        pointer_.position = virtualMouse_.position();
        pointer_.delta = virtualMouse_.delta();
        pointer_.press.follow(virtualMouse_.left());
        break;
    case PointerKind::Touch:
        if (const Touch* t = touchscreen_.primary()) {
            pointer_.position = t->position;
            pointer_.delta = t->delta;
            // A touch that has ended still supplies its position and delta here, while the press
            // is already let go.
            pointer_.press.set(!t->ended());
        } else {
            // Without a primary touch the pointer keeps its last position, with no movement and no
            // press.
            pointer_.delta = {};
            pointer_.press.set(false);
        }
        break;
    }
}

} // namespace engine

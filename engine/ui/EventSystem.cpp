/*
 * Turns the frame's input into calls on UI handlers. An input-phase hook runs process on the
 * current system: navigation goes first, then a ray cast finds the front object, and hover,
 * scroll, drag, release and press follow in that order. Pointer events climb from the object hit
 * to the first ancestor that takes them, while navigation events go to the selected object alone.
 * data_ is one event record reused between frames, so each step sets or clears the fields it owns.
 * Handlers may destroy this system, so the code checks a handle to itself after sending and
 * returns if it is gone.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// When the last system is destroyed, the one that woke before it becomes current again.
std::vector<EventSystem*> g_systems; // awake ones; the last is current

using HandlerCall = bool (PointerHandler::*)(PointerEventData&);

// Calls `call` on every enabled handler of kind H on the object; true when
// one took it. Handlers may destroy anything, this object included.
template <class H, class F>
bool sendToHandlers(GameObject* object, F call) {
    if (!object) return false;
    // Handles are gathered before the first call, because a handler may add or remove components
    // and upset a loop over the live list.
    std::vector<Handle<Component>> targets;
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    bool taken = false;
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        // Tested just before each call, since an earlier handler may have destroyed or disabled
        // this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        // The loop goes on after a handler takes the event, so its siblings on the object get it
        // as well.
        if (call(*dynamic_cast<H*>(c))) taken = true;
    }
    return taken;
}

bool sendTo(GameObject* object, HandlerCall call, PointerEventData& data) {
    return sendToHandlers<PointerHandler>(object, [&](PointerHandler& h) { return (h.*call)(data); });
}

// The first object from `start` upwards that takes the event.
Handle<GameObject> sendUpwards(GameObject* start, HandlerCall call, PointerEventData& data) {
    Handle<GameObject> at(start);
    while (GameObject* go = at.get()) {
        // The parent is noted before sending, so the climb can go on even if a handler destroys or
        // moves this object.
        Handle<GameObject> parent(go->parent());
        if (sendTo(go, call, data)) return at;
        at = parent;
    }
    return {};
}

// Tells whether the object would take a click without sending one; release uses it to look for
// rivals.
bool claimsClick(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<const PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && h->handlesPointerClick())
            return true;
    return false;
}

// Lists the object first and its root last; a null object gives an empty chain. Hover and click
// matching both rely on this order.
std::vector<Handle<GameObject>> chainOf(GameObject* object) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* go = object; go; go = go->parent()) chain.emplace_back(go);
    return chain;
}

bool contains(const std::vector<Handle<GameObject>>& chain, const Handle<GameObject>& h) {
    return std::find(chain.begin(), chain.end(), h) != chain.end();
}

template <class F>
bool sendNavigation(GameObject* object, F call) {
    return sendToHandlers<NavigationHandler>(object, call);
}

bool hasNavigationHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const NavigationHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The direction held on the keyboard, d-pad or left stick (the larger axis wins).
MoveDirection heldDirection(const InputSystem& input) {
    const Keyboard& k = input.keyboard();
    // Opposite keys cancel out: Left and Right together give 0.
    Vec2 v{static_cast<float>(k.held(Key::Right)) - static_cast<float>(k.held(Key::Left)),
           static_cast<float>(k.held(Key::Up)) - static_cast<float>(k.held(Key::Down))};
    if (const Gamepad* pad = input.currentGamepad()) {
        v.x += static_cast<float>(pad->button(GamepadButton::DpadRight).held()) -
               static_cast<float>(pad->button(GamepadButton::DpadLeft).held());
        v.y += static_cast<float>(pad->button(GamepadButton::DpadUp).held()) -
               static_cast<float>(pad->button(GamepadButton::DpadDown).held());
        const Vec2 stick = pad->leftStick();
        // Each stick axis counts only from 0.5 up, so a slight tilt moves nothing. Keys, d-pad and
        // stick add up: Right held with the stick at y = 0.6 gives (1, 0.6), which is Right.
        if (std::abs(stick.x) >= 0.5f) v.x += stick.x;
        if (std::abs(stick.y) >= 0.5f) v.y += stick.y;
    }
    if (v.x == 0 && v.y == 0) return MoveDirection::None;
    // Equal axes fall through to the vertical choice, so Up and Right held together give Up.
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

} // namespace

EventSystem* EventSystem::current() { return g_systems.empty() ? nullptr : g_systems.back(); }

void EventSystem::awake() {
    g_systems.push_back(this);
    loop_ = FrameLoop::current();
    if (!loop_) return;
    Handle<EventSystem> self(this);
    // Input hooks run in the order added; the input system adds its own when
    // it is made, before any scene wakes, so the devices are read first.
    hookId_ = loop_->addHook(FramePhase::Input, [self] {
        if (EventSystem* s = self.get()) s->process();
    });
}

void EventSystem::onDestroy() {
    g_systems.erase(std::remove(g_systems.begin(), g_systems.end(), this), g_systems.end());
    // The hook is removed only while its loop is still the current one; otherwise loop_ is not
    // dereferenced.
    if (loop_ && hookId_ >= 0 && FrameLoop::current() == loop_) loop_->removeHook(hookId_);
    loop_ = nullptr;
    hookId_ = -1;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    // The selection changes before any handler runs, so onDeselect already sees the new object as
    // selected.
    Handle<GameObject> old = std::exchange(selected_, Handle<GameObject>(object));
    Handle<EventSystem> self(this);
    sendNavigation(old.get(), [](NavigationHandler& h) { h.onDeselect(); return true; });
    // A handler that selected something else did so through a nested call, which sent its own
    // onSelect; going on would tell an object that is no longer selected.
    if (!self || !(selected_ == Handle<GameObject>(object))) return; // changed again by a handler
    sendNavigation(object, [](NavigationHandler& h) { h.onSelect(); return true; });
}

void EventSystem::setSelectedObject(Object* object) {
    // A component stands for its object. Null, or an object of another kind, clears the selection.
    if (auto* c = dynamic_cast<Component*>(object)) object = c->gameObject();
    setSelectedGameObject(dynamic_cast<GameObject*>(object));
}

bool EventSystem::sendMove(MoveDirection direction) {
    GameObject* selected = selected_.get();
    // With no active selection, the first move only selects firstSelectedGameObject and is used up
    // by that; its direction is dropped.
    if (!selected || !selected->activeInHierarchy()) {
        GameObject* first = firstSelectedGameObject.get();
        if (!first || !first->activeInHierarchy()) return false;
        setSelectedGameObject(first);
        return true;
    }
    return sendNavigation(selected, [direction](NavigationHandler& h) { return h.onMove(direction); });
}

bool EventSystem::sendSubmit() {
    return sendNavigation(selected_.get(), [](NavigationHandler& h) { return h.onSubmit(); });
}

bool EventSystem::sendCancel() {
    return sendNavigation(selected_.get(), [](NavigationHandler& h) { return h.onCancel(); });
}

void EventSystem::setRaycaster(std::shared_ptr<UiRaycaster> raycaster) { raycaster_ = std::move(raycaster); }

std::vector<UiRaycastResult> EventSystem::raycastAll(Vec2 screen) const {
    // A local record keeps this query from disturbing the event in progress in data_.
    PointerEventData data;
    data.position = screen;
    return raycastAll(data);
}

std::vector<UiRaycastResult> EventSystem::raycastAll(PointerEventData& data) const {
    const GameObject* self = gameObject();
    if (!self) return {};
    // A raycaster that was set replaces the standard one entirely, and either may rewrite the
    // position in data.
    if (raycaster_) return raycaster_->raycast(self->world(), data);
    GraphicRaycaster standard;
    return standard.raycast(self->world(), data);
}

bool EventSystem::isPointerOverGameObject() const {
    const InputSystem* input = InputSystem::current();
    if (!input) return false;
    const Pointer& p = input->pointer();
    if (p.kind == PointerKind::None) return false;
    // Without a finger down, a touch pointer is over nothing, whatever its last position.
    if (p.kind == PointerKind::Touch && !input->touchscreen().primary()) return false;
    return !raycastAll(positionOverride_.value_or(p.position)).empty();
}

void EventSystem::process() {
    // Every awake system has its own hook, but only the current one may act, or each input would
    // be handled twice.
    if (current() != this || !isActiveAndEnabled()) return;
    const InputSystem* input = InputSystem::current();
    if (!input) return;
    Handle<EventSystem> self(this);
    // Navigation comes before the pointer checks, so keyboard and gamepad work with no pointer
    // present.
    if (sendNavigationEvents) {
        navigate();
        if (!self) return;
    }
    const Pointer& p = input->pointer();
    if (p.kind == PointerKind::None) return;

    const Touch* touch = p.kind == PointerKind::Touch ? input->touchscreen().primary() : nullptr;
    data_.pointerId = touch ? touch->id : -1;
    const Vec2 at = positionOverride_.value_or(p.position);
    data_.position = at;
    const bool down = p.press.downThisFrame(), up = p.press.upThisFrame(), held = p.press.held();
    // The raycaster may move the event position (onto a page, say).
    auto frontAt = [this, at]() -> GameObject* {
        // The position is reset before each cast, because an earlier cast may have moved it and a
        // second mapping would start from the wrong point.
        data_.position = at;
        auto hits = raycastAll(data_);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    };
    GameObject* front = frontAt();
    // The delta is taken after the cast, so both positions are as the raycaster left them.
    data_.delta = data_.position - lastPosition_;
    lastPosition_ = data_.position;
    data_.pointerCurrent = front;

    // A lifted finger hovers over nothing, so its exits are sent here, ahead of the onPointerUp in
    // release. A mouse keeps its hover when the button comes up.
    const bool touchGone = p.kind == PointerKind::Touch && !held && !down;
    updateHover(touchGone ? nullptr : front);
    if (!self) return;

    const Vec2 wheel = p.kind == PointerKind::Mouse ? input->mouse().scroll() : Vec2{};
    if (front && !(wheel == Vec2{})) {
        data_.scrollDelta = wheel;
        sendUpwards(front, &PointerHandler::onScroll, data_);
        if (!self) return;
        // Cleared so that later events do not carry this frame's wheel movement.
        data_.scrollDelta = {};
    }

    if (pointerDown_) {
        // The drag step comes before the release, so the last movement reaches the drag target
        // before the drag ends.
        dragStep();
        if (!self) return;
        // Not being held also ends the press, so one whose up event was never seen does not stay
        // stuck.
        if (up || !held) {
            // The cast is repeated because hover, scroll and drag handlers may have changed what
            // is in front.
            release(frontAt());
            if (!self) return;
        }
    }
    // Handled after the release above, so an up and a new down in one frame end the old press
    // before the next begins.
    if (down) {
        data_.delta = {};
        GameObject* pressed = frontAt();
        selectOnPress(pressed);
        if (!self) return;
        pressAt(pressed);
        if (!self) return;
        // A press and release within one frame still gives a full click.
        if (!held) release(frontAt());
    }
}

void EventSystem::selectOnPress(GameObject* front) {
    // Selects the nearest object upwards with an enabled navigation handler. A press where there
    // is none, or on empty space, clears the selection.
    GameObject* target = front;
    while (target && !hasNavigationHandler(*target)) target = target->parent();
    setSelectedGameObject(target);
}

void EventSystem::navigate() {
    const InputSystem* input = InputSystem::current();
    if (!input) return;
    Handle<EventSystem> self(this);
    if (GameObject* selected = selected_.get(); selected && selected->activeInHierarchy()) {
        // Sent each frame while the selected object is active, before submit, cancel and move.
        sendNavigation(selected, [](NavigationHandler& h) { h.onUpdateSelected(); return true; });
        if (!self) return;
    }
    const Gamepad* pad = input->currentGamepad();
    const Keyboard& k = input->keyboard();
    if (k.downThisFrame(Key::Enter) || (pad && pad->button(GamepadButton::South).downThisFrame())) {
        sendSubmit();
        if (!self) return;
    }
    if (k.downThisFrame(Key::Escape) || (pad && pad->button(GamepadButton::East).downThisFrame())) {
        sendCancel();
        if (!self) return;
    }
    const MoveDirection dir = heldDirection(*input);
    // Unscaled time keeps the repeat going while the game's time is slowed or paused.
    const double now = Time::unscaledTime();
    if (dir == MoveDirection::None) {
        heldMove_ = dir;
        return;
    }
    // A new direction moves at once and then waits repeatDelay. With a delay of 0.5 and 10 actions
    // per second, moves come at about 0, 0.5, 0.6 and 0.7 seconds.
    if (dir != heldMove_) {
        heldMove_ = dir;
        nextMoveAt_ = now + std::max(0.0f, repeatDelay);
    } else if (now >= nextMoveAt_) {
        // A rate of zero or less puts the next repeat 1e9 seconds away, in effect never.
        nextMoveAt_ = now + (inputActionsPerSecond > 0 ? 1.0 / inputActionsPerSecond : 1e9);
    } else {
        return;
    }
    sendMove(dir);
}

void EventSystem::updateHover(GameObject* front) {
    std::vector<Handle<GameObject>> chain = chainOf(front);
    // The new chain is stored before handlers run. Objects in both chains get nothing: moving from
    // a button's label to its icon sends exit to the label and enter to the icon, but neither to
    // the button.
    std::vector<Handle<GameObject>> old = std::exchange(hoverChain_, chain);
    hovered_ = front;
    Handle<EventSystem> self(this);
    for (const Handle<GameObject>& h : old)
        if (!contains(chain, h)) {
            sendTo(h.get(), &PointerHandler::onPointerExit, data_);
            if (!self) return;
        }
    for (const Handle<GameObject>& h : chain)
        if (!contains(old, h)) {
            sendTo(h.get(), &PointerHandler::onPointerEnter, data_);
            if (!self) return;
        }
}

void EventSystem::pressAt(GameObject* front) {
    if (pointerDown_) release(front);
    pointerDown_ = true;
    // A press on nothing is still tracked until its release, but sends no drag, up or click.
    pressOutside_ = front == nullptr;
    clickEligible_ = !pressOutside_;
    dragTried_ = false;
    // pressHit_ is the object in front, where drags and the click search start; pressed_ is the
    // object that took onPointerDown, perhaps an ancestor, and is the one owed onPointerUp.
    pressHit_ = front;
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    data_.pressPosition = data_.position;
    data_.dragging = false;
    data_.used = false;
    data_.pointerPress = nullptr;
    if (pressOutside_) return;
    Handle<EventSystem> self(this);
    Handle<GameObject> target = sendUpwards(front, &PointerHandler::onPointerDown, data_);
    if (!self) return;
    pressed_ = target;
    data_.pointerPress = target;
}

void EventSystem::dragStep() {
    if (pressOutside_) return;
    Handle<EventSystem> self(this);
    // Must exceed the threshold: with 10, a move of (6, 8) is exactly 10 and does not start a
    // drag, while (7, 8) does. dragTried_ allows one attempt per press, even if no handler takes
    // it.
    if (!data_.dragging && !dragTried_ && Vec2::distance(data_.position, data_.pressPosition) > dragThreshold) {
        dragTried_ = true;
        data_.dragging = true;
        Handle<GameObject> target = sendUpwards(pressHit_.get(), &PointerHandler::onBeginDrag, data_);
        if (!self) return;
        if (!target) {
            // With no taker the press goes on as a plain one and can still end in a click.
            data_.dragging = false;
            return;
        }
        dragTarget_ = target;
        // A drag taken by another object ends the press: no click.
        if (pressed_ && !(pressed_ == target)) {
            Handle<GameObject> pressed = std::exchange(pressed_, nullptr);
            data_.pointerPress = nullptr;
            clickEligible_ = false;
            sendTo(pressed.get(), &PointerHandler::onPointerUp, data_);
            if (!self) return;
        }
    }
    // Runs in the frame the drag begins too, so the move that crossed the threshold is delivered.
    // A still pointer sends nothing.
    if (data_.dragging && dragTarget_ && !(data_.delta == Vec2{})) sendTo(dragTarget_.get(), &PointerHandler::onDrag, data_);
}

void EventSystem::release(GameObject* front) {
    Handle<EventSystem> self(this);
    const bool outside = pressOutside_;
    const bool eligible = clickEligible_;
    // The press state is moved into locals and cleared before any handler runs, so a handler that
    // causes a new press or release does not meet the old one.
    Handle<GameObject> pressed = std::exchange(pressed_, nullptr);
    Handle<GameObject> pressHit = std::exchange(pressHit_, nullptr);
    Handle<GameObject> dragTarget = std::exchange(dragTarget_, nullptr);
    Handle<GameObject> releaseHit(front);
    pointerDown_ = false;
    pressOutside_ = false;
    clickEligible_ = false;
    if (outside) return;

    sendTo(pressed.get(), &PointerHandler::onPointerUp, data_);
    if (!self) return;

    // Checked after onPointerUp, whose handler may have destroyed either object. The chains are
    // built from live objects and no handler runs until the search is done, so their handles can
    // be dereferenced.
    if (eligible && pressHit && releaseHit) {
        // The click goes to the handler above both hits, unless an object
        // below their common parent (on either side) would take it itself.
        const std::vector<Handle<GameObject>> pressChain = chainOf(pressHit.get());
        const std::vector<Handle<GameObject>> releaseChain = chainOf(releaseHit.get());
        auto common = std::find_if(releaseChain.begin(), releaseChain.end(),
                                   [&](const Handle<GameObject>& h) { return contains(pressChain, h); });
        // Pressing a button's label and releasing on its icon meets at the button, which gets the
        // click. If the icon handled clicks itself, nobody would. Hits with no common ancestor
        // give no click.
        bool blocked = common == releaseChain.end();
        for (auto it = releaseChain.begin(); !blocked && it != common; ++it) blocked = claimsClick(**it);
        for (auto it = pressChain.begin(); !blocked && it != pressChain.end() && !(*it == *common); ++it)
            blocked = claimsClick(**it);
        if (!blocked) {
            sendUpwards(common->get(), &PointerHandler::onPointerClick, data_);
            if (!self) return;
        }
    }
    // dragging stays true through onPointerUp and onPointerClick, so those handlers can tell that
    // a drag was under way; onEndDrag comes last and sees it false.
    if (data_.dragging) {
        data_.dragging = false;
        sendTo(dragTarget.get(), &PointerHandler::onEndDrag, data_);
        if (!self) return;
    }
    data_.pointerPress = nullptr;
}

} // namespace engine

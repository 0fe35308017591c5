#include "engine/ui/EventSystem.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<EventSystem*> g_systems; // awake ones; the last is current

using HandlerCall = bool (PointerHandler::*)(PointerEventData&);

// Sends the event to every enabled handler on the object; true when one took it.
// Handlers may destroy anything, this object included.
bool sendTo(GameObject* object, HandlerCall call, PointerEventData& data) {
    if (!object) return false;
    std::vector<Handle<Component>> targets;
    for (const auto& c : object->components())
        if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
    bool taken = false;
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if ((dynamic_cast<PointerHandler*>(c)->*call)(data)) taken = true;
    }
    return taken;
}

// The first object from `start` upwards that takes the event.
Handle<GameObject> sendUpwards(GameObject* start, HandlerCall call, PointerEventData& data) {
    Handle<GameObject> at(start);
    while (GameObject* go = at.get()) {
        Handle<GameObject> parent(go->parent());
        if (sendTo(go, call, data)) return at;
        at = parent;
    }
    return {};
}

bool claimsClick(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<const PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && h->handlesPointerClick())
            return true;
    return false;
}

std::vector<Handle<GameObject>> chainOf(GameObject* object) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* go = object; go; go = go->parent()) chain.emplace_back(go);
    return chain;
}

bool contains(const std::vector<Handle<GameObject>>& chain, const Handle<GameObject>& h) {
    return std::find(chain.begin(), chain.end(), h) != chain.end();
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
    if (loop_ && hookId_ >= 0 && FrameLoop::current() == loop_) loop_->removeHook(hookId_);
    loop_ = nullptr;
    hookId_ = -1;
}

void EventSystem::setSelectedGameObject(GameObject* object) { selected_ = object; }

std::vector<UiRaycastResult> EventSystem::raycastAll(Vec2 screen) const {
    std::vector<UiRaycastResult> hits;
    const GameObject* self = gameObject();
    if (!self) return hits;
    World& world = self->world();
    UiTree::runLayoutGroups(world);
    for (Canvas* canvas : UiTree::rootCanvases(world)) {
        const std::vector<Graphic*> graphics = UiTree::graphics(*canvas);
        for (size_t i = 0; i < graphics.size(); ++i) {
            Graphic* g = graphics[i];
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            const GameObject& go = *g->gameObject();
            if (!UiTree::screenRect(go).contains(screen)) continue;
            if (!CanvasGroup::effectiveBlocksRaycasts(go)) continue;
            hits.push_back({Handle<GameObject>(g->gameObject()), Handle<Graphic>(g), canvas->sortingOrder,
                            static_cast<int>(i)});
        }
    }
    // Canvases come back to front; reverse to front first, keeping each
    // canvas's own order reversed too.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool EventSystem::isPointerOverGameObject() const {
    const InputSystem* input = InputSystem::current();
    if (!input) return false;
    const Pointer& p = input->pointer();
    if (p.kind == PointerKind::None) return false;
    if (p.kind == PointerKind::Touch && !input->touchscreen().primary()) return false;
    return !raycastAll(p.position).empty();
}

void EventSystem::process() {
    if (current() != this || !isActiveAndEnabled()) return;
    const InputSystem* input = InputSystem::current();
    if (!input) return;
    const Pointer& p = input->pointer();
    if (p.kind == PointerKind::None) return;

    Handle<EventSystem> self(this);
    const Touch* touch = p.kind == PointerKind::Touch ? input->touchscreen().primary() : nullptr;
    data_.pointerId = touch ? touch->id : -1;
    data_.delta = p.position - lastPosition_;
    data_.position = p.position;
    lastPosition_ = p.position;

    const bool down = p.press.downThisFrame(), up = p.press.upThisFrame(), held = p.press.held();
    auto frontAt = [this](Vec2 at) -> GameObject* {
        auto hits = raycastAll(at);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    };
    GameObject* front = frontAt(p.position);
    data_.pointerCurrent = front;

    const bool touchGone = p.kind == PointerKind::Touch && !held && !down;
    updateHover(touchGone ? nullptr : front);
    if (!self) return;

    if (pointerDown_) {
        dragStep();
        if (!self) return;
        if (up || !held) {
            release(frontAt(p.position));
            if (!self) return;
        }
    }
    if (down) {
        data_.delta = {};
        pressAt(frontAt(p.position));
        if (!self) return;
        if (!held) release(frontAt(p.position));
    }
}

void EventSystem::updateHover(GameObject* front) {
    std::vector<Handle<GameObject>> chain = chainOf(front);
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
    pressOutside_ = front == nullptr;
    clickEligible_ = !pressOutside_;
    dragTried_ = false;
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
    if (!data_.dragging && !dragTried_ && Vec2::distance(data_.position, data_.pressPosition) > dragThreshold) {
        dragTried_ = true;
        data_.dragging = true;
        Handle<GameObject> target = sendUpwards(pressHit_.get(), &PointerHandler::onBeginDrag, data_);
        if (!self) return;
        if (!target) {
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
    if (data_.dragging && dragTarget_ && !(data_.delta == Vec2{})) sendTo(dragTarget_.get(), &PointerHandler::onDrag, data_);
}

void EventSystem::release(GameObject* front) {
    Handle<EventSystem> self(this);
    const bool outside = pressOutside_;
    const bool eligible = clickEligible_;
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

    if (eligible && pressHit && releaseHit) {
        // The click goes to the handler above both hits, unless an object
        // below their common parent (on either side) would take it itself.
        const std::vector<Handle<GameObject>> pressChain = chainOf(pressHit.get());
        const std::vector<Handle<GameObject>> releaseChain = chainOf(releaseHit.get());
        auto common = std::find_if(releaseChain.begin(), releaseChain.end(),
                                   [&](const Handle<GameObject>& h) { return contains(pressChain, h); });
        bool blocked = common == releaseChain.end();
        for (auto it = releaseChain.begin(); !blocked && it != common; ++it) blocked = claimsClick(**it);
        for (auto it = pressChain.begin(); !blocked && it != pressChain.end() && !(*it == *common); ++it)
            blocked = claimsClick(**it);
        if (!blocked) {
            sendUpwards(common->get(), &PointerHandler::onPointerClick, data_);
            if (!self) return;
        }
    }
    if (data_.dragging) {
        data_.dragging = false;
        sendTo(dragTarget.get(), &PointerHandler::onEndDrag, data_);
        if (!self) return;
    }
    data_.pointerPress = nullptr;
}

} // namespace engine

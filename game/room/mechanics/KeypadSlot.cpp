/*
 * Turns a row of symbols one step at a time. Click() moves currentIndex at once and judges it,
 * while animatingIndex_ trails behind: Move() starts one slide, update() finishes it and calls
 * Move() again until the two indices meet. A slot therefore counts as right before its symbol has
 * arrived.
 */
#include "game/room/mechanics/KeypadSlot.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/room/mechanics/Keypad.h"

namespace game {

namespace {
constexpr const char* kTag = "KeypadSlot";
constexpr float kArrived = 0.00001f;

// An unset or destroyed place falls back to the slot's own position.
engine::Vec3 positionOf(const engine::Handle<engine::GameObject>& place, const engine::GameObject& fallback) {
    const engine::GameObject* p = place.get();
    return (p ? *p : fallback).transform().position();
}
} // namespace

void KeypadSlot::start() {
    elements_.clear();
    const std::vector<engine::GameObject*> children = gameObject()->children();
    if (children.empty()) {
        engine::Log::error(kTag, gameObject()->name() + " has no symbol strip");
        return;
    }
    strip_ = children.front();
    for (engine::GameObject* symbol : strip_->children()) {
        symbol->setActive(false);
        elements_.emplace_back(symbol);
    }
    if (elements_.empty()) engine::Log::error(kTag, gameObject()->name() + "'s strip has no symbols");
    else elements_.front()->setActive(true);
    // Keypad::start may set correctIndex before or after this; both paths end in CheckIfCorrect,
    // so the order of the two starts doesn't matter.
    currentIndex = animatingIndex_ = 0;
    CheckIfCorrect();
}

engine::GameObject* KeypadSlot::Symbol(int index) const {
    return index >= 0 && index < SymbolCount() ? elements_[static_cast<size_t>(index)].get() : nullptr;
}

void KeypadSlot::InteractableClicked(engine::Vec3 mousePos) {
    ClickableObject::InteractableClicked(mousePos);
    Click();
}

void KeypadSlot::Click() {
    if (SymbolCount() == 0) return;
    currentIndex = Next(currentIndex);
    CheckIfCorrect();
    if (correct_)
        if (engine::GameObject* parent = gameObject()->parent())
            if (auto* keypad = parent->getComponent<Keypad>()) keypad->Check();
    if (!moving_) Move();
}

void KeypadSlot::SetCorrectIndex(int index) {
    correctIndex = index;
    CheckIfCorrect();
}

// One step: the next symbol enters at startPos carrying the resting one.
void KeypadSlot::Move() {
    engine::GameObject* resting = Symbol(animatingIndex_);
    // With three symbols, three extra taps during a slide bring currentIndex back to
    // animatingIndex_, so that full turn is not played.
    if (animatingIndex_ == currentIndex || !resting) {
        moving_ = false;
        return;
    }
    animatingIndex_ = Next(animatingIndex_);
    engine::GameObject* incoming = Symbol(animatingIndex_);
    // The incoming symbol is placed before the resting one becomes its child; the other way round,
    // this jump would carry the resting one along.
    incoming->transform().setPosition(positionOf(startPos, *gameObject()));
    resting->setParent(incoming, true);
    incoming->setActive(true);
    moving_ = true;
}

void KeypadSlot::update() {
    if (!moving_) return;
    engine::GameObject* incoming = Symbol(animatingIndex_);
    if (!incoming) {
        moving_ = false;
        return;
    }
    const engine::Vec3 target = positionOf(endPos, *gameObject());
    const engine::Vec3 at = incoming->transform().position();
    const engine::Vec3 d = target - at;
    const float distance = d.length();
    const float stepLength = kSlideSpeed * engine::Time::deltaTime();
    // At 0.02 s a frame the step is 0.26 units. Over a distance of 1, three steps leave 0.22, less
    // than a step, so the fourth frame lands exactly on the target. The kArrived test also keeps
    // the division below away from zero.
    if (distance > kArrived && stepLength < distance) {
        incoming->transform().setPosition(at + d * (stepLength / distance));
        return;
    }
    incoming->transform().setPosition(target);
    engine::GameObject* pushed = Symbol(animatingIndex_ == 0 ? SymbolCount() - 1 : animatingIndex_ - 1);
    if (pushed && strip_) {
        // The old symbol goes back to the strip before the next Move(). With two symbols the next
        // slide makes the present one its child, and the two would otherwise be each other's
        // parent.
        pushed->setParent(strip_.get(), true);
        pushed->setActive(false);
    }
    Move();
}

} // namespace game

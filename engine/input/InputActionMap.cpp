/*
 * Owns a group's actions and passes enabling, disabling and the per-frame update on to them in the
 * order they were added. Names are unique, as addAction() returns the existing action for a known
 * name.
 */
#include "engine/input/InputActionMap.h"

#include "engine/log/Log.h"

namespace engine {

InputAction& InputActionMap::addAction(std::string_view name, InputActionType type) {
    if (InputAction* existing = find(name)) {
        existing->setType(type);
        return *existing;
    }
    actions_.push_back(std::make_unique<InputAction>(std::string(name), type, name_, input_));
    InputAction& a = *actions_.back();
    // An action added to an enabled map is enabled before the caller can add bindings to it.
    if (enabled_) a.enable();
    return a;
}

InputAction* InputActionMap::find(std::string_view name) const {
    for (const auto& a : actions_)
        if (a->name() == name) return a.get();
    return nullptr;
}

InputAction* InputActionMap::action(int index) const {
    if (index < 0 || index >= actionCount()) {
        Log::error("Input", "map " + name_ + ": action index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return actions_[static_cast<size_t>(index)].get();
}

void InputActionMap::enable() {
    enabled_ = true;
    // Goes by index because disabling or updating actions runs listeners, and one that adds an
    // action can reallocate the vector and invalidate iterators.
    for (size_t i = 0; i < actions_.size(); ++i) actions_[i]->enable();
}

void InputActionMap::disable() {
    enabled_ = false;
    for (size_t i = 0; i < actions_.size(); ++i) actions_[i]->disable();
}

void InputActionMap::update(double now) {
    // The count is taken once, which keeps actions added during the loop out of this frame.
    size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) actions_[i]->update(now);
}

} // namespace engine

#pragma once
// A named group of actions, enabled and disabled together. Actions live as
// long as their map, and maps as long as the input system, so references
// to them stay valid.

#include "engine/input/InputAction.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionMap {
public:
    InputActionMap(std::string name, const InputSystem& input) : name_(std::move(name)), input_(input) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }

    // The action of that name, made if missing (enabled when the map is).
    // An existing action takes the given type.
    InputAction& addAction(std::string_view name, InputActionType type = InputActionType::Button);
    InputAction* find(std::string_view name) const;
    int actionCount() const { return static_cast<int>(actions_.size()); }
    // Null (with an error logged) for an index out of range.
    InputAction* action(int index) const;

    // Enables or disables every action in the map.
    void enable();
    void disable();
    bool enabled() const { return enabled_; }

    // The input system's side: once per frame. Actions added by listeners
    // during the update are updated from the next frame on.
    void update(double now);

private:
    std::string name_;
    const InputSystem& input_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool enabled_ = false;
};

} // namespace engine

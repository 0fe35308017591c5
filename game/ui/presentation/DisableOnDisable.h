#pragma once
// Deactivates its object when the component is disabled.

#include "engine/core/Behaviour.h"

namespace game {

class DisableOnDisable : public engine::Behaviour {
public:
    void onDisable() override;
};

} // namespace game

#pragma once
// Hides its own object when it is enabled after ads were removed.

#include "engine/core/Behaviour.h"

namespace game {

class DisableIfAdsRemoved : public engine::Behaviour {
public:
    void onEnable() override;
};

} // namespace game

#pragma once
// A live-event dialog that holds the hints (block reason DialogOpen) while
// it is enabled and gives its hold back when it is disabled; one hold per
// enabling, given back only when it was taken.

#include "engine/core/Behaviour.h"

namespace game {

class LiveOpsHeldHintsDialog : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

private:
    bool holding_ = false;
};

} // namespace game

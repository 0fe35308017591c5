#pragma once
// The purchase failure dialog's button hook; it has nothing to do.

#include "engine/core/Behaviour.h"

namespace game {

class PurchaseFailedDialog : public engine::Behaviour {
public:
    void ConnectButton() {}
};

} // namespace game

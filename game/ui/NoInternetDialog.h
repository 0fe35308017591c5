#pragma once
// The no-connection notice: its button opens the system's settings screen
// of this app and leaves the dialog open; a failure is logged as an error.

#include "engine/core/Behaviour.h"

namespace game {

class NoInternetDialog : public engine::Behaviour {
public:
    void ConnectButton();
};

} // namespace game

#pragma once
// The quit confirmation: yes closes it and sends the app to the background
// (it keeps running); a failure of that call is ignored.

#include "engine/core/Behaviour.h"

namespace game {

class QuitDialog : public engine::Behaviour {
public:
    void YesButton();
};

} // namespace game

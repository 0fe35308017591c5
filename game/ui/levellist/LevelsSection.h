#pragma once
// The book's levels section: hides the game screen's banner when shown.

#include "engine/core/Behaviour.h"

namespace game {

class LevelsSection : public engine::Behaviour {
public:
    void onEnable() override;
};

} // namespace game

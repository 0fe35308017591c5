#pragma once
// The letter an arrow of the arrow box points at in one of its positions.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class ArrowLetter : public engine::Behaviour {
public:
    std::string currentLetter;
};

} // namespace game

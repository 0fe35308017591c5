#pragma once
// Marks a tap area of the open diary: a left area turns one spread back, a
// right one turns forward.

#include "engine/core/Behaviour.h"

namespace game {

class DiaryPageClick : public engine::Behaviour {
public:
    bool left = false;
};

} // namespace game

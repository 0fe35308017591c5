#pragma once
// A card of the covered-cards puzzle: cards of equal `ID` pair up; entry
// `coverIndex` of the puzzle's covers hides it. `isMatched` once paired.

#include "engine/core/Behaviour.h"

namespace game {

class CoverCard : public engine::Behaviour {
public:
    int ID = 0;
    int coverIndex = 0;
    bool isMatched = false;
};

} // namespace game

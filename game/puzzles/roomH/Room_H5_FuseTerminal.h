#pragma once
// A terminal of the fuse box: `ID` is its wire's colour (1 red, 2 green,
// 3 blue); its first child is the highlight shown while it is selected.

#include "engine/core/Behaviour.h"

namespace game {

class Room_H5_FuseTerminal : public engine::Behaviour {
public:
    int ID = 0;

    void Highlight(bool on);
};

} // namespace game

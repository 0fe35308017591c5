#pragma once
// A cell of a sliding board. SomethingOver looks for a piece over the cell
// (a circle of radius 0.05, all layers, the first piece in query order) and
// records it and whether it is the one that belongs here (`slotIndex`; -1
// for a cell that takes any piece or none).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class SlidingCell : public engine::Behaviour {
public:
    int slotIndex = -1;

    bool SomethingOver();
    engine::GameObject* otherObj() const { return otherObj_.get(); }
    bool correct() const { return correct_; }

private:
    engine::Handle<engine::GameObject> otherObj_;
    bool correct_ = false;
};

} // namespace game

#pragma once
// One stack of the stacked blocks, on an object whose 2D collider covers the
// stack: `myPieces` are its blocks, the top one first; it holds at most
// kCapacity.

#include "game/puzzles/stacks/StackBlock.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class BlockStack : public engine::Behaviour {
public:
    static constexpr size_t kCapacity = 4;

    int ID = 0;
    std::vector<engine::Handle<StackBlock>> myPieces;

    bool hasABlock() const { return !myPieces.empty(); }
    StackBlock* getFirstBlock() const { return myPieces.empty() ? nullptr : myPieces.front().get(); }
    bool hasRoomForBlock() const { return myPieces.size() < kCapacity; }
    void SetFirstLight(engine::Color colour) {
        if (StackBlock* top = getFirstBlock()) top->SetSpriteColor(colour);
    }
};

} // namespace game

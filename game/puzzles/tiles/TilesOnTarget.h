#pragma once
// A scene condition over click-to-cycle pieces that no board drives (the
// scene clicks them): Check, called from data after a piece moves, fires
// `reactionID` once every piece of `pieces` shows its target, and only the
// first time. A missing piece, or one that clicks can never bring to its
// target, is reported at wake with the object's path, since the reaction
// could then never come.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/puzzles/tiles/CycleTile.h"

#include <string>
#include <vector>

namespace game {

class TilesOnTarget : public engine::Behaviour {
public:
    std::vector<engine::Handle<CycleTile>> pieces;
    std::string reactionID;

    void awake() override;
    void Check();
    bool raised() const { return raised_; }
    // Why the pieces can never all stand on their targets; empty when they can.
    std::string Unreachable() const;

private:
    bool raised_ = false;
};

} // namespace game

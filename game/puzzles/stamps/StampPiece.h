#pragma once
// A stamp of the stamp sheet: its `ID` is also the index of its print on the
// sheet; the red stamp (`isRedStamp`) rejects the sheet instead. Its local
// position as it starts is where it returns after each stamping.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class StampPiece : public engine::Behaviour {
public:
    bool isRedStamp = false;
    int ID = 0;

    void start() override;
    engine::Vec3 localStartPos() const { return startPos_; }

private:
    engine::Vec3 startPos_{};
};

} // namespace game

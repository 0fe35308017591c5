#pragma once
// The drag of one puzzle piece: while held, the piece follows the pointer's
// world movement since the press and stays inside a box around its
// controller, half-size 6 by 5, or 4.5 by 3.75 on 4:3 screens; z is kept.
// Screen positions reach the world through puzzle::screenToWorld.

#include "engine/math/Vector.h"

namespace game {

class PieceDrag {
public:
    // The press: remembers the piece's world position and the pointer.
    void begin(engine::Vec3 piecePosition, engine::Vec2 screenPos);
    // Where the held piece stands for the pointer at screenPos; `centre` is
    // the controller's world position.
    engine::Vec3 follow(engine::Vec2 screenPos, engine::Vec3 centre) const;
    engine::Vec3 startPosition() const { return start_; }

    static engine::Vec2 halfSize();

private:
    engine::Vec3 start_{};
    engine::Vec2 pointer_{};
};

} // namespace game

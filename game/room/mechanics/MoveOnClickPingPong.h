#pragma once
// A clickable that shuttles between two local positions: each tap raises the
// click, the reaction "piecePress" and a move to the other end that takes
// `speed` seconds, linear, with the object's collider off; taps during a
// move do nothing. The object starts at pos1. A speed below kMinSeconds is
// raised to it (logged).

#include "game/room/ClickableObject.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
}

namespace game {

class MoveOnClickPingPong : public ClickableObject {
public:
    static constexpr float kMinSeconds = 0.01f;

    float speed = 0.3f; // seconds per move
    engine::Vec3 pos1{};
    engine::Vec3 pos2{};

    void awake() override;
    void start() override;
    void InteractableClicked(engine::Vec3 mousePos) override;

    void MoveToEndPos();
    void MoveToStartPos();
    bool Moving() const { return startedMove_; }
    bool AtStart() const { return objectOnStartPos_; }

private:
    void StartMove(bool toEnd);
    engine::Routine Move(engine::Vec3 from, engine::Vec3 to, bool toEnd);

    engine::Handle<engine::Collider2D> coll_;
    bool startedMove_ = false;
    bool objectOnStartPos_ = true;
};

} // namespace game

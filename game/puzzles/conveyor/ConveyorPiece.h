#pragma once
// A piece of the conveyor picture: `currentId` is the conveyor place it
// stands on (-1 at home), `finalId` the one it must end on. Dropped nearer
// than 0.3 to its `startPos` (the conveyor's entry) it leaves home. Moves
// glide between two world points over `duration`, a new one replacing the
// last; a move cut short by the close-up shutting ends where it was going.
// Its own sprite takes the drawing order.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

class ConveyorPiece : public engine::Behaviour {
public:
    int pieceId = 0; // "id" in data
    int finalId = 0;
    int currentId = 0;
    float duration = 0.5f;
    engine::Handle<engine::GameObject> startPos;
    engine::Handle<engine::GameObject> pocetnaPos;
    static constexpr float proximityThreshold = 0.3f;
    bool isOnPocetnaPos = true;

    void onDisable() override;

    void SetSpriteOrder(int order);
    void SetMySpriteRendererOrder(int order) { SetSpriteOrder(order); }
    // Near enough to the entry: the piece leaves home.
    bool IsOnStartPos();
    void Move(engine::Vec3 from, engine::Vec3 to);
    // Home again, off the conveyor.
    void ResetPos();
    bool IsOnFinalPos() const { return finalId == currentId; }
    bool moving() const { return moving_; }

private:
    engine::Routine Glide(engine::Vec3 from, engine::Vec3 to, float seconds);

    engine::RoutineHandle move_;
    engine::Vec3 to_{};
    bool moving_ = false;
};

} // namespace game

#pragma once
// One piece of a jigsaw (PuzzleClassicController). Every piece starts as the
// main piece of its own group; a main piece lists the other members of its
// group, which point back at it. `currentRotationStep` counts the turns of
// the puzzle's rotateOnClickAngle the piece is away from upright, 0 to the
// number of steps in a full turn minus 1. The piece's picture is the first
// sprite renderer on it or below it.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class PuzzleClassicPart : public engine::Behaviour {
public:
    int currentRotationStep = 0;
    engine::Handle<PuzzleClassicPart> mainPart; // none on a main piece
    engine::Vec3 finalLocalPosition{};

    // A new game: an empty group of its own, and with turning (angle not 0)
    // the step count and the step of the piece's authored turn.
    void SetupPiece(int rotateOnClickAngle);
    // The main piece of this piece's group (itself for a main piece).
    PuzzleClassicPart* Main();
    // This piece and, on a main piece, every other member of its group.
    std::vector<PuzzleClassicPart*> Group();
    const std::vector<engine::Handle<PuzzleClassicPart>>& ConnectedParts() const { return connectedParts_; }
    // The pressed group takes `other`'s whole group in.
    void ConnectWithNewPart(PuzzleClassicPart* other);
    // Turns the group about the average of its pivots by `degrees` and steps
    // every member on.
    void Rotate(float degrees);
    void MoveGroupBy(engine::Vec3 worldDelta);
    void MoveGroupByLocal(engine::Vec3 localDelta);
    void SetSpriteOrder(int order);
    int SpriteOrder() const;
    // Straight to the finished picture's place, upright.
    void ForceMove();
    int MaxStep() const { return maxStep_; }

private:
    std::vector<engine::Handle<PuzzleClassicPart>> connectedParts_;
    engine::Handle<engine::SpriteRenderer> spriteRenderer_;
    int maxStep_ = 0;
};

} // namespace game

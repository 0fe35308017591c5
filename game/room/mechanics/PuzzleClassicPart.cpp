/*
 * Keeps jigsaw groups two levels deep: members point at the main piece through mainPart, and the
 * main piece lists them in connectedParts_. Group, and with it Rotate and the moves, reads that
 * list, so these reach the whole group only when called on its main piece.
 */
#include "game/room/mechanics/PuzzleClassicPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace game {

void PuzzleClassicPart::SetupPiece(int rotateOnClickAngle) {
    connectedParts_.clear();
    mainPart = nullptr;
    spriteRenderer_ = gameObject()->getComponentInChildren<engine::SpriteRenderer>(true);
    if (rotateOnClickAngle == 0) return;
    // A negative angle turns the other way but has as many steps: 90 and -90 both give 4.
    const int steps = std::abs(360 / rotateOnClickAngle);
    maxStep_ = steps - 1;
    // Rounded, not cut: a quarter turn read back from a rotation is 89.99... degrees.
    currentRotationStep = static_cast<int>(std::lround(transform().localEulerAngles().z / static_cast<float>(rotateOnClickAngle)));
    // With an angle of -90, a z of 270 gives -3, which becomes step 1.
    if (currentRotationStep < 0) currentRotationStep += steps;
    // With an angle of 90, a z of 359.9 rounds to 4, a full turn, and wraps to 0.
    if (currentRotationStep > maxStep_) currentRotationStep %= steps;
}

PuzzleClassicPart* PuzzleClassicPart::Main() {
    PuzzleClassicPart* main = mainPart.get();
    return main ? main : this;
}

std::vector<PuzzleClassicPart*> PuzzleClassicPart::Group() {
    std::vector<PuzzleClassicPart*> group{this};
    for (const auto& handle : connectedParts_)
        if (PuzzleClassicPart* part = handle.get()) group.push_back(part);
    return group;
}

void PuzzleClassicPart::ConnectWithNewPart(PuzzleClassicPart* other) {
    PuzzleClassicPart* otherMain = other->Main();
    // Already in this group; going on would make this piece its own member.
    if (otherMain == this) return;
    for (PuzzleClassicPart* member : otherMain->Group()) {
        // Members are pointed straight at the new main piece, the former one included, so Main()
        // needs a single hop.
        member->mainPart = this;
        connectedParts_.emplace_back(member);
    }
    // Otherwise the former main piece would go on moving members that now belong to this group.
    otherMain->connectedParts_.clear();
}

void PuzzleClassicPart::Rotate(float degrees) {
    std::vector<PuzzleClassicPart*> group = Group();
    engine::Vec3 centre{};
    // The centre is fixed before a piece turns, so the group keeps its shape.
    for (PuzzleClassicPart* member : group) centre = centre + member->transform().position();
    centre = centre * (1.0f / static_cast<float>(group.size()));
    // With maxStep_ 3 the steps run 0, 1, 2, 3, 0; members copy the result.
    currentRotationStep = currentRotationStep >= maxStep_ ? 0 : currentRotationStep + 1;
    for (PuzzleClassicPart* member : group) {
        member->transform().rotateAround(centre, {0, 0, 1}, degrees);
        member->currentRotationStep = currentRotationStep;
    }
}

void PuzzleClassicPart::MoveGroupBy(engine::Vec3 worldDelta) {
    for (PuzzleClassicPart* member : Group()) member->transform().translate(worldDelta);
}

void PuzzleClassicPart::MoveGroupByLocal(engine::Vec3 localDelta) {
    for (PuzzleClassicPart* member : Group())
        member->transform().setLocalPosition(member->transform().localPosition() + localDelta);
}

void PuzzleClassicPart::SetSpriteOrder(int order) {
    if (engine::SpriteRenderer* sprite = spriteRenderer_.get()) sprite->sortingOrder = order;
}

int PuzzleClassicPart::SpriteOrder() const {
    const engine::SpriteRenderer* sprite = spriteRenderer_.get();
    return sprite ? sprite->sortingOrder : 0;
}

void PuzzleClassicPart::ForceMove() {
    transform().setLocalPosition(finalLocalPosition);
    transform().setLocalRotation(engine::Quat::identity());
    // Matches the upright rotation just set, as joints compare steps and not angles.
    currentRotationStep = 0;
}

} // namespace game

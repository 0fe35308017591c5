/*
 * Runs a jigsaw whose pieces are dragged together. Pressed picks a piece, Holding turns pointer
 * travel into moves of its group, and one of Holding and Released, chosen by connectOnRelese, runs
 * CheckConnections. That snaps at most one joint through ConnectPieces, then CheckCompletion may
 * start OnFinished, whose Glide ends in OnAllDone. These steps share pressed_, because groups are
 * merged onto the pressed one, while finishing_ and finish_.solved() keep a second finish from
 * starting.
 */
#include "game/room/mechanics/PuzzleClassicController.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/room/mechanics/RaiseReaction.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr const char* kTag = "PuzzleClassicController";
constexpr const char* kPressPart = "press";

bool inArea(engine::Vec3 local) {
    return local.x >= PuzzleClassicController::kMinX && local.x <= PuzzleClassicController::kMaxX &&
           local.y >= PuzzleClassicController::kMinY && local.y <= PuzzleClassicController::kMaxY;
}
} // namespace

void PuzzleClassicController::update() { finish_.poll(*this); }

void PuzzleClassicController::start() {
    if (!myGameId.empty()) actualMiniGameID = myGameId;
    // Zero is ruled out before the division. An angle of 90 gives 4 even steps and passes; 100
    // leaves 60 over, so turning is switched off.
    if (rotateOnClickAngle != 0 && 360 % rotateOnClickAngle != 0) {
        engine::Log::error(kTag, gameObject()->name() + ": rotateOnClickAngle " + std::to_string(rotateOnClickAngle) +
                                     " does not divide a full turn; pieces are not turned");
        rotateOnClickAngle = 0;
    }
    allPieces_.clear();
    pressedSprites_.clear();
    for (PuzzleClassicPart* part : gameObject()->getComponentsInChildren<PuzzleClassicPart>(true)) {
        part->SetupPiece(rotateOnClickAngle);
        // Ends at least one above the highest authored order: orders 3 and 7 give 8, so the group
        // touched last draws above each piece's starting layer.
        maxLayer = std::max(maxLayer, part->SpriteOrder() + 1);
        allPieces_.emplace_back(part);
    }
    for (const ConnectionPuzzleClassic& joint : allConnections)
        if (!PartOf(joint.part1) || !PartOf(joint.part2) || !joint.connector)
            engine::Log::error(kTag, gameObject()->name() + ": a joint lacks a piece or its connector and never closes");
}

// Null for an empty or dead handle and for an object without the component, so callers test just
// the result.
PuzzleClassicPart* PuzzleClassicController::PartOf(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* go = object.get();
    return go ? go->getComponent<PuzzleClassicPart>() : nullptr;
}

bool PuzzleClassicController::WorldPoint(engine::Vec2 screenPos, engine::Vec3& world) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    world = camera->screenToWorldPoint({screenPos.x, screenPos.y, 0});
    return true;
}

void PuzzleClassicController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* object = hit.gameObject();
    PuzzleClassicPart* part = object ? object->getComponent<PuzzleClassicPart>() : nullptr;
    if (!part || !enableInteraction) return;
    pressed_ = part;
    BlockAnimation(kPressPart);
    ChangeSpriteLayers();
    // The drag is measured from the pointer, not the pivot, so the piece does not jump to the
    // pointer on the first hold.
    WorldPoint(screenPos, lastFramePosition_);
    RaiseReaction("pressPiece", CompletionType::Normal, kTag);
}

// Leaves lastFramePosition_ alone, so a drag that MoveBy hands to the main piece carries on
// without a jump.
void PuzzleClassicController::SetPressed(PuzzleClassicPart* part) {
    pressed_ = part;
    if (part) ChangeSpriteLayers();
}

void PuzzleClassicController::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    PuzzleClassicPart* part = pressed_.get();
    engine::Vec3 world;
    // WorldPoint stands last because it fills world, which is read only once it has succeeded.
    if (!part || connecting_ || !enableInteraction || !WorldPoint(screenPos, world)) return;
    const engine::Vec3 delta = world - lastFramePosition_;
    // Stored even if MoveBy then refuses the step, so refused travel is not caught up later.
    lastFramePosition_ = world;
    MoveBy(part, {delta.x, delta.y, 0});
    partIsMoveing_ = true;
    if (!connectOnRelese) CheckConnections();
}

// A piece of a group hands the drag to its main piece, which moves from the
// next update on; a main piece moves its group unless it would leave the area.
void PuzzleClassicController::MoveBy(PuzzleClassicPart* part, engine::Vec3 delta) {
    if (part->mainPart) {
        SetPressed(part->mainPart.get());
        return;
    }
    const engine::Transform* parent = part->transform().parent();
    const engine::Vec3 to = part->transform().position() + delta;
    // The step is dropped, not clamped: with no parent, a main piece at x 7.4 dragged by 0.2 would
    // reach 7.6, past kMaxX, and loses its y movement too. Only the main piece's pivot is tested;
    // other members may stick out.
    if (!inArea(parent ? parent->inverseTransformPoint(to) : to)) return;
    part->MoveGroupBy(delta);
}

void PuzzleClassicController::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    partIsMoveing_ = false;
    PuzzleClassicPart* part = pressed_.get();
    // Turning comes before the joint test, so with connectOnRelese a tap that lines two pieces up
    // can close their joint on the same release.
    if (isClick && rotateOnClickAngle != 0 && part && enableInteraction)
        part->Main()->Rotate(static_cast<float>(rotateOnClickAngle));
    if (connectOnRelese && part && enableInteraction) CheckConnections();
    // Not tied to enableInteraction: a puzzle that finished in mid-drag must still lift the block
    // taken in Pressed.
    if (part) {
        RaiseReaction("releasePiece", CompletionType::Normal, kTag);
        UnblockAnimation(kPressPart);
    }
    // Cleared last, since ConnectPieces and OnFinished read it during the test above.
    pressed_ = nullptr;
}

// Gives each touched group one layer by how recently it was touched: with maxLayer 8 the latest
// gets 8 and the one before it 7.
void PuzzleClassicController::ChangeSpriteLayers() {
    if (PuzzleClassicPart* part = pressed_.get()) {
        // Dropping the piece's old entry before the insert keeps it listed once, at the front.
        std::erase_if(pressedSprites_, [&](const auto& p) { return !p || p.get() == part; });
        pressedSprites_.insert(pressedSprites_.begin(), engine::Handle<PuzzleClassicPart>(part));
    }
    int k = 0;
    for (const auto& handle : pressedSprites_) {
        PuzzleClassicPart* entry = handle.get();
        // A joined piece is skipped because its main piece sets the layer of the whole group; its
        // place in the list still uses up a number.
        if (entry && !entry->mainPart)
            for (PuzzleClassicPart* member : entry->Group()) member->SetSpriteOrder(maxLayer - k);
        ++k;
    }
}

bool PuzzleClassicController::JointClosesNow(const ConnectionPuzzleClassic& joint, bool compareTurns) const {
    const PuzzleClassicPart* a = PartOf(joint.part1);
    const PuzzleClassicPart* b = PartOf(joint.part2);
    const engine::GameObject* connector = joint.connector.get();
    if (!a || !b || !connector) return false;
    // Measured in world space, z included, and strict: with an offset of 0.5, a gap of 0.49 closes
    // and exactly 0.5 does not.
    if (engine::Vec3::distance(connector->transform().position(), b->transform().position()) >= connectionOffset)
        return false;
    return !compareTurns || a->currentRotationStep == b->currentRotationStep;
}

void PuzzleClassicController::CheckConnections() {
    if (finishing_ || finish_.solved()) return;
    for (ConnectionPuzzleClassic& joint : allConnections) {
        if (joint.connected || !JointClosesNow(joint, true)) continue;
        ConnectPieces(joint);
        // Other joints that this snap brought together are marked by CheckCompletion below,
        // without a further move.
        break;
    }
    CheckCompletion();
}

// Expects a joint that JointClosesNow has accepted, since its pieces and connector are used
// without a null check. The resting group moves to the pressed one, so the piece under the pointer
// stays put. If neither group is pressed, the joint is marked and nothing moves.
void PuzzleClassicController::ConnectPieces(ConnectionPuzzleClassic& joint) {
    connecting_ = true;
    joint.connected = true;
    PuzzleClassicPart* a = PartOf(joint.part1);
    PuzzleClassicPart* b = PartOf(joint.part2);
    PuzzleClassicPart* pressedMain = pressed_ ? pressed_->Main() : nullptr;
    const engine::Vec3 connector = joint.connector->transform().position();
    // The way from part2 to the connector. With the connector at x 3 and part2 at 2.7 it is 0.3:
    // part2's group moves by +0.3, or, when part2's group is the pressed one, part1's group and
    // its connector move by -0.3.
    const engine::Vec3 gap = connector - b->transform().position();
    if (a->Main() == b->Main()) {
        // already one group: the joint is only marked
    } else if (pressedMain && a->Main() == pressedMain) {
        b->Main()->MoveGroupBy(gap);
        pressedMain->ConnectWithNewPart(b);
    } else if (pressedMain && b->Main() == pressedMain) {
        a->Main()->MoveGroupBy(gap * -1.0f);
        pressedMain->ConnectWithNewPart(a);
    }
    ChangeSpriteLayers();
    connecting_ = false;
}

// Joints that lie closed count as closed; all closed, the picture is done.
void PuzzleClassicController::CheckCompletion() {
    bool all = true;
    for (ConnectionPuzzleClassic& joint : allConnections) {
        if (!joint.connected && JointClosesNow(joint, true)) joint.connected = true;
        all = all && joint.connected;
    }
    if (all) OnFinished();
}

void PuzzleClassicController::OnFinished() {
    if (finishing_ || finish_.solved()) return;
    enableInteraction = false;
    finishing_ = true;
    // Null when no piece is pressed; Glide then skips the movement and sets the final places
    // directly.
    PuzzleClassicPart* main = pressed_ ? pressed_->Main() : nullptr;
    // Pieces that lay joined without a snap glide along.
    if (main)
        for (const auto& handle : allPieces_)
            if (PuzzleClassicPart* part = handle.get(); part && part->Main() != main) main->ConnectWithNewPart(part);
    startRoutine(Glide(main));
}

// kGlideFrames equal steps of the way left at the start; then every piece
// lies exactly in its final place.
engine::Routine PuzzleClassicController::Glide(engine::Handle<PuzzleClassicPart> main) {
    if (main) {
        // Local space, like finalLocalPosition: from x 2 to 5 is 0.3 a frame over 10 frames. All
        // members take the main piece's step, and the loop at the end evens out what is left of
        // their own ways.
        const engine::Vec3 step = (main->finalLocalPosition - main->transform().localPosition()) *
                                  (1.0f / static_cast<float>(kGlideFrames));
        for (int i = 0; i < kGlideFrames && main; ++i) {
            co_await engine::NextFrame{};
            // Tested again because the piece may have been destroyed while the routine waited for
            // the frame.
            if (main) main->MoveGroupByLocal(step);
        }
    }
    for (const auto& handle : allPieces_)
        if (PuzzleClassicPart* part = handle.get()) part->transform().setLocalPosition(part->finalLocalPosition);
    OnAllDone();
}

void PuzzleClassicController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    enableInteraction = false;
    // Ends a running Glide first; it would otherwise go on moving pieces and reach OnAllDone a
    // second time.
    stopAllRoutines();
    for (const ConnectionPuzzleClassic& joint : allConnections)
        for (PuzzleClassicPart* part : {PartOf(joint.part1), PartOf(joint.part2)})
            if (part) part->ForceMove();
    OnAllDone();
}

void PuzzleClassicController::OnAllDone() {
    finishing_ = false;
    finish_.request(*this);
}

} // namespace game

/*
 * Plays one move at a time through a single record, `move_`. A tap reaches PressPiece, which tests
 * the destination; Begin then fills the record and starts Run, which slides the piece and turns
 * the gear over several frames. EndSlide and Complete set the exact final positions and counts, so
 * a move that is cut short ends through the same code as one played out. A piece's slot is worked
 * out from its index and its step count.
 */
#include "game/puzzles/gears/GearsMinigame.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

namespace {

// A null object gives the origin; callers test the point with Occupied first, which refuses a null
// one.
engine::Vec3 positionOf(const engine::GameObject* o) { return o ? o->transform().position() : engine::Vec3{}; }

} // namespace

// Gives -1 for a piece that is not in the list, which SlotOf passes on as -1.
int GearsMinigame::IndexOf(const GearPiece& piece) const {
    for (size_t k = 0; k < allPieces.size(); ++k)
        if (allPieces[k].get() == &piece) return static_cast<int>(k);
    return -1;
}

int GearsMinigame::SlotOf(int index) const {
    const GearPiece* piece = index >= 0 && static_cast<size_t>(index) < allPieces.size()
                                 ? allPieces[static_cast<size_t>(index)].get()
                                 : nullptr;
    if (!piece) return -1;
    const int count = static_cast<int>(allPieces.size());
    // One subtraction is enough to wrap, as the index and the count are both below 8: piece 6
    // after 3 steps gives 9, so slot 1.
    int slot = index + piece->numberRotated;
    if (slot >= count) slot -= count;
    return slot;
}

bool GearsMinigame::Occupied(const engine::GameObject* point) const {
    if (!point) return true; // no such point: nowhere to go
    const engine::Vec3 p = point->transform().position();
    // The test is physical: whatever collider of the mask lies there blocks the point, whether or
    // not it belongs to a piece in the list.
    return engine::Physics2D::overlapCircle({p.x, p.y}, kOccupiedRadius, puzzlePieceMask) != nullptr;
}

// Repeats the destination tests of PressPiece for each piece without moving one. The two must stay
// in step, or the gear would turn alone while a move is open, or not turn when none is.
bool GearsMinigame::AnyMovePossible() const {
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const GearPiece* piece = allPieces[k].get();
        if (!piece) continue;
        if (!piece->movedIn) {
            if (!Occupied(piece->endPos.get())) return true;
        } else if (const int slot = SlotOf(static_cast<int>(k));
                   slot >= 0 && static_cast<size_t>(slot) < allStartPositions.size() &&
                   !Occupied(allStartPositions[static_cast<size_t>(slot)].get())) {
            return true;
        }
    }
    return false;
}

void GearsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || moving()) return;
    engine::GameObject* o = hit.gameObject();
    if (GearPiece* piece = o ? o->getComponent<GearPiece>() : nullptr) PressPiece(*piece);
}

void GearsMinigame::PressPiece(GearPiece& piece) {
    // Begin reads the gear's angle without a test of its own, so no move may start without a gear.
    if (solved() || moving() || !bigGear.get()) return;
    if (!piece.movedIn) {
        if (!Occupied(piece.endPos.get())) {
            // Set before the slide so that Complete counts the coming turn for this piece too:
            // piece 2 put in with 0 steps ends with 1, at slot 3.
            piece.movedIn = true;
            Begin(Kind::Insert, &piece, positionOf(piece.endPos.get()));
            return;
        }
        engine::Log::info(actualMiniGameID, piece.gameObject()->name() + ": its slot on the gear is taken");
    } else {
        const int slot = SlotOf(IndexOf(piece));
        const size_t s = static_cast<size_t>(slot);
        if (slot >= 0 && s < allStartPositions.size() && !Occupied(allStartPositions[s].get())) {
            // Cleared before the turn, so the piece leaves with its count unchanged. Piece 2 with
            // 3 steps comes out at slot 5 and gets that slot's end point; put back later, it
            // starts from 2 + 3 = 5 again, so count and place still agree.
            piece.movedIn = false;
            // The piece must leave the gear before the turn, which would otherwise carry it along.
            piece.gameObject()->setParent(bigGear->parent(), true);
            if (s < allEndPositions.size()) piece.endPos = allEndPositions[s];
            Begin(Kind::Remove, &piece, positionOf(allStartPositions[s].get()));
            return;
        }
        engine::Log::info(actualMiniGameID, piece.gameObject()->name() + ": its place outside is taken");
    }
    // Only a refused tap gets here, since both accepted moves return above.
    if (!AnyMovePossible()) {
        engine::Log::info(actualMiniGameID, "no move is left; the gear turns on by one slot");
        Begin(Kind::TurnOnly, nullptr, {});
    }
}

const char* GearsMinigame::BlockName() const {
    switch (move_.kind) {
    case Kind::Insert: return "InsertPiece";
    case Kind::Remove: return "ReturnPiece";
    case Kind::TurnOnly: break;
    }
    return "TurnGear";
}

void GearsMinigame::Begin(Kind kind, GearPiece* piece, engine::Vec3 to) {
    move_ = Move{};
    move_.active = true;
    move_.kind = kind;
    move_.piece = piece;
    move_.to = to;
    // A turn without a piece has no slide to end, so EndSlide then does nothing.
    move_.slid = piece == nullptr;
    // The target angle is fixed once here, so that Run and Complete agree on it however far the
    // turn has got.
    move_.gearTo = bigGear->transform().localEulerAngles().z + kStepDegrees;
    // The name depends on `move_.kind`, which therefore has to be set first.
    BlockAnimation(BlockName());
    routine_ = startRoutine(Run());
}

engine::Routine GearsMinigame::Run() {
    if (GearPiece* piece = move_.piece.get(); piece && !move_.slid) {
        const engine::Vec3 from = piece->transform().position();
        for (float elapsed = 0; elapsed < kMoveSeconds; elapsed += engine::Time::deltaTime()) {
            // The piece is looked up again after each wait, because it may have gone in the
            // meantime.
            if (!move_.piece) break;
            move_.piece->transform().setPosition(puzzle::lerpClamped(from, move_.to, elapsed / kMoveSeconds));
            co_await engine::NextFrame{};
        }
    }
    // Ends the slide exactly on its target, which the loop stops short of, and attaches an
    // inserted piece before the gear starts to turn.
    EndSlide();
    if (engine::GameObject* gear = bigGear.get()) {
        const engine::Vec3 from = gear->transform().localEulerAngles();
        const float start = move_.gearTo - kStepDegrees;
        for (float elapsed = 0; elapsed < kMoveSeconds; elapsed += engine::Time::deltaTime()) {
            if (!bigGear) break;
            const float f = std::min(1.0f, elapsed / kMoveSeconds);
            // Halfway, at 0.065 s, the gear stands 22.5 degrees past its start; the full 45 are
            // set by Complete.
            bigGear->transform().setLocalEulerAngles({from.x, from.y, start + kStepDegrees * f});
            co_await engine::NextFrame{};
        }
    }
    Complete();
}

void GearsMinigame::EndSlide() {
    // Both Run and Complete call this; the flag lets the second call pass without effect.
    if (move_.slid) return;
    move_.slid = true;
    GearPiece* piece = move_.piece.get();
    if (!piece) return;
    piece->transform().setPosition(move_.to);
    if (move_.kind == Kind::Insert) piece->gameObject()->setParent(bigGear.get(), true);
}

void GearsMinigame::Complete() {
    if (!move_.active) return;
    // Has to come before the final angle is set: a piece whose insertion was cut short must be a
    // child of the gear to be carried round by the turn.
    EndSlide();
    if (engine::GameObject* gear = bigGear.get()) {
        const engine::Vec3 a = gear->transform().localEulerAngles();
        gear->transform().setLocalEulerAngles({a.x, a.y, move_.gearTo});
    }
    const int count = static_cast<int>(allPieces.size());
    // The remainder wraps 7 back to 0 with eight pieces; with an empty list the loop body never
    // runs, so there is no division by zero.
    for (const engine::Handle<GearPiece>& h : allPieces)
        if (GearPiece* p = h.get(); p && p->movedIn) p->numberRotated = (p->numberRotated + 1) % count;
    const Kind kind = move_.kind;
    // Must precede the reset of `move_`, after which BlockName would give the insert's name for
    // every kind of move.
    UnblockAnimation(BlockName());
    move_ = Move{};
    if (kind == Kind::Insert) CheckFinish();
}

void GearsMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (!move_.active) return;
    // Stopped first, so that Run cannot resume and work on a record that Complete has cleared.
    stopRoutine(routine_);
    Complete();
}

void GearsMinigame::CheckFinish() {
    if (puzzle::every(allPieces, [](const GearPiece& p) { return p.movedIn; })) Finish();
}

void GearsMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

// Returns the first problem found, or an empty string when there is none.
std::string GearsMinigame::Unsolvable() const {
    if (!bigGear.get()) return "it has no gear";
    if (allPieces.size() != kSlots || allStartPositions.size() != kSlots || allEndPositions.size() != kSlots)
        return "it needs 8 pieces, 8 start and 8 end points (has " + std::to_string(allPieces.size()) + ", " +
               std::to_string(allStartPositions.size()) + " and " + std::to_string(allEndPositions.size()) + ")";
    for (size_t k = 0; k < kSlots; ++k) {
        const std::string n = std::to_string(k);
        if (!allStartPositions[k].get() || !allEndPositions[k].get()) return "slot " + n + " has no start or end point";
        // SlotOf numbers places that stand still; points carried by the gear would no longer match
        // those numbers.
        if (allEndPositions[k]->isChildOf(bigGear.get()) || allStartPositions[k]->isChildOf(bigGear.get()))
            return "the points of slot " + n + " turn with the gear";
        const GearPiece* piece = allPieces[k].get();
        if (!piece) return "piece " + n + " is missing";
        if (!piece->endPos.get()) return piece->gameObject()->name() + " has no end point";
        const engine::Collider2D* c = piece->gameObject()->getComponent<engine::Collider2D>();
        // The mask has one bit per layer, so a piece on layer 3 needs the bit of value 8.
        if (!c || !(puzzlePieceMask & (1u << piece->gameObject()->layer())))
            return piece->gameObject()->name() + " has no collider on the pieces' layers";
        // SlotOf wraps only once and relies on this range.
        if (piece->numberRotated < 0 || piece->numberRotated >= static_cast<int>(kSlots))
            return piece->gameObject()->name() + " counts " + std::to_string(piece->numberRotated) + " steps";
    }
    return {};
}

} // namespace game

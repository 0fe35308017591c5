/*
 * Runs each move as two routines side by side: one carries the tapped piece to the first place,
 * the other shifts the rest of the row. Both rely on `moving_`, the tapped piece, which stays set
 * until the settle time is over, and `canClick_` keeps a second move from starting meanwhile.
 * ShiftRest rewrites the row `tempLista_` in one step. The solve test reads each piece's
 * `currentID`, which Land and ShiftRest write, and not its position on screen.
 */
#include "game/puzzles/roomI/Room_I3_BoxMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <set>

namespace game {

namespace {
constexpr const char* kPressBlock = "press";
const engine::Vec3 kPopScale{1.5f, 1.5f, 1.5f};
const engine::Vec3 kRestScale{1, 1, 1};
} // namespace

void Room_I3_BoxMinigame::start() {
    tempLista_ = allObjects;
    canClick_ = true;
    if (translateDurationTime <= 0) {
        puzzle::report(actualMiniGameID, gameObject(), "a move of no time; it takes 1 s");
        translateDurationTime = 1.0f;
    }
}

// A move cut short by OnControllerDisabled is judged here, at the next update, not inside the
// disabling call.
void Room_I3_BoxMinigame::update() {
    if (recheck_) {
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

std::string Room_I3_BoxMinigame::Unsolvable() const {
    if (allObjects.empty()) return "it has no pieces";
    if (pozicije.size() < allObjects.size())
        return std::to_string(allObjects.size()) + " pieces but " + std::to_string(pozicije.size()) + " places";
    // `finalID`s in range and without repeats must form a full order of the row; pieces wanting 0,
    // 2, 2 are reported for place 2. Taps can reach every such order: tap the pieces from the last
    // wanted place back to the first.
    std::set<int> wanted;
    for (size_t k = 0; k < allObjects.size(); ++k) {
        const Room_I3_BoxPiece* piece = allObjects[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        if (!pozicije[k].get()) return "place " + std::to_string(k) + " is missing";
        if (piece->finalID < 0 || piece->finalID >= static_cast<int>(allObjects.size()))
            return "piece " + piece->gameObject()->name() + " wants place " + std::to_string(piece->finalID) +
                   " of a row of " + std::to_string(allObjects.size());
        if (!wanted.insert(piece->finalID).second) return "two pieces want place " + std::to_string(piece->finalID);
    }
    return {};
}

engine::Vec3 Room_I3_BoxMinigame::Place(size_t index, const Room_I3_BoxPiece& piece) const {
    const engine::GameObject* place = index < pozicije.size() ? pozicije[index].get() : nullptr;
    engine::Vec3 at = place ? place->transform().position() : transform().position();
    at.z = piece.transform().position().z; // pieces keep their depth
    return at;
}

void Room_I3_BoxMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || !canClick_) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<Room_I3_BoxPiece>() : nullptr;
    if (tempPiece_) puzzle::fire("piecePress");
}

void Room_I3_BoxMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved() || !tempPiece_) return;
    // `tempPiece_` outlives a release, and Pressed returns early during a move, so a release can
    // arrive here with the earlier piece still set; `canClick_` stops it from starting a second
    // move.
    if (isClick && canClick_) {
        canClick_ = false;
        shifted_ = false;
        moving_ = tempPiece_;
        pressedCor_ = startRoutine(TranslatePressedPiece(tempPiece_, translateDurationTime));
        restCor_ = startRoutine(TranslateRestPieces(translateDurationTime));
    }
    puzzle::fire("pieceRelease");
    CheckFinish();
}

engine::Routine Room_I3_BoxMinigame::TranslatePressedPiece(engine::Handle<Room_I3_BoxPiece> piece, float duration) {
    BlockAnimation(kPressBlock);
    engine::Transform& t = piece->transform();
    const engine::Vec3 start = t.position();
    const engine::Vec3 target = Place(0, *piece);
    const engine::Vec3 s0 = t.localScale();
    piece->SetMySpriteRendererOrder(kMovingOrder);
    // With a duration of 1 s the pop takes 0.1 s and about a tenth of the way. The other 0.9 s
    // start from wherever the piece then is, so a long frame causes no jump.
    const float pop = duration / 10;
    for (float elapsed = 0; elapsed < pop;) {
        elapsed += engine::Time::deltaTime();
        if (!piece) co_return;
        t.setPosition(puzzle::lerpClamped(start, target, elapsed / duration));
        t.setLocalScale(puzzle::lerpClamped(s0, kPopScale, elapsed / pop));
        co_await engine::NextFrame{};
    }
    const engine::Vec3 start2 = t.position();
    const float travel = duration - pop;
    for (float elapsed = 0; elapsed < travel;) {
        elapsed += engine::Time::deltaTime();
        if (!piece) co_return;
        const float f = elapsed / travel;
        t.setPosition(puzzle::lerpClamped(start2, target, f));
        t.setLocalScale(puzzle::lerpClamped(kPopScale, kRestScale, f));
        co_await engine::NextFrame{};
    }
    if (!piece) co_return;
    Land(*piece);
    // `moving_` must outlast the landing: ShiftRest may run a frame later than Land and needs the
    // handle to know which piece was tapped.
    co_await engine::WaitSeconds{kSettleSeconds};
    moving_ = nullptr;
    UnblockAnimation(kPressBlock);
    canClick_ = true;
    CheckFinish();
}

void Room_I3_BoxMinigame::Land(Room_I3_BoxPiece& piece) {
    piece.transform().setPosition(Place(0, piece));
    piece.transform().setLocalScale(kRestScale);
    piece.SetMySpriteRendererOrder(kRestOrder);
    piece.currentID = 0;
}

engine::Routine Room_I3_BoxMinigame::TranslateRestPieces(float duration) {
    const float half = duration * 0.5f;
    co_await engine::WaitSeconds{half};
    std::vector<engine::Handle<Room_I3_BoxPiece>> rest;
    std::vector<engine::Vec3> from;
    // In a row A B C D with C tapped, `rest` is A B D, bound for places 1, 2, 3: A and B move one
    // on, D is sent to where it already stands.
    for (const auto& h : tempLista_)
        if (h.get() && h.get() != moving_.get()) {
            rest.push_back(h);
            from.push_back(h->transform().position());
        }
    for (float elapsed = 0; elapsed < half;) {
        elapsed += engine::Time::deltaTime();
        for (size_t i = 0; i < rest.size(); ++i)
            if (Room_I3_BoxPiece* p = rest[i].get())
                p->transform().setPosition(puzzle::lerpClamped(from[i], Place(i + 1, *p), elapsed / half));
        co_await engine::NextFrame{};
    }
    ShiftRest();
    CheckFinish();
    co_await engine::NextFrame{};
}

// Puts the pieces other than the moving one on the places after the first,
// in their row order, and makes the moving one the first of the row.
void Room_I3_BoxMinigame::ShiftRest() {
    std::vector<engine::Handle<Room_I3_BoxPiece>> next{moving_};
    for (const auto& h : tempLista_)
        if (h.get() && h.get() != moving_.get()) next.push_back(h);
    for (size_t i = 1; i < next.size(); ++i) {
        Room_I3_BoxPiece& p = *next[i];
        p.transform().setPosition(Place(i, p));
        p.currentID = static_cast<int>(i);
    }
    tempLista_ = std::move(next);
    shifted_ = true;
}

void Room_I3_BoxMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // `moving_` is set through the travel and the settle time. Both routines are stopped first so
    // that neither writes over the final places, and `shifted_` tells whether the rest of the row
    // already has its own.
    if (Room_I3_BoxPiece* piece = moving_.get()) {
        stopRoutine(pressedCor_);
        stopRoutine(restCor_);
        Land(*piece);
        if (!shifted_) ShiftRest();
        recheck_ = true;
    }
    moving_ = nullptr;
    canClick_ = true;
    UnblockAnimation(kPressBlock);
}

// Land and ShiftRest may come in either order, and between them two pieces share a `currentID`,
// unless the first piece was tapped. With place 2 tapped in a row of three, after Land alone both
// the tapped piece and the old first one have 0. As the `finalID`s differ, the test cannot pass
// until both have run.
void Room_I3_BoxMinigame::CheckFinish() {
    if (solved()) return;
    if (puzzle::every(allObjects, [](const Room_I3_BoxPiece& p) { return p.isOnPos(); })) Finish();
}

void Room_I3_BoxMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game

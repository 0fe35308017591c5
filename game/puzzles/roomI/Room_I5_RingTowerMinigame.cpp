/*
 * Lets the player drag a whole peg while only its top ring travels along; the other rings wait in
 * `tempRingHolder` until the release. The release gives them back and starts CheckOnRelease, which
 * looks for another peg near the drop point, hands the top ring over if the numbers allow it and
 * returns the dragged peg to its start. `canPress_` is false from a press until the drop is
 * judged, and `judging_` shuts out input during the judging itself.
 */
#include "game/puzzles/roomI/Room_I5_RingTowerMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void Room_I5_RingTowerMinigame::start() { canPress_ = true; }

void Room_I5_RingTowerMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // Released clears `tempNiz_`, so a peg found here is one still being dragged; its rings and
    // its place are restored as if it had never been picked up.
    if (Room_I5_TowerPeg* peg = tempNiz_.get()) {
        ReturnHeldRings(*peg);
        peg->transform().setPosition(drag_.startPosition());
        peg->RearangeRings();
    }
    tempNiz_ = nullptr;
    judging_ = false;
    canPress_ = true;
}

void Room_I5_RingTowerMinigame::ReturnHeldRings(Room_I5_TowerPeg& peg) {
    if (engine::GameObject* holder = tempRingHolder.get())
        for (Room_I5_TowerRing* ring : holder->getComponentsInChildren<Room_I5_TowerRing>(true))
            ring->gameObject()->setParent(peg.gameObject(), true);
}

void Room_I5_RingTowerMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (judging_ || solved() || !canPress_) return;
    canPress_ = false;
    engine::GameObject* o = hit.gameObject();
    tempNiz_ = o ? o->getComponent<Room_I5_TowerPeg>() : nullptr;
    Room_I5_TowerPeg* peg = tempNiz_.get();
    if (!peg) return;
    drag_.begin(peg->transform().position(), screenPos);
    engine::GameObject* holder = tempRingHolder.get();
    if (holder) holder->transform().setPosition(peg->transform().position());
    const int top = peg->maxElementId();
    // Only the ring numbered `top` stays a child of the peg and so follows the drag.
    for (Room_I5_TowerRing* ring : peg->Rings()) {
        if (ring->number == top) tempRing_ = ring;
        else if (holder) ring->gameObject()->setParent(holder, true);
    }
    puzzle::fire(pressReaction);
}

void Room_I5_RingTowerMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (judging_ || solved() || canPress_) return;
    if (Room_I5_TowerPeg* peg = tempNiz_.get()) peg->transform().setPosition(drag_.follow(screenPos, transform().position()));
}

void Room_I5_RingTowerMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (judging_ || solved()) return;
    Room_I5_TowerPeg* peg = tempNiz_.get();
    if (!peg) {
        // The press that hit no peg had already cleared `canPress_`; without this no further press
        // would be taken.
        canPress_ = true;
        return;
    }
    // The rings must be back before the judging starts, since CheckOnRelease reads the peg's rings
    // and its top number again.
    ReturnHeldRings(*peg);
    // The routine of the drop before may still be waiting for its second finish test.
    stopRoutine(tempCor_);
    judging_ = true;
    tempCor_ = startRoutine(CheckOnRelease(tempNiz_, drag_.startPosition()));
    tempNiz_ = nullptr;
    puzzle::fire(releaseReaction);
}

engine::Routine Room_I5_RingTowerMinigame::CheckOnRelease(engine::Handle<Room_I5_TowerPeg> peg, engine::Vec3 start) {
    if (Room_I5_TowerPeg* p = peg.get()) {
        const engine::Vec3 at = p->transform().position();
        for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({at.x, at.y}, kReach, engine::Physics2D::AllLayers)) {
            Room_I5_TowerPeg* q = c->gameObject()->getComponent<Room_I5_TowerPeg>();
            // The circle is centred on the dragged peg, so it can find that peg itself, as well as
            // colliders that belong to no peg.
            if (!q || q->index == p->index) continue;
            // The first other peg decides.
            const int top = p->maxElementId();
            // A peg without children takes any ring. Otherwise its highest number must be below
            // the moving ring's: ring 4 goes onto a peg topped by 3, while ring 2 is refused
            // there, and so is an equal number. A refusal ends the search, and the ring stays on
            // its peg.
            if (q->gameObject()->childCount() > 0 && q->maxElementId() >= top) break;
            for (Room_I5_TowerRing* ring : p->Rings())
                if (ring->number == top) q->IncreaseRings(ring->gameObject());
            break;
        }
        p->RearangeRings();
        p->transform().setPosition(start);
        CheckFinish();
    }
    co_await engine::EndOfFrame{};
    // Input opens again at the end of the frame, before the second test, so a new drag can begin
    // during that wait.
    judging_ = false;
    canPress_ = true;
    co_await engine::WaitSeconds{kRecheckSeconds};
    CheckFinish();
}

void Room_I5_RingTowerMinigame::CheckFinish() {
    for (const engine::Handle<Room_I5_TowerPeg>& h : allPieces)
        if (const Room_I5_TowerPeg* peg = h.get(); peg && static_cast<int>(peg->currentRings.size()) == kRings) {
            Finish();
            return;
        }
}

void Room_I5_RingTowerMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(NormalObj.get(), SkipObj.get());
}

std::string Room_I5_RingTowerMinigame::Unsolvable() const {
    if (!tempRingHolder.get()) return "it has no ring holder";
    // A ring only ever moves to a peg with another `index`, so one peg alone allows no move.
    if (allPieces.size() < 2) return "it has fewer than two pegs";
    size_t rings = 0;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const Room_I5_TowerPeg* peg = allPieces[k].get();
        if (!peg) return "peg " + std::to_string(k) + " is missing";
        rings += peg->Rings().size();
    }
    if (rings < static_cast<size_t>(kRings))
        return "its pegs hold " + std::to_string(rings) + " rings, " + std::to_string(kRings) + " are needed";
    return {};
}

} // namespace game

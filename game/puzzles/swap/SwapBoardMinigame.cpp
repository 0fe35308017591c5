#include "game/puzzles/swap/SwapBoardMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <functional>

namespace game {

namespace {

void fire(const std::string& id) {
    if (id.empty()) return;
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(id, CompletionType::Normal);
}

} // namespace

void SwapBoardMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    dragStartPosition_ = screenPos;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<SwapPiece>() : nullptr;
    SwapPiece* piece = tempPiece_.get();
    if (!piece) return;
    tempStartPosition_ = piece->gameObject()->transform().position();
    piece->SetMySpriteRendererOrder(dragOrder);
    fire(pressReaction);
}

void SwapBoardMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    SwapPiece* piece = tempPiece_.get();
    if (solved() || !piece) return;
    engine::Vec2 now = ScreenToWorld(screenPos), from = ScreenToWorld(dragStartPosition_);
    engine::Vec3 at = tempStartPosition_ + engine::Vec3{now.x - from.x, now.y - from.y, 0};
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    const bool fourThree = zones && zones->isFourThree();
    const float halfW = fourThree ? 4.5f : 6.0f, halfH = fourThree ? 3.75f : 5.0f;
    engine::Vec3 centre = gameObject()->transform().position();
    at.x = std::clamp(at.x, centre.x - halfW, centre.x + halfW);
    at.y = std::clamp(at.y, centre.y - halfH, centre.y + halfH);
    piece->gameObject()->transform().setPosition(at);
}

void SwapBoardMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    SwapPiece* piece = tempPiece_.get();
    if (solved() || !piece) return;
    tempPiece_ = nullptr;
    if (isClick) piece->gameObject()->transform().setPosition(tempStartPosition_);
    else CheckOnRelease(piece, tempStartPosition_);
    piece->SetMySpriteRendererOrder(restOrder);
    fire(releaseReaction);
}

void SwapBoardMinigame::CheckOnRelease(SwapPiece* piece, engine::Vec3 startPosition) {
    engine::Transform& moved = piece->gameObject()->transform();
    engine::Vec3 at = moved.position();
    std::vector<engine::Collider2D*> found =
        engine::Physics2D::overlapCircleAll({at.x, at.y}, dropRadius, static_cast<uint32_t>(mask));
    auto other = std::find_if(found.begin(), found.end(),
                              [&](engine::Collider2D* c) { return c->gameObject() != piece->gameObject(); });
    SwapPiece* target = other == found.end() ? nullptr : (*other)->gameObject()->getComponent<SwapPiece>();
    if (!target) {
        moved.setPosition(startPosition);
        return;
    }
    moved.setPosition(target->gameObject()->transform().position());
    std::swap(piece->currentID, target->currentID);
    target->gameObject()->transform().setPosition(startPosition);
    CheckFinish();
}

void SwapBoardMinigame::CheckFinish() {
    for (const engine::Handle<SwapPiece>& handle : allObjects) {
        const SwapPiece* piece = handle.get();
        if (!piece || !piece->isOnPos()) return;
    }
    Finish();
}

void SwapBoardMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void SwapBoardMinigame::OnFinish() {
    for (const engine::Handle<SwapPiece>& handle : allObjects)
        if (SwapPiece* piece = handle.get()) piece->OpenPoklopac();
}

std::string SwapBoardMinigame::Unsolvable() const {
    // The places are the pieces' starting ids; a solution gives each piece a
    // place of its own whose id it allows (a matching of pieces to places).
    const size_t n = allObjects.size();
    std::vector<int> places;
    for (size_t k = 0; k < n; ++k) {
        const SwapPiece* piece = allObjects[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        places.push_back(piece->currentID);
    }
    std::vector<int> holder(n, -1); // the piece given each place
    std::function<bool(size_t, std::vector<bool>&)> assign = [&](size_t p, std::vector<bool>& seen) {
        const std::vector<int>& allowed = allObjects[p]->finalIDs;
        for (size_t place = 0; place < n; ++place) {
            if (seen[place] || std::find(allowed.begin(), allowed.end(), places[place]) == allowed.end()) continue;
            seen[place] = true;
            if (holder[place] < 0 || assign(static_cast<size_t>(holder[place]), seen)) {
                holder[place] = static_cast<int>(p);
                return true;
            }
        }
        return false;
    };
    for (size_t p = 0; p < n; ++p) {
        std::vector<bool> seen(n, false);
        if (!assign(p, seen))
            return "piece " + std::to_string(p) + " (" + allObjects[p]->gameObject()->name() +
                   ") finds no free place among the ids on the board";
    }
    return {};
}

} // namespace game

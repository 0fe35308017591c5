/*
 * Judges and fills a group by looking at the children of its position objects, so no separate
 * count has to be kept in step with the balls.
 */
#include "game/puzzles/ballbox/BallGroup.h"

#include "game/puzzles/ballbox/BallPiece.h"

#include <algorithm>

namespace game {

bool BallGroup::IsFull() const {
    return std::all_of(pozicije.begin(), pozicije.end(), [](const engine::Handle<engine::GameObject>& p) {
        return !p.get() || p->childCount() > 0;
    });
}

bool BallGroup::IsFullByIndex() const {
    if (!IsFull()) return false;
    return std::all_of(pozicije.begin(), pozicije.end(), [this](const engine::Handle<engine::GameObject>& p) {
        // A missing position passes IsFull but fails here, so a group that has one can be full
        // without being full by index.
        const BallPiece* ball = p.get() ? p->getComponentInChildren<BallPiece>(true) : nullptr;
        return ball && ball->index == indexGrupe;
    });
}

bool BallGroup::AddLoptica(engine::GameObject* ball) {
    for (const auto& p : pozicije) {
        engine::GameObject* position = p.get();
        if (!position || position->childCount() > 0) continue;
        ball->setParent(position);
        ball->transform().setLocalPosition({0, 0, -1});
        return true;
    }
    return false;
}

} // namespace game

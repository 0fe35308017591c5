/*
 * Carries one ball at a time from press to release. The press stores the ball, its parent, its
 * local position and the drag origin, and holds move the ball in world space from that origin. The
 * release, or the closing of the view, uses the stored place to undo the move unless a group takes
 * the ball. Which ball lies where is not stored here: the finish test reads it from the parent and
 * child links, so a dropped ball must have its new parent before the test runs.
 */
#include "game/puzzles/ballbox/BallBoxMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/ballbox/BallGroup.h"
#include "game/puzzles/ballbox/BallPiece.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <map>

namespace game {

void BallBoxMinigame::start() {
    // A second start would add another listener to each group, and one event would then run the
    // finish test twice.
    if (subscribed_) return;
    subscribed_ = true;
    engine::Handle<BallBoxMinigame> self(this);
    for (const auto& g : grupe)
        if (BallGroup* group = g.get())
            group->checkFinishEvent.add([self] {
                if (BallBoxMinigame* box = self.get()) box->CheckFinish();
            });
}

std::string BallBoxMinigame::Unsolvable() const {
    if (grupe.empty()) return "the box has no groups";
    std::map<int, size_t> balls, wanted;
    for (const BallPiece* b : gameObject()->getComponentsInChildren<BallPiece>(true)) ++balls[b->index];
    for (size_t g = 0; g < grupe.size(); ++g) {
        const BallGroup* group = grupe[g].get();
        if (!group) return "group " + std::to_string(g) + " is missing";
        const engine::Collider2D* c = group->gameObject()->getComponent<engine::Collider2D>();
        if (!c || !(mask & (1u << group->gameObject()->layer())))
            return "group " + group->gameObject()->name() + " has no collider a drop can find";
        // Groups that share an index add up: two groups of index 1 with three positions each want
        // 6 balls of index 1. The last group is left out because the finish test does not look at
        // it.
        if (g + 1 < grupe.size()) wanted[group->indexGrupe] += group->pozicije.size();
    }
    for (const auto& [index, count] : wanted)
        if (balls[index] < count)
            return std::to_string(count) + " balls of index " + std::to_string(index) + " are wanted, " +
                   std::to_string(balls[index]) + " lie in the box";
    return {};
}

void BallBoxMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    BallPiece* ball = o ? o->getComponent<BallPiece>() : nullptr;
    held_ = ball;
    if (!ball) return;
    // The ball stays a child of its position while it is dragged, so that position still counts as
    // taken and a drop on its own group needs another empty one.
    lastParent_ = ball->gameObject()->parent();
    startLocal_ = ball->transform().localPosition();
    drag_.begin(ball->transform().position(), screenPos);
    ball->SetMySpriteRendererOrder(heldOrder);
}

void BallBoxMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved()) return;
    if (BallPiece* ball = held_.get()) ball->transform().setPosition(drag_.follow(screenPos, transform().position()));
}

void BallBoxMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    BallPiece* ball = held_.get();
    // Cleared before the drop is judged, so if the controller is disabled as a result, it finds no
    // held ball and leaves the drop where it is.
    held_ = nullptr;
    if (!ball) return;
    ball->SetMySpriteRendererOrder(restOrder);
    if (isClick) {
        PutBack(*ball, startLocal_);
        return;
    }
    CheckOnRelease(*ball);
    puzzle::fire("pieceRelease");
}

void BallBoxMinigame::PutBack(BallPiece& ball, engine::Vec3 local) {
    // The parent comes first because `local` is measured in its space.
    if (engine::GameObject* parent = lastParent_.get()) ball.gameObject()->setParent(parent);
    ball.transform().setLocalPosition(local);
}

void BallBoxMinigame::CheckOnRelease(BallPiece& ball) {
    const engine::Vec3 at = ball.transform().position();
    const std::vector<engine::Collider2D*> found = engine::Physics2D::overlapCircleAll({at.x, at.y}, dropRadius, mask);
    auto other = std::find_if(found.begin(), found.end(),
                              [&](const engine::Collider2D* c) { return c->gameObject() != ball.gameObject(); });
    BallGroup* group = other == found.end() ? nullptr : (*other)->gameObject()->getComponent<BallGroup>();
    // A refused ball goes to (0, 0, -1) under its old parent, the same place AddLoptica gives,
    // whereas a click restores the exact place it had.
    if (!group || !group->AddLoptica(ball.gameObject())) PutBack(ball, {0, 0, -1});
    CheckFinish();
}

void BallBoxMinigame::CheckFinish() {
    if (grupe.empty()) return;
    for (size_t g = 0; g + 1 < grupe.size(); ++g) {
        const BallGroup* group = grupe[g].get();
        if (!group || !group->IsFullByIndex()) return;
    }
    Finish();
}

void BallBoxMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // a ball held as the close-up closes goes back where it lay
    if (BallPiece* ball = held_.get()) {
        ball->SetMySpriteRendererOrder(restOrder);
        PutBack(*ball, startLocal_);
    }
    held_ = nullptr;
}

void BallBoxMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game

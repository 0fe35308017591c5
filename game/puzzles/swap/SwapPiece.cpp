/*
 * Finds the piece's own renderer and collider at start, then judges its place by id and switches
 * its marks, draw order and collider on request. Optional parts are checked at each use, so a
 * piece without them skips that step.
 */
#include "game/puzzles/swap/SwapPiece.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

void SwapPiece::start() {
    mySpriteRenderer_ = gameObject()->getComponent<engine::SpriteRenderer>();
    myCollider_ = gameObject()->getComponent<engine::Collider2D>();
}

void SwapPiece::SetMySpriteRendererOrder(int index) {
    // With index 10 and ownOrderOffset 1 the own renderer sorts at 11 and the second one at 10.
    if (engine::SpriteRenderer* r = mySpriteRenderer_.get()) r->sortingOrder = index + ownOrderOffset;
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->sortingOrder = index;
}

bool SwapPiece::isOnPos() const {
    return std::find(finalIDs.begin(), finalIDs.end(), currentID) != finalIDs.end();
}

void SwapPiece::ShowFeedback() {
    if (engine::GameObject* mark = positiveFeedback.get()) mark->setActive(isOnPos());
}

void SwapPiece::OpenPoklopac() {
    engine::Collider2D* collider = myCollider_.get();
    // The cached handle is empty until start has run, so a piece taken out of play earlier is
    // looked up afresh.
    if (!collider) collider = gameObject()->getComponent<engine::Collider2D>();
    if (collider) collider->setEnabled(false);
}

void SwapPiece::SelectedState(bool shown) {
    if (engine::GameObject* frame = selectedState.get()) frame->setActive(shown);
}

} // namespace game

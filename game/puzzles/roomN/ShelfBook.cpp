/*
 * Applies a book's selected look, drawing order and collider state to its object, passing over
 * whatever part is absent.
 */
#include "game/puzzles/roomN/ShelfBook.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ShelfBook::ShowSelected(bool on) {
    // Set first and in any case, so selected() is right even for a book with no look to show.
    selected_ = on;
    if (engine::Animator* animator = gameObject()->getComponent<engine::Animator>();
        animator && animator->hasParameter("state"))
        animator->setBool("state", on);
    if (engine::GameObject* look = selectedLook.get()) look->setActive(on);
}

int ShelfBook::GetRenderOrder() const {
    // A result of 0 can mean order 0 or no renderer.
    const engine::SpriteRenderer* r = gameObject()->getComponent<engine::SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

void ShelfBook::SetRenderOrder(int order) {
    if (engine::SpriteRenderer* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->sortingOrder = order;
}

void ShelfBook::Holding(bool on) {
    if (engine::Collider2D* c = gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(on);
}

} // namespace game

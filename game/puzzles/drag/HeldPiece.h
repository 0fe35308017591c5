#pragma once
// The piece a drag puzzle holds between a press and its release: the
// `Piece` component on the object the press hit, dragged with PieceDrag and
// drawn at the puzzle's held sorting order while held. A press on anything
// else, or on a piece that `movable` refuses, holds nothing.

#include "game/puzzles/drag/PieceDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit2D.h"

namespace game {

template <class Piece> class HeldPiece {
public:
    // The piece under the press, now held; null when there is none.
    template <class Movable> Piece* grab(const engine::RaycastHit2D& hit, engine::Vec2 screenPos, int heldOrder,
                                          Movable movable) {
        engine::GameObject* target = hit.gameObject();
        Piece* piece = target ? target->template getComponent<Piece>() : nullptr;
        piece_ = piece && movable(*piece) ? piece : nullptr;
        if (!piece_) return nullptr;
        drag_.begin(piece->transform().position(), screenPos);
        piece->SetMySpriteRendererOrder(heldOrder);
        return piece;
    }
    Piece* grab(const engine::RaycastHit2D& hit, engine::Vec2 screenPos, int heldOrder) {
        return grab(hit, screenPos, heldOrder, [](const Piece&) { return true; });
    }
    // Moves the held piece after the pointer; `centre` is the puzzle's world position.
    void follow(engine::Vec2 screenPos, engine::Vec3 centre) const {
        if (Piece* piece = piece_.get()) piece->transform().setPosition(drag_.follow(screenPos, centre));
    }
    // Ends the hold and hands the piece back (null when none was held).
    Piece* letGo() {
        Piece* piece = piece_.get();
        piece_ = nullptr;
        return piece;
    }
    Piece* get() const { return piece_.get(); }
    // Where the held piece stood at the press.
    engine::Vec3 startPosition() const { return drag_.startPosition(); }

private:
    engine::Handle<Piece> piece_;
    PieceDrag drag_;
};

} // namespace game

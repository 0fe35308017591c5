#pragma once
// A dragged piece of the G rooms' puzzles (a match, a test tube, a candle),
// with a collider. Its renderer is the first sprite renderer on it or below
// it, found when it starts; SetMySpriteRendererOrder sets that one's order.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class RoomGPiece : public engine::Behaviour {
public:
    void start() override;
    void SetMySpriteRendererOrder(int order);
    void SetColliderEnabled(bool on);
    bool ColliderEnabled() const;

private:
    engine::Handle<engine::SpriteRenderer> mySpriteRenderer_;
};

} // namespace game

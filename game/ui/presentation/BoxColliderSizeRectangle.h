#pragma once
// Keeps the 2D box collider on its object the size of its UI rectangle and
// centred on it whatever the pivot; when it starts and on RefreshPosition.

#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"

namespace game {

class BoxColliderSizeRectangle : public engine::Behaviour {
public:
    static inline engine::Handle<BoxColliderSizeRectangle>& instance = bookStatics.boxColliderSizeRectangle;

    void RefreshPosition();
    void awake() override { instance = this; }
    void start() override { RefreshPosition(); }
};

} // namespace game

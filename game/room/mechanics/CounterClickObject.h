#pragma once
// The counting press target: every click on it counts one press.

#include "game/room/mechanics/CounterObject.h"

namespace game {

class CounterClickObject : public CounterObject {
public:
    void OnRelese(engine::Vec2 screenPos, bool isClick) override;
};

} // namespace game

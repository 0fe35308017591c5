#pragma once
// Replays pointer input the way the game's own input sees it. Positions are
// screen pixels; Drag is a routine that ends when the gesture is complete.

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game::testing {

class IInputReplayAdapter {
public:
    virtual ~IInputReplayAdapter() = default;
    virtual bool canHandle(engine::GameObject* target) = 0;
    virtual void press(engine::Vec2 screenPosition) = 0;
    virtual void hold(engine::Vec2 screenPosition) = 0;
    virtual void release(engine::Vec2 screenPosition) = 0;
    virtual engine::Routine drag(engine::Vec2 startScreen, engine::Vec2 endScreen, float duration) = 0;
    virtual bool isInputBlocked() = 0;
    virtual engine::Camera* getActiveCamera() = 0;
    virtual void pressMulti(const std::vector<engine::Vec2>& screenPositions) = 0;
    virtual void holdMulti(const std::vector<engine::Vec2>& screenPositions) = 0;
    virtual void releaseMulti(const std::vector<engine::Vec2>& screenPositions) = 0;
};

} // namespace game::testing

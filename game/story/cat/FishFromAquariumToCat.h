#pragma once
// Flies an object (a fish from the aquarium) to a target near the cat when
// enabled: from `initialPosition` (taken from the interface camera's screen
// into the room camera's world when `initPositionIsGood` is false) towards
// the target at `speed` units a second, shrinking towards 0.4; it hides
// itself on arrival. `didCallAnim` turns true once it is within 0.3 units,
// and then the cat catches it (a fish, or a mouse when `isFish` is false).
// On a canvas (the fish, its start and the cat all UI objects) it flies in
// the canvas's units through its anchored position.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class FishFromAquariumToCat : public engine::Behaviour {
public:
    static constexpr float kNear = 0.3f;
    static constexpr float kArrived = 0.05f;
    static constexpr float kEndScale = 0.4f;
    static constexpr float kScaleSpeed = 3;

    engine::Handle<engine::GameObject> targetTransform;
    engine::Handle<engine::GameObject> initialPosition;
    engine::Handle<engine::Camera> canvasCamera;
    engine::Handle<engine::Camera> mainCamera;
    bool isFish = true;
    bool initPositionIsGood = true;
    bool moveToTarget = false;
    bool didCallAnim = false;
    float speed = 10;

    void onEnable() override;
    void update() override;

private:
    bool flyOnCanvas();

    bool onCanvas_ = false;
    float canvasPerWorld_ = 1;
};

} // namespace game

#pragma once
// Follows the holder of the same id, which may sit in content loaded later:
// it looks for the holder every frame until one is there, then (with
// followWithOffset) keeps the distance of that moment as `offset` and (with
// followOnEnable) starts following: each frame its world position is the
// holder's plus offset, and optionally the holder's rotation and scale.
// ReturnToOriginal stops and puts back its own rotation and scale.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

class FollowObject : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> target;
    std::string followObjectId;
    bool followOnEnable = true;
    bool followWithOffset = true;
    bool followRotation = false;
    bool followScale = false;
    engine::Vec3 offset{};

    void start() override;
    void update() override;

    void StartFallow() { doFollow_ = true; }
    void StopFallow() { doFollow_ = false; }
    void ReturnToOriginal();
    bool Following() const { return doFollow_; }

private:
    bool doFollow_ = false;
    bool searching_ = false;
    engine::Quat originalRotation_{};
    engine::Vec3 originalScale_{1, 1, 1};
};

} // namespace game

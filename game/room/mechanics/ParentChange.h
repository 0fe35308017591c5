#pragma once
// Moves its object under the holder of the same id, which may sit in
// content loaded later: it looks every frame until one is there, then goes
// under it at localPositionInParent. ReturnToOriginalParent puts it back
// where it was when it started.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

class ParentChange : public engine::Behaviour {
public:
    std::string parentId;
    engine::Vec3 localPositionInParent{};

    void start() override;
    void update() override;
    void ReturnToOriginalParent();
    bool Moved() const { return !searching_; }

private:
    engine::Handle<engine::GameObject> originalParent_;
    engine::Vec3 originalPosition_{};
    engine::Quat originalRotation_{};
    engine::Vec3 originalScale_{1, 1, 1};
    bool searching_ = false;
};

} // namespace game

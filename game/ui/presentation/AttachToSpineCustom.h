#pragma once
// Keeps a target turned like an image attachment of a skeleton's slot: the
// attachment is taken when it starts; each frame, while a bone is named,
// the target's rotation becomes a turn about z by the attachment's angle.
// With no bone named the per-frame step does nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine

namespace game {

class AttachToSpineCustom : public engine::Behaviour {
public:
    std::string bone;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    std::string slotName;
    engine::Handle<engine::GameObject> target;
    std::optional<float> originalRotation; // of the slot's image attachment at start

    void start() override;
    void update() override;
};

} // namespace game

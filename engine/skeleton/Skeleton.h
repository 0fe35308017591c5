#pragma once
// One shown skeleton: the pose of its bones (local values and their world
// placement relative to the skeleton's object), its slots with their colour
// and attachment, and the skin that attachments are looked up in (then in
// the "default" skin). Animations write the pose through the animation
// state; code may change slots between updates (a slot's attachment or
// colour stays until an animation keys it again).

#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// x' = a·x + b·y + tx, y' = c·x + d·y + ty
struct SkeletonAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static SkeletonAffine of(Vec2 position, float degrees, Vec2 scale);
    SkeletonAffine operator*(const SkeletonAffine& o) const;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

struct SkeletonBonePose {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    SkeletonAffine world;
};

class SkeletonSlotState {
public:
    const std::string& name() const { return data_->name; }
    int index() const { return index_; }
    Color color{};
    // The attachment's name; empty when none is shown.
    const std::string& attachmentName() const { return attachment_; }
    void setAttachment(std::string name) { attachment_ = std::move(name); }
    // The attachment shown, through the skeleton's skin; null when none.
    const SkeletonAttachment* attachment() const;
    bool attachmentIsRegion() const { const auto* a = attachment(); return a && a->region; }

private:
    friend class Skeleton;
    const class Skeleton* skeleton_ = nullptr;
    const SkeletonSlot* data_ = nullptr;
    int index_ = 0;
    std::string attachment_;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    std::vector<SkeletonBonePose>& bones() { return bones_; }
    const std::vector<SkeletonBonePose>& bones() const { return bones_; }
    std::vector<SkeletonSlotState>& slots() { return slots_; }
    const std::vector<SkeletonSlotState>& slots() const { return slots_; }

    SkeletonSlotState* findSlot(const std::string& name);
    // False (and the skin unchanged) when there is no such skin.
    bool setSkin(const std::string& name);
    const SkeletonSkin* skin() const { return skin_; }
    const SkeletonAttachment* findAttachment(int slot, const std::string& name) const;

    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<SkeletonBonePose> bones_;
    std::vector<SkeletonSlotState> slots_;
    const SkeletonSkin* skin_ = nullptr;
};

} // namespace engine

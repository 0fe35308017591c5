/*
 * Holds the live pose of one skeleton over shared, read-only data. The constructor sizes bones and
 * slots to the data, picks a skin and loads the setup pose; after that, callers change local bone
 * values and then call updateWorldTransform() to bring the world placements up to date.
 * Attachments are stored by name and looked up on request, so a skin change shows at once.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

namespace engine {

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), the point (1, 0)
// becomes (2, 0), then (0, 2), then gets position added.
SkeletonAffine SkeletonAffine::of(Vec2 position, float degrees, Vec2 scale) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y};
}

// The product applies o first and this one second, so parent * local takes a point from the bone's
// space out to the parent's.
SkeletonAffine SkeletonAffine::operator*(const SkeletonAffine& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

const SkeletonAttachment* SkeletonSlotState::attachment() const {
    return attachment_.empty() ? nullptr : skeleton_->findAttachment(index_, attachment_);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones().size());
    slots_.resize(data_->slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        // The back pointer to this skeleton is what lets a slot resolve its attachment by itself;
        // it ties the slots to this object's address.
        slots_[i].skeleton_ = this;
        slots_[i].data_ = &data_->slots()[i];
        slots_[i].index_ = static_cast<int>(i);
    }
    if (!data_->skins().empty()) skin_ = &data_->skins().front();
    setBonesToSetupPose();
    setSlotsToSetupPose();
    updateWorldTransform();
}

SkeletonSlotState* Skeleton::findSlot(const std::string& name) {
    const int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

bool Skeleton::setSkin(const std::string& name) {
    const SkeletonSkin* s = data_->findSkin(name);
    if (!s) return false;
    skin_ = s;
    return true;
}

const SkeletonAttachment* Skeleton::findAttachment(int slot, const std::string& name) const {
    if (skin_)
        if (const SkeletonAttachment* a = skin_->find(slot, name)) return a;
    const SkeletonSkin* fallback = data_->findSkin("default");
    // When the default skin is already the current one it has just been searched, so it is not
    // searched again.
    return fallback && fallback != skin_ ? fallback->find(slot, name) : nullptr;
}

void Skeleton::setBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonBone& b = data_->bones()[i];
        bones_[i].position = b.position;
        bones_[i].rotation = b.rotation;
        bones_[i].scale = b.scale;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots()[i].color;
        slots_[i].attachment_ = data_->slots()[i].attachment;
    }
}

// One forward pass, so a parent has to stand before its children in the bone list; otherwise a
// child would be placed by the parent's previous world value.
void Skeleton::updateWorldTransform() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        SkeletonBonePose& p = bones_[i];
        const SkeletonAffine local = SkeletonAffine::of(p.position, p.rotation, p.scale);
        const int parent = data_->bones()[i].parent;
        p.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

} // namespace engine

#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteSource.h"
#include "engine/skeleton/SkeletonSource.h"
#include "engine/skeleton/SkeletonSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SkeletonAnimation::initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return true;
    std::shared_ptr<const SkeletonData> data = data_ ? data_ : SkeletonSource::resolve(skeletonData);
    if (!data) {
        if (!skeletonData.empty() || overwrite)
            Log::error("Skeleton", gameObject()->name() + ": no skeleton description" +
                                       (skeletonData.empty() ? std::string() : " '" + skeletonData + "'"));
        return false;
    }
    data_ = data;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<SkeletonAnimationState>(data);
    if (!initialSkin.empty() && !skeleton_->setSkin(initialSkin))
        Log::error("Skeleton", gameObject()->name() + ": no skin '" + initialSkin + "'");
    if (!animationName.empty()) state_->setAnimation(0, animationName, loop);
    state_->apply(*skeleton_);
    return true;
}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    skeleton_.reset();
    state_.reset();
    if (data_) initialize(true);
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return data_ && data_->findAnimation(name) != nullptr;
}

float SkeletonAnimation::animationDuration(const std::string& name) const {
    const SkeletonAnimationData* a = data_ ? data_->findAnimation(name) : nullptr;
    return a ? a->duration : 0;
}

std::vector<std::string> SkeletonAnimation::animationNames() const {
    std::vector<std::string> out;
    if (data_)
        for (const auto& a : data_->animations()) out.push_back(a.name);
    return out;
}

std::vector<std::string> SkeletonAnimation::skinNames() const {
    std::vector<std::string> out;
    if (data_)
        for (const auto& s : data_->skins()) out.push_back(s.name);
    return out;
}

std::vector<std::string> SkeletonAnimation::slotNames() const {
    std::vector<std::string> out;
    if (data_)
        for (const auto& s : data_->slots()) out.push_back(s.name);
    return out;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!skeleton_ || !skeleton_->setSkin(name)) {
        Log::error("Skeleton", gameObject()->name() + ": no skin '" + name + "'");
        return false;
    }
    return true;
}

SkeletonSlotState* SkeletonAnimation::findSlot(const std::string& name) {
    return skeleton_ ? skeleton_->findSlot(name) : nullptr;
}

void SkeletonAnimation::clearTracks() {
    if (state_) state_->clearTracks();
}

void SkeletonAnimation::update(float dt) {
    if (!state_) return;
    state_->update(dt * timeScale);
    if (!state_) return; // a callback replaced the description
    state_->apply(*skeleton_);
    updateComplete.raise(*this);
}

void SkeletonAnimation::applyNow() {
    if (state_) state_->apply(*skeleton_);
}

void SkeletonAnimation::awake() { initialize(); }

void SkeletonAnimation::onEnable() {
    if (SkeletonSystem* s = SkeletonSystem::current()) s->add(*this);
}

void SkeletonAnimation::onDisable() {
    if (SkeletonSystem* s = SkeletonSystem::current()) s->remove(*this);
}

std::shared_ptr<const SpriteImage> SkeletonAnimation::spriteOf(const SkeletonAttachment& a) const {
    if (!a.sprite.empty())
        if (auto s = SpriteSource::resolve(a.sprite)) return s;
    return SpriteImage::placeholder(a.name, static_cast<int>(a.size.x), static_cast<int>(a.size.y));
}

bool SkeletonAnimation::quadOf(const SkeletonSlotState& slot, std::shared_ptr<const SpriteImage>& sprite,
                               Quad& quad) const {
    const SkeletonAttachment* a = slot.attachment();
    if (!a || !a->region) return false;
    sprite = spriteOf(*a);
    const Vec2 size = sprite->worldSize();
    const float x0 = -sprite->pivot.x * size.x, x1 = (1 - sprite->pivot.x) * size.x;
    const float y0 = -sprite->pivot.y * size.y, y1 = (1 - sprite->pivot.y) * size.y;
    const SkeletonAffine place = skeleton_->bones()[static_cast<size_t>(skeleton_->data().slots()[static_cast<size_t>(slot.index())].bone)].world *
                                 SkeletonAffine::of(a->position, a->rotation, a->scale);
    const Transform& t = transform();
    const std::array<Vec2, 4> local{Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    for (size_t i = 0; i < 4; ++i) quad.corners[i] = t.transformPoint(Vec3(place.apply(local[i])));
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
        const float tw = static_cast<float>(sprite->texture->width()), th = static_cast<float>(sprite->texture->height());
        u0 = sprite->rect.x / tw;
        u1 = sprite->rect.xMax() / tw;
        v0 = sprite->rect.y / th;
        v1 = sprite->rect.yMax() / th;
    }
    quad.uvs = {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
    return true;
}

Bounds SkeletonAnimation::bounds() const {
    std::vector<Vec3> points;
    if (skeleton_)
        for (const SkeletonSlotState& slot : skeleton_->slots()) {
            std::shared_ptr<const SpriteImage> sprite;
            Quad q;
            if (quadOf(slot, sprite, q)) points.insert(points.end(), q.corners.begin(), q.corners.end());
        }
    if (points.empty()) return {transform().position(), {}};
    return Bounds::around(points);
}

void SkeletonAnimation::collect(DrawList& list) {
    if (!skeleton_) return;
    for (const SkeletonSlotState& slot : skeleton_->slots()) {
        std::shared_ptr<const SpriteImage> sprite;
        Quad q;
        if (!quadOf(slot, sprite, q)) continue;
        Color tint = color * slot.color * materialColor();
        std::shared_ptr<const Texture> texture = sprite->texture;
        if (!texture) {
            const std::string& label = slot.attachmentName();
            auto& cached = placeholders_[label];
            if (!cached)
                cached = PlaceholderArt::texture(label, PlaceholderArt::colorForName(label),
                                                 std::clamp(static_cast<int>(sprite->rect.width), 8, 1024),
                                                 std::clamp(static_cast<int>(sprite->rect.height), 8, 1024));
            texture = cached;
        }
        DrawItem& item = list.beginItem(std::move(texture), tint);
        item.mask = maskInteraction;
        list.addQuad({q.corners[0], q.uvs[0]}, {q.corners[1], q.uvs[1]}, {q.corners[2], q.uvs[2]},
                     {q.corners[3], q.uvs[3]});
    }
}

} // namespace engine

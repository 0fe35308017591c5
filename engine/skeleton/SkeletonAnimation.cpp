/*
 * Connects a skeleton description to an object: initialize() gets the description, then builds the
 * pose and the animation state from it. An update advances the state, writes its result into the
 * pose and raises updateComplete. Drawing and bounds both start from drawnQuads(), which turns the
 * current pose into textured quads in skeleton space, and then apply the object's transform.
 * Enabling and disabling the component adds it to and removes it from the current SkeletonSystem.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteSource.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonSource.h"
#include "engine/skeleton/SkeletonSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SkeletonAnimation::initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return true;
    // A description already held, whether set in code or resolved earlier, takes precedence over
    // the address.
    std::shared_ptr<const SkeletonData> data = data_ ? data_ : SkeletonSource::resolve(skeletonData);
    if (!data) {
        // An empty address on a plain call stays quiet, so an object can wake first and be given
        // its description in code later.
        if (!skeletonData.empty() || overwrite)
            Log::error("Skeleton", gameObject()->name() + ": no skeleton description" +
                                       (skeletonData.empty() ? std::string() : " '" + skeletonData + "'"));
        return false;
    }
    data_ = data;
    skeleton_ = std::make_shared<Skeleton>(data);
    state_ = std::make_shared<SkeletonAnimationState>(data);
    // An unknown skin is logged but does not stop the setup; the skin chosen by the Skeleton
    // constructor stays.
    if (!initialSkin.empty() && !skeleton_->setSkin(initialSkin))
        Log::error("Skeleton", gameObject()->name() + ": no skin '" + initialSkin + "'");
    if (playOnAwake && !animationName.empty()) state_->setAnimation(0, animationName, loop);
    // Applying here gives a posed skeleton before the first update, even when no animation was
    // started.
    state_->apply(*skeleton_);
    return true;
}

// The old pose and state go first, so null data leaves the component uninitialised instead of
// showing the former skeleton.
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
    // Before initialisation there is no skeleton to ask, which is reported in the same way as an
    // unknown skin.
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
    // The local pointer keeps the state alive while its own callbacks run, since one of them may
    // call setSkeletonData() and drop the member.
    const std::shared_ptr<SkeletonAnimationState> state = state_;
    if (!state) return;
    state->update(dt * timeScale);
    // After such a replacement this state no longer belongs to skeleton_. A new state was already
    // applied by initialize(), and with null data there is no skeleton left to write to.
    if (state != state_) return; // a callback replaced the description
    state->apply(*skeleton_);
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
    // An empty address, or one that resolves to nothing, falls through to a placeholder of the
    // attachment's size, cut to whole numbers.
    if (!a.sprite.empty())
        if (auto s = SpriteSource::resolve(a.sprite)) return s;
    return SpriteImage::placeholder(a.name, static_cast<int>(a.size.x), static_cast<int>(a.size.y));
}

// Works from the world transforms of the last apply, so bone values changed since then do not show
// until updateWorldTransform() runs. Slot colours and attachments are read directly and show at
// once.
std::vector<SkeletonAnimation::DrawnQuad> SkeletonAnimation::drawnQuads() const {
    std::vector<DrawnQuad> out;
    if (!skeleton_) return out;
    for (const SkeletonSlotState& slot : skeleton_->slots()) {
        const SkeletonAttachment* a = slot.attachment();
        if (!a || !a->region) continue;
        std::shared_ptr<const SpriteImage> sprite = spriteOf(*a);
        const Vec2 size = sprite->worldSize();
        // The pivot becomes the quad's origin: a sprite 2 by 1 with pivot (0.5, 0.5) spans -1 to 1
        // in x and -0.5 to 0.5 in y.
        const float x0 = -sprite->pivot.x * size.x, x1 = (1 - sprite->pivot.x) * size.x;
        const float y0 = -sprite->pivot.y * size.y, y1 = (1 - sprite->pivot.y) * size.y;
        const int bone = skeleton_->data().slots()[static_cast<size_t>(slot.index())].bone;
        // The attachment's own offset applies first, inside the bone's space, and the bone's world
        // placement second.
        const SkeletonAffine place =
            skeleton_->bones()[static_cast<size_t>(bone)].world * SkeletonAffine::of(a->position, a->rotation, a->scale);
        DrawnQuad q;
        q.corners = {place.apply({x0, y0}), place.apply({x1, y0}), place.apply({x1, y1}), place.apply({x0, y1})};
        q.tint = color * slot.color;
        q.texture = sprite->texture;
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        // Pixel rectangles become fractions of the texture: a left edge at 64 in a texture 256
        // wide gives u 0.25. The size test keeps the division away from zero.
        if (q.texture && q.texture->width() > 0 && q.texture->height() > 0) {
            const float tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
            u0 = sprite->rect.x / tw;
            u1 = sprite->rect.xMax() / tw;
            v0 = sprite->rect.y / th;
            v1 = sprite->rect.yMax() / th;
        } else {
            // An attachment is a part of the figure: a rounded shape in the
            // slot's colour (a white slot takes a colour from the name), unlabelled.
            const bool white = q.tint.r >= 1 && q.tint.g >= 1 && q.tint.b >= 1;
            // The reference points into the cache itself, so filling it below stores the texture
            // for later frames.
            std::shared_ptr<const Texture>& cached = placeholders_[a->name];
            if (!cached)
                cached = PlaceholderArt::texture({}, white ? PlaceholderArt::colorForName(a->name) : Color{1, 1, 1, 1},
                                                 PlaceholderShape::Rounded,
                                                 std::clamp(static_cast<int>(sprite->rect.width), 8, 1024),
                                                 std::clamp(static_cast<int>(sprite->rect.height), 8, 1024));
            q.texture = cached;
            // The colour is now in the texture, so the tint turns white to avoid colouring twice;
            // alpha is kept so that fading still works.
            if (white) q.tint = Color{1, 1, 1, q.tint.a};
        }
        q.uvs = {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
        out.push_back(std::move(q));
    }
    return out;
}

bool SkeletonAnimation::drawsOnCanvas() const { return gameObject()->getComponent<SkeletonGraphic>() != nullptr; }

// All four corners are transformed before the box is built, so it still encloses the figure when
// the object is rotated. With nothing to draw, it shrinks to the object's position.
Bounds SkeletonAnimation::bounds() const {
    std::vector<Vec3> points;
    for (const DrawnQuad& q : drawnQuads())
        for (Vec2 c : q.corners) points.push_back(transform().transformPoint(Vec3(c)));
    if (points.empty()) return {transform().position(), {}};
    return Bounds::around(points);
}

void SkeletonAnimation::collect(DrawList& list) {
    // With a SkeletonGraphic on the object the canvas does the drawing; going on would show the
    // figure a second time in the world.
    if (drawsOnCanvas()) return;
    const Transform& t = transform();
    for (DrawnQuad& q : drawnQuads()) {
        // The quads are a fresh copy made for this call, so the texture pointer can be moved out
        // of them.
        DrawItem& item = list.beginItem(std::move(q.texture), q.tint * materialColor());
        item.mask = maskInteraction;
        std::array<DrawVertex, 4> v;
        for (size_t i = 0; i < 4; ++i) v[i] = {t.transformPoint(Vec3(q.corners[i])), q.uvs[i]};
        list.addQuad(v[0], v[1], v[2], v[3]);
    }
}

} // namespace engine

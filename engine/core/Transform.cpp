/*
 * Derives world placement on demand by recursing up the parent chain; only local values are
 * stored. World setters convert into the parent's space, write the local value and call touch() so
 * that caches notice the change.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
float safeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
} // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotation, then translation: with scale 2, no rotation and position (5,0,0),
    // local (1,0,0) becomes (7,0,0) in the parent's space.
    Vec3 p = localRotation_ * Vec3::scale(local, localScale_) + localPosition_;
    const Transform* par = parent();
    return par ? par->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* par = parent();
    Vec3 p = par ? par->inverseTransformPoint(world) : world;
    Vec3 r = localRotation_.inverse() * (p - localPosition_);
    // Undoes the steps in reverse order. An axis with scale 0 cannot be inverted and yields 0
    // rather than infinity or NaN.
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* par = parent();
    return par ? par->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* par = parent();
    localPosition_ = par ? par->inverseTransformPoint(world) : world;
    touch();
}

Quat Transform::rotation() const {
    const Transform* par = parent();
    return par ? (par->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat world) {
    const Transform* par = parent();
    localRotation_ = par ? (par->rotation().inverse() * world).normalized() : world.normalized();
    touch();
}

Vec3 Transform::lossyScale() const {
    const Transform* par = parent();
    return par ? Vec3::scale(par->lossyScale(), localScale_) : localScale_;
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

} // namespace engine

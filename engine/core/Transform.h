#pragma once
// Placement of a GameObject: local position, rotation and scale relative to
// its parent, and the world values derived through the parent chain.
//
// Change stamps: every change of a transform's placement (a setter, or its
// object moving to another parent) gives it a new version, taken from one
// global counter. So caches of world placements (physics shapes) can tell in
// O(1) whether anything moved at all (changeCount()) and, walking up the
// parent chain, whether one object's world placement may have changed (the
// largest version on the chain grew).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; touch(); }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { localRotation_ = q.normalized(); touch(); }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::euler(degrees); touch(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; touch(); }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    // World scale as the product of the scales up the chain.
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Turns about a world axis through a world point.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);

    // Stamp of this transform's last change (0: never changed).
    uint64_t version() const { return version_; }
    // Number of placement changes so far, over all transforms (main thread).
    static uint64_t changeCount() { return changeCount_; }
    // Gives this transform a new version (the setters call it; so does
    // reparenting, which moves the world placement below).
    void touch() { version_ = ++changeCount_; }

private:
    GameObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    static inline uint64_t changeCount_ = 0;
};

} // namespace engine

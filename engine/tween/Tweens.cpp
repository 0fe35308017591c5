/*
 * Builds each tween from a getter and a setter and adds it to the current manager, which owns it;
 * callers get a reference for further settings. The functions hold handles rather than pointers
 * and rely on ValueTween checking its target before it calls them. Nothing is read from the target
 * at creation: the start value comes when the tween begins, so settings such as the rotation mode
 * can still be attached to the returned tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {

namespace {

// The target decides when the tween stops; the owner only lets a kill by object find tweens made
// on its components.
template <class T>
ValueTween<T>& make(Object* target, Object* owner, typename ValueTween<T>::Getter get,
                    typename ValueTween<T>::Setter set, T to, float duration) {
    return TweenManager::current().add(
        std::make_shared<ValueTween<T>>(target, owner, std::move(get), std::move(set), to, duration));
}

// Transform tweens: the functions read and write the object's transform.
template <class T, class Get, class Set>
ValueTween<T>& onTransform(GameObject& object, T to, float duration, Get get, Set set) {
    // The handle and the tween's target are the same object, so the target check before each call
    // covers this handle too.
    Handle<GameObject> h(&object);
    return make<T>(&object, &object, [h, get] { return get(h->transform()); },
                   [h, set](const T& v) { set(h->transform(), v); }, to, duration);
}

// Gives an end angle at most 180 degrees from the start. From 350 to 10 the difference is -340,
// which becomes 20, so the result is 370: it may leave 0..360 so that a plain blend goes the short
// way. Whole turns vanish, so 0 to 720 stays at 0.
float shortWay(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

// The adjustment waits for begin(), when the start angles are known and a relative end has been
// added up. A relative 270 from 0 therefore turns to -90 in Fast mode, while FullAngle keeps 270.
// There is one prepare slot, so a caller who sets another replaces this one.
void rotateMode(ValueTween<Vec3>& t, RotateMode mode) {
    if (mode == RotateMode::Fast)
        t.prepare([](Vec3& from, Vec3& to) { to = {shortWay(from.x, to.x), shortWay(from.y, to.y), shortWay(from.z, to.z)}; });
}

// Alpha and colour of anything with a `color` field.
template <class C>
ValueTween<float>& alphaOf(C& component, float alpha, float duration) {
    // Writes the alpha alone, so red, green and blue can be changed by other code during the fade.
    Handle<C> h(&component);
    return make<float>(&component, component.gameObject(), [h] { return h->color.a; },
                       [h](const float& a) { h->color.a = a; }, alpha, duration);
}

template <class C>
ValueTween<Color>& colorOf(C& component, Color to, float duration) {
    // Writes all four channels, so if a fade runs on the same component, whichever steps later
    // sets the alpha.
    Handle<C> h(&component);
    return make<Color>(&component, component.gameObject(), [h] { return h->color; },
                       [h](const Color& c) { h->color = c; }, to, duration);
}

} // namespace

ValueTween<Vec3>& Tweens::move(GameObject& object, Vec3 to, float duration) {
    return onTransform(object, to, duration, [](Transform& t) { return t.position(); },
                       [](Transform& t, Vec3 v) { t.setPosition(v); });
}

ValueTween<float>& Tweens::moveX(GameObject& object, float x, float duration) {
    return onTransform(object, x, duration, [](Transform& t) { return t.position().x; }, [](Transform& t, float v) {
        // The position is read afresh each step and only x is replaced, so a moveY() on the same
        // object can run at the same time.
        Vec3 p = t.position();
        p.x = v;
        t.setPosition(p);
    });
}

ValueTween<float>& Tweens::moveY(GameObject& object, float y, float duration) {
    return onTransform(object, y, duration, [](Transform& t) { return t.position().y; }, [](Transform& t, float v) {
        Vec3 p = t.position();
        p.y = v;
        t.setPosition(p);
    });
}

ValueTween<Vec3>& Tweens::localMove(GameObject& object, Vec3 to, float duration) {
    return onTransform(object, to, duration, [](Transform& t) { return t.localPosition(); },
                       [](Transform& t, Vec3 v) { t.setLocalPosition(v); });
}

ValueTween<Vec3>& Tweens::scale(GameObject& object, Vec3 to, float duration) {
    return onTransform(object, to, duration, [](Transform& t) { return t.localScale(); },
                       [](Transform& t, Vec3 v) { t.setLocalScale(v); });
}

ValueTween<Vec3>& Tweens::rotate(GameObject& object, Vec3 euler, float duration, RotateMode mode) {
    auto& t = onTransform(object, euler, duration, [](Transform& tr) { return tr.eulerAngles(); },
                          [](Transform& tr, Vec3 v) { tr.setEulerAngles(v); });
    // Attaching this after the tween was added is in time, as begin() runs at a later step.
    rotateMode(t, mode);
    return t;
}

ValueTween<Vec3>& Tweens::localRotate(GameObject& object, Vec3 euler, float duration, RotateMode mode) {
    auto& t = onTransform(object, euler, duration, [](Transform& tr) { return tr.localEulerAngles(); },
                          [](Transform& tr, Vec3 v) { tr.setLocalEulerAngles(v); });
    rotateMode(t, mode);
    return t;
}

ValueTween<float>& Tweens::fade(SpriteRenderer& renderer, float alpha, float duration) {
    return alphaOf(renderer, alpha, duration);
}

ValueTween<float>& Tweens::fade(Graphic& graphic, float alpha, float duration) {
    return alphaOf(graphic, alpha, duration);
}

ValueTween<float>& Tweens::fade(CanvasGroup& group, float alpha, float duration) {
    // The group has an alpha of its own instead of a colour, so alphaOf() does not fit.
    Handle<CanvasGroup> h(&group);
    return make<float>(&group, group.gameObject(), [h] { return h->alpha; }, [h](const float& a) { h->alpha = a; },
                       alpha, duration);
}

ValueTween<Color>& Tweens::color(SpriteRenderer& renderer, Color to, float duration) {
    return colorOf(renderer, to, duration);
}

ValueTween<Color>& Tweens::color(Graphic& graphic, Color to, float duration) { return colorOf(graphic, to, duration); }

ValueTween<float>& Tweens::value(float from, float to, float duration, std::function<void(float)> set, Object* target) {
    // The from() below means the getter is not needed for the start. Without a target the tween
    // has no object to be killed by, so stopping it early takes kill(), an id or killAll(). The
    // setter must hold a function, since calling an empty one throws.
    return make<float>(target, target, [from] { return from; }, [set = std::move(set)](const float& v) { set(v); },
                       to, duration)
        .from(from);
}

ValueTween<float>& Tweens::intValue(int from, int to, float duration, std::function<void(int)> set, Object* target) {
    // The blend runs in float and is rounded only on the way out, halves away from zero: 2.5 gives
    // 3 and -2.5 gives -3. The setter runs at each step, even when the rounded number has not
    // changed.
    return value(static_cast<float>(from), static_cast<float>(to), duration,
                 [set = std::move(set)](float v) { set(static_cast<int>(std::lround(v))); }, target);
}

// Fill it before the manager's next step: an empty sequence has no duration, so it completes at
// its first step and leaves the list.
Sequence& Tweens::sequence() { return TweenManager::current().add(std::make_shared<Sequence>()); }

// Reaches only the current loop's manager; tweens held by another loop's manager go on.
int Tweens::kill(const Object& target, bool complete) { return TweenManager::current().kill(target, complete); }

int Tweens::killById(std::string_view id, bool complete) { return TweenManager::current().killById(id, complete); }

bool Tweens::isTweening(const Object& target) { return TweenManager::current().isTweening(target); }

} // namespace engine

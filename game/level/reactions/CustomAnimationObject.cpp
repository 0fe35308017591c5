/*
 * Runs one current tween at a time over a sprite's alpha and the object's transform.
 * PlayCustomAnimation picks tweens by id, StartAnimation records the start values and raises a
 * flag for each driven channel, and Step, called from the start and then from update, writes the
 * eased values. When the time is up Step calls Finish, which writes the end values, clears the
 * flags and may start a chained tween through StartAnimation again.
 */
#include "game/level/reactions/CustomAnimationObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "CustomAnimationObject";

using Type = CustomAnimationObject::AnimationType;

engine::Vec3 lerp(engine::Vec3 from, engine::Vec3 to, float e) { return from + (to - from) * e; }

// From where a channel runs to where it ends: the "In" kinds come back to the start.
std::pair<engine::Vec3, engine::Vec3> span(engine::Vec3 start, engine::Vec3 offset, bool in) {
    // With start 10 and offset 5, "In" runs from 15 to 10 and the other way runs from 10 to 15.
    return in ? std::pair{start + offset, start} : std::pair{start, start + offset};
}

std::pair<float, float> alphaSpan(const Type& a) {
    const float low = a.minMaxOpacity.x, high = a.minMaxOpacity.y;
    // With opacity limits 0.2 and 1, FadeIn runs from 0.2 to 1; the other kinds run from 1 to 0.2.
    return a.fadeType == Type::FadeType::FadeIn ? std::pair{low, high} : std::pair{high, low};
}

} // namespace

float CustomAnimationObject::CalculateEasing(float time, float length, engine::Ease curve) {
    // A length of zero or less counts as finished, which avoids the division and yields the
    // curve's end.
    const float t = length > 0 ? time / length : 1.0f;
    return engine::Easing::evaluateClamped(curve, t);
}

// Covers just the tweens carrying this id; the length of a chained tween with another id is not
// added.
float CustomAnimationObject::LongestLength(const std::string& reactionId) const {
    float longest = 0;
    for (const AnimationType& a : animations)
        if (a.reactionId == reactionId) longest = std::max(longest, a.timeLength);
    return longest;
}

void CustomAnimationObject::PlayCustomAnimation(const std::string& reactionId) {
    if (animations.empty()) {
        engine::Log::info(kTag, "invalid animation");
        return;
    }
    const std::vector<AnimationType> list = animations; // a start may fire calls that change the list
    // Each match replaces the current tween but leaves raised flags alone. A fade followed by a
    // move under one id therefore runs both channels, with the second tween's length and settings.
    for (const AnimationType& a : list)
        if (a.reactionId == reactionId) StartAnimation(a);
}

void CustomAnimationObject::StartAnimation(const AnimationType& animation) {
    currentAnimation = animation;
    currentAnimationTime = 0;
    engine::Transform& t = transform();
    if (animation.fadeType != Type::FadeType::None) {
        // The whole colour is kept so that later steps replace its alpha and leave red, green and
        // blue as they were.
        if (engine::SpriteRenderer* sprite = animation.spriteRenderer.get()) fadeColor = sprite->color;
        isFading = true;
    }
    if (animation.translateType != Type::TranslateType::None) {
        startingTranslatePosition = t.position();
        isTranslating = true;
    }
    if (animation.scaleType != Type::ScaleType::None) {
        startingScaleValue = t.localScale();
        isScaling = true;
    }
    if (animation.rotationType != Type::RotationType::None) {
        startingRotationValue = t.localEulerAngles();
        isRotating = true;
    }
    isAnimating = true;
    // Step activates the object after writing the first values, so it does not appear in its old
    // pose.
    checkEnabled = true;
    // A chain of tweens shorter than a frame would start itself forever inside one step.
    if (chainDepth_ <= 1) Step();
    // Timed calls run as routines of their own, so another tween taking over does not stop them.
    if (animation.enableEvents)
        for (const AnimationEventInTime& event : animation.listOfEventsInTime)
            startRoutine(FireAfter(event.delay, event.eventToFire));
}

engine::Routine CustomAnimationObject::FireAfter(float delay, engine::PersistentCallList calls) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    calls.invoke();
}

void CustomAnimationObject::update() {
    if (isAnimating) Step();
}

void CustomAnimationObject::Step() {
    const AnimationType& a = currentAnimation;
    engine::Transform& t = transform();
    if (isFading) {
        if (engine::SpriteRenderer* sprite = a.spriteRenderer.get()) {
            const auto [from, to] = alphaSpan(a);
            engine::Color c = fadeColor;
            c.a = from + CalculateEasing(currentAnimationTime, a.timeLength, a.typeOfFade) * (to - from);
            sprite->color = c;
        }
    }
    if (isTranslating) {
        const auto [from, to] = span(startingTranslatePosition, a.translateOffset, a.translateType == Type::TranslateType::TranslateIn);
        t.setPosition(lerp(from, to, CalculateEasing(currentAnimationTime, a.timeLength, a.typeOfTranslate)));
    }
    if (isScaling) {
        const auto [from, to] = span(startingScaleValue, a.offsetScale, a.scaleType == Type::ScaleType::ScaleIn);
        t.setLocalScale(lerp(from, to, CalculateEasing(currentAnimationTime, a.timeLength, a.typeOfScale)));
    }
    if (isRotating) {
        const auto [from, to] = span(startingRotationValue, a.offsetRotation, a.rotationType == Type::RotationType::RotateIn);
        t.setLocalEulerAngles(lerp(from, to, CalculateEasing(currentAnimationTime, a.timeLength, a.typeOfRotation)));
    }
    if (checkEnabled) {
        checkEnabled = false;
        gameObject()->setActive(true);
    }
    // Time is added after the values are written: a 1 s tween at 0.25 s a frame is drawn at 0,
    // 0.25, 0.5 and 0.75, and the fourth step then goes on to Finish.
    currentAnimationTime += engine::Time::deltaTime();
    if (currentAnimationTime >= a.timeLength) Finish();
}

void CustomAnimationObject::Finish() {
    const AnimationType a = currentAnimation; // a chained start replaces it
    engine::Transform& t = transform();
    if (isFading)
        if (engine::SpriteRenderer* sprite = a.spriteRenderer.get()) {
            engine::Color c = fadeColor;
            c.a = alphaSpan(a).second;
            sprite->color = c;
        }
    if (isTranslating)
        t.setPosition(span(startingTranslatePosition, a.translateOffset, a.translateType == Type::TranslateType::TranslateIn).second);
    if (isScaling) t.setLocalScale(span(startingScaleValue, a.offsetScale, a.scaleType == Type::ScaleType::ScaleIn).second);
    if (isRotating)
        t.setLocalEulerAngles(span(startingRotationValue, a.offsetRotation, a.rotationType == Type::RotationType::RotateIn).second);
    // StartAnimation only raises flags, so they are cleared before the chain goes on; otherwise
    // this tween's channels would carry over into the next one.
    isAnimating = isFading = isTranslating = isScaling = isRotating = false;
    if (!a.playAnimationAfter) return;
    if (a.animationAfterIndex < 0 || a.animationAfterIndex >= static_cast<int>(animations.size())) {
        engine::Log::error(kTag, gameObject()->name() + ": no tween at index " + std::to_string(a.animationAfterIndex) +
                                     " to play afterwards");
        return;
    }
    // If tween A ends in update, B starts at depth 1 and steps at once. If B ends in that step
    // too, C starts at depth 2, skips its immediate step and waits for the next update.
    ++chainDepth_;
    StartAnimation(animations[static_cast<size_t>(a.animationAfterIndex)]);
    --chainDepth_;
}

} // namespace game

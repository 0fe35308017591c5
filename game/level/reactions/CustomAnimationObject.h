#pragma once
// Plays tweens on its object when a reaction asks for them by id. A tween
// drives up to four channels over one length, each with its own easing
// curve and direction: the alpha of a sprite, the world position, the local
// scale and the local rotation (Euler degrees). The "In" kinds run from
// start + offset back to the start, the others from the start to start +
// offset. A tween may fire timed call lists (routines of this component)
// and start another tween of the list when it ends.
//
// A start takes over the running tween; channels it does not drive keep
// running under the new tween's settings until it ends. The first step runs
// inside the start and activates the object; then one step a frame in
// scaled time. At the end every driven channel takes its end value.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/PersistentCall.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class CustomAnimationObject : public engine::Behaviour {
public:
    struct AnimationEventInTime {
        float delay = 0; // seconds after the tween's start
        engine::PersistentCallList eventToFire;
    };

    struct AnimationType {
        enum class FadeType { None = 0, FadeIn = 1, FadeOut = 2 };
        enum class TranslateType { None = 0, TranslateIn = 1, TranslateOut = 2 };
        enum class ScaleType { None = 0, ScaleIn = 1, ScaleOut = 2 };
        enum class RotationType { None = 0, RotateIn = 1, RotateOut = 2 };

        float timeLength = 1;
        std::string reactionId;
        FadeType fadeType = FadeType::None;
        engine::Ease typeOfFade = engine::Ease::EaseInCubic;
        engine::Handle<engine::SpriteRenderer> spriteRenderer;
        engine::Vec2 minMaxOpacity{0, 1}; // lowest and highest alpha
        TranslateType translateType = TranslateType::None;
        engine::Ease typeOfTranslate = engine::Ease::EaseInCubic;
        engine::Vec3 translateOffset{}; // world space
        ScaleType scaleType = ScaleType::None;
        engine::Ease typeOfScale = engine::Ease::EaseInCubic;
        engine::Vec3 offsetScale{};
        RotationType rotationType = RotationType::None;
        engine::Ease typeOfRotation = engine::Ease::EaseInCubic;
        engine::Vec3 offsetRotation{}; // degrees per axis
        bool playAnimationAfter = false;
        int animationAfterIndex = 0;
        bool enableEvents = false;
        std::vector<AnimationEventInTime> listOfEventsInTime;
    };

    std::vector<AnimationType> animations;
    bool isAnimating = false;
    bool isFading = false;
    bool isTranslating = false;
    bool isScaling = false;
    bool isRotating = false;
    engine::Color fadeColor{};
    float currentAnimationTime = 0;
    AnimationType currentAnimation;
    engine::Vec3 startingTranslatePosition{};
    engine::Vec3 startingScaleValue{};
    engine::Vec3 startingRotationValue{};
    bool checkEnabled = false;

    // Starts every tween of this id in list order; an empty list logs "invalid animation".
    void PlayCustomAnimation(const std::string& reactionId);
    void StartAnimation(const AnimationType& animation);
    static float CalculateEasing(float time, float length, engine::Ease curve);
    // The longest length among the tweens of this id; 0 when none.
    float LongestLength(const std::string& reactionId) const;

    void update() override;

private:
    void Step();
    void Finish();
    engine::Routine FireAfter(float delay, engine::PersistentCallList calls);

    int chainDepth_ = 0; // chained starts inside a step
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::CustomAnimationObject::AnimationType::FadeType, None, FadeIn, FadeOut);

DESKBOUND_ENUM_NAMES(game::CustomAnimationObject::AnimationType::TranslateType, None, TranslateIn, TranslateOut);

DESKBOUND_ENUM_NAMES(game::CustomAnimationObject::AnimationType::ScaleType, None, ScaleIn, ScaleOut);

DESKBOUND_ENUM_NAMES(game::CustomAnimationObject::AnimationType::RotationType, None, RotateIn, RotateOut);

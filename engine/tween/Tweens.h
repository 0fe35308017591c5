#pragma once
// Making tweens on the current loop's TweenManager:
//
//   Tweens::localMove(door, {2, 0, 0}, 0.5f).setEase(Ease::EaseInOutCubic).onComplete([] { ... });
//   Tweens::fade(group, 0, 0.2f).setUnscaled(true);
//   Sequence& s = Tweens::sequence();
//   s.append(Tweens::scale(icon, {1.2f, 1.2f, 1}, 0.1f)).append(Tweens::scale(icon, {1, 1, 1}, 0.1f));
//
// Transforms tween through their object (moves in world or local space,
// local scale, rotations as Euler degrees); fades move a colour's alpha or
// a canvas group's; colour tweens all four channels. Each tween stops when
// what it moves is destroyed. Rotations go the short way round per axis
// (RotateMode::Fast) or take the whole angle, past 360 (FullAngle).

#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <string_view>

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class SpriteRenderer;

enum class RotateMode { Fast, FullAngle };

class Tweens {
public:
    static ValueTween<Vec3>& move(GameObject& object, Vec3 to, float duration);
    static ValueTween<float>& moveX(GameObject& object, float x, float duration);
    static ValueTween<float>& moveY(GameObject& object, float y, float duration);
    static ValueTween<Vec3>& localMove(GameObject& object, Vec3 to, float duration);
    static ValueTween<Vec3>& scale(GameObject& object, Vec3 to, float duration);
    static ValueTween<Vec3>& rotate(GameObject& object, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static ValueTween<Vec3>& localRotate(GameObject& object, Vec3 euler, float duration,
                                         RotateMode mode = RotateMode::Fast);

    static ValueTween<float>& fade(SpriteRenderer& renderer, float alpha, float duration);
    static ValueTween<float>& fade(Graphic& graphic, float alpha, float duration);
    static ValueTween<float>& fade(CanvasGroup& group, float alpha, float duration);
    static ValueTween<Color>& color(SpriteRenderer& renderer, Color to, float duration);
    static ValueTween<Color>& color(Graphic& graphic, Color to, float duration);

    // Plain values handed to `set` each step; with a target, they stop when it is destroyed.
    static ValueTween<float>& value(float from, float to, float duration, std::function<void(float)> set,
                                    Object* target = nullptr);
    // Rounded to the nearest int.
    static ValueTween<float>& intValue(int from, int to, float duration, std::function<void(int)> set,
                                       Object* target = nullptr);

    static Sequence& sequence();

    static int kill(const Object& target, bool complete = false);
    static int killById(std::string_view id, bool complete = false);
    static bool isTweening(const Object& target);
};

} // namespace engine

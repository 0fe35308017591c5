#pragma once
// A tween of one value read and written through two functions: floats,
// vectors and colours (channel by channel). With a target, the tween stops
// once the target is destroyed; the functions are never called after that.
//
// The start is read at start unless from() set it; relative() makes the end
// an offset from the start. prepare() may adjust both once they are known
// (rotations pick the short way round there).

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>

namespace engine {

inline float tweenLerp(float a, float b, float f) { return a + (b - a) * f; }
inline Vec3 tweenLerp(Vec3 a, Vec3 b, float f) { return a + (b - a) * f; }
inline Color tweenLerp(Color a, Color b, float f) {
    return {tweenLerp(a.r, b.r, f), tweenLerp(a.g, b.g, f), tweenLerp(a.b, b.b, f), tweenLerp(a.a, b.a, f)};
}
inline float tweenAdd(float a, float b) { return a + b; }
inline Vec3 tweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Color tweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Prepare = std::function<void(T& from, T& to)>;

    // target: the tweened component or object (null: none, nothing to outlive);
    // owner: the object it is on, for kills by object.
    ValueTween(Object* target, Object* owner, Getter get, Setter set, T to, float duration)
        : Tween(duration), target_(target), hasTarget_(target != nullptr),
          targetId_(target ? target->id() : ObjectId{}), ownerId_(owner ? owner->id() : ObjectId{}),
          get_(std::move(get)), set_(std::move(set)), to_(to) {}

    ValueTween& from(T value) {
        from_ = value;
        return *this;
    }
    ValueTween& relative(bool on = true) {
        relative_ = on;
        return *this;
    }
    ValueTween& prepare(Prepare fn) {
        prepare_ = std::move(fn);
        return *this;
    }

    T startValue() const { return start_; }
    T endValue() const { return end_; }

    bool targets(ObjectId id) const override { return id && (id == targetId_ || id == ownerId_); }

protected:
    bool begin() override {
        if (!alive()) return false;
        start_ = from_ ? *from_ : get_();
        end_ = relative_ ? tweenAdd(start_, to_) : to_;
        if (prepare_) prepare_(start_, end_);
        return true;
    }

    bool apply(float f, int loop) override {
        if (!alive()) return false;
        // Blends are linear in f, so loop n of an incremental tween is the span moved on n times.
        set_(tweenLerp(start_, end_, f + static_cast<float>(loop)));
        return true;
    }

private:
    bool alive() const { return !hasTarget_ || target_.get() != nullptr; }

    Handle<Object> target_;
    bool hasTarget_;
    ObjectId targetId_, ownerId_;
    Getter get_;
    Setter set_;
    T to_;
    std::optional<T> from_;
    bool relative_ = false;
    Prepare prepare_;
    T start_{}, end_{};
};

} // namespace engine

#pragma once
// The level strip's scroll buttons and sound. The arrows glide the scroll
// bar by three steps, Increment and Decrement by one (step = 410 / content
// width, computed 0.05 s after each enable), toward a target kept in 0..1,
// over 0.5 s; glides that overlap all pull toward their own targets. A
// looping sound plays at a volume of the scroll speed over the screen width.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ScrollRect;
class Scrollbar;
} // namespace engine

namespace game {

class ScrollControllLevels : public engine::Behaviour {
public:
    static constexpr float kGlideSeconds = 0.5f;

    float step = 0.1f;
    engine::Handle<engine::Scrollbar> scrollBar;
    engine::Handle<engine::ScrollRect> myScrollRect;

    void LeftArrow() { glideBy(-3 * step); }
    void RightArrow() { glideBy(3 * step); }
    void Decrement() { glideBy(-step); }
    void Increment() { glideBy(step); }
    void CalculateStepForScroll();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void glideBy(float delta);
    engine::Routine Glide(float target);
    void setLoopVolume(float volume);
};

} // namespace game

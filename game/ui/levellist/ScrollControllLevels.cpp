/*
 * Turns button presses into timed moves of the scroll bar, and scroll speed into the volume of a
 * looping sound. Enabling finds the scroll rect and its bar and schedules the step computation;
 * update then sets the loop's volume each frame. A press goes through glideBy, which fixes the
 * target and starts a Glide routine.
 */
#include "game/ui/levellist/ScrollControllLevels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/level/audio/SoundManager.h"

#include <algorithm>

namespace game {

void ScrollControllLevels::start() {
    if (!myScrollRect) myScrollRect = gameObject()->getComponent<engine::ScrollRect>();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(SoundItem::Move_Levels_Loop, true, 0, 0);
}

void ScrollControllLevels::onEnable() {
    if (!myScrollRect) myScrollRect = gameObject()->getComponent<engine::ScrollRect>();
    if (!scrollBar)
        if (engine::ScrollRect* s = myScrollRect.get()) scrollBar = s->horizontalScrollbar;
    // Until this delayed call runs, presses use the step's previous value, 0.1 at first.
    invoke("CalculateStepForScroll", 0.05f);
}

void ScrollControllLevels::onDisable() { setLoopVolume(0); }

void ScrollControllLevels::setLoopVolume(float volume) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->ChangeVolume(SoundItem::Move_Levels_Loop, volume);
}

void ScrollControllLevels::update() {
    const engine::ScrollRect* s = myScrollRect.get();
    if (!s) return;
    // At least 1, so a zero width can't divide; a speed of 960 on a 1920 wide screen gives 0.5.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    setLoopVolume(s->velocity.length() / width);
}

void ScrollControllLevels::CalculateStepForScroll() {
    const engine::ScrollRect* s = myScrollRect.get();
    const engine::RectTransform* rect = s ? s->content.get() : nullptr;
    if (rect && rect->size().x > 0) step = 410.0f / rect->size().x;
}

void ScrollControllLevels::glideBy(float delta) {
    const engine::Scrollbar* bar = scrollBar.get();
    if (!bar) return;
    // From 0.9 with a delta of 0.3 the target is 1, not 1.2.
    startRoutine(Glide(std::clamp(bar->value + delta, 0.0f, 1.0f)), "Glide");
}

engine::Routine ScrollControllLevels::Glide(float target) {
    float elapsed = 0;
    while (elapsed < kGlideSeconds) {
        engine::Scrollbar* bar = scrollBar.get();
        if (!bar) co_return;
        // The fraction is of the distance still left and grows with time: at 0.25 s a bar at 0.2
        // heading for 0.6 moves to 0.4 in that one frame.
        bar->setValue(bar->value + (target - bar->value) * (elapsed / kGlideSeconds));
        elapsed += engine::Time::deltaTime();
        co_await engine::EndOfFrame{};
    }
}

} // namespace game

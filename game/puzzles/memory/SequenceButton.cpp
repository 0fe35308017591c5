/*
 * Shows a button's states in one of two ways, chosen by switchedLights on each call. Without it,
 * each call starts its own routine that fades overlays, and these may overlap. With it, sprite
 * objects are switched on and off, and timed flashes share the light_ slot so that a new one
 * replaces the old.
 */
#include "game/puzzles/memory/SequenceButton.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/memory/OverlayFade.h"

namespace game {

void SequenceButton::Press() {
    if (!switchedLights) {
        startRoutine(PressRoutine(), "Press");
        return;
    }
    stopRoutine(light_);
    Switch(green, true);
}

void SequenceButton::Release() {
    if (!switchedLights) {
        startRoutine(ReleaseRoutine(), "Release");
        return;
    }
    Clear();
}

void SequenceButton::Pulse() {
    if (switchedLights) Light(FlashRoutine(yellow));
    else startRoutine(PulseRoutine(), "Pulse");
}

void SequenceButton::Error() {
    if (!switchedLights) {
        startRoutine(ErrorRoutine(), "Error");
        return;
    }
    Switch(green, false);
    Light(FlashRoutine(red));
}

void SequenceButton::Clear() {
    // Routines stop before the looks are cleared, or a running fade would write its value back on
    // the next frame.
    stopAllRoutines();
    for (const engine::Handle<engine::SpriteRenderer>* look : {&yellow, &red, &green, &secondGreen}) {
        if (switchedLights) Switch(*look, false);
        else setOverlay(*look, 0);
    }
}

void SequenceButton::Switch(const engine::Handle<engine::SpriteRenderer>& light, bool on) {
    if (engine::SpriteRenderer* s = light.get()) s->gameObject()->setActive(on);
}

void SequenceButton::Light(engine::Routine routine) {
    // Without the stop, a flash begun 0.2 s earlier would switch the same light off 0.1 s into the
    // new flash.
    stopRoutine(light_);
    light_ = startRoutine(std::move(routine), "Light");
}

engine::Routine SequenceButton::FlashRoutine(engine::Handle<engine::SpriteRenderer> light) {
    Switch(light, true);
    co_await engine::WaitSeconds{kLightSeconds};
    Switch(light, false);
}

engine::Routine SequenceButton::PressRoutine() { co_await fadeOverlay(green, 0, 1, kFadeSeconds, secondGreen); }

engine::Routine SequenceButton::ReleaseRoutine() {
    co_await engine::WaitSeconds{0.35f};
    // Release also reaches buttons that were not pressed; starting at the present value keeps a
    // clear green from flashing up.
    co_await fadeOverlay(green, overlayValue(green), 0, kFadeSeconds, secondGreen);
}

engine::Routine SequenceButton::PulseRoutine() {
    co_await fadeOverlay(yellow, 0, 1, kFadeSeconds);
    co_await engine::WaitSeconds{0.1f};
    co_await fadeOverlay(yellow, 1, 0, kFadeSeconds);
}

engine::Routine SequenceButton::ErrorRoutine() {
    co_await fadeOverlay(red, 0, 1, kFadeSeconds);
    setOverlay(green, 0);
    setOverlay(secondGreen, 0);
    co_await engine::WaitSeconds{0.1f};
    co_await fadeOverlay(red, 1, 0, kFadeSeconds);
    // Cleared a second time because a green fade still running at the first clear would have
    // written over it.
    setOverlay(green, 0);
    setOverlay(secondGreen, 0);
}

} // namespace game

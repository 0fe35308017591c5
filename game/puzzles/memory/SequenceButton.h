#pragma once
// One button of a sequence-memory puzzle, on an object with a 2D collider.
// Three overlay sprites, clear at rest, show its moments: `yellow` pulses
// when the sequence is played back, `green` stays lit after a right press,
// `red` flashes on an error. Each animation runs on the button. An optional
// `secondGreen` always shows what `green` shows.
//
// With `switchedLights` the three are lights whose objects are shown and
// hidden instead of faded, and only the newest animation runs: Press shows
// green and leaves it on, Pulse shows yellow for 0.3 s, Error hides green
// and shows red for 0.3 s, Release hides all three at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SequenceButton : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kLightSeconds = 0.3f;

    int ID = 0; // must equal the button's index in the puzzle's list
    engine::Handle<engine::SpriteRenderer> yellow;
    engine::Handle<engine::SpriteRenderer> red;
    engine::Handle<engine::SpriteRenderer> green;
    engine::Handle<engine::SpriteRenderer> secondGreen;
    bool switchedLights = false;

    void Press();   // green fades in and stays (0.2 s)
    void Release(); // after 0.35 s green fades out (0.55 s)
    void Pulse();   // yellow in, 0.1 s, out (0.5 s)
    void Error();   // red in, green cleared, 0.1 s, red out (0.5 s)
    // Stops every animation and clears every look.
    void Clear();

private:
    engine::Routine PressRoutine();
    engine::Routine ReleaseRoutine();
    engine::Routine PulseRoutine();
    engine::Routine ErrorRoutine();
    engine::Routine FlashRoutine(engine::Handle<engine::SpriteRenderer> light);
    void Switch(const engine::Handle<engine::SpriteRenderer>& light, bool on);
    void Light(engine::Routine routine);

    engine::RoutineHandle light_;
};

} // namespace game

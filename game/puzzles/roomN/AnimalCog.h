#pragma once
// A cog of the cogs puzzle, on an object with a 2D collider; its children
// carrying an UprightAnimal are its animals. `currentIndex` counts its
// quarter turns (0 to 3), `solutionIndex` is the quarter it must show.

#include "engine/core/Behaviour.h"

#include <functional>

namespace game {

class UprightAnimal;

class AnimalCog : public engine::Behaviour {
public:
    static constexpr float kTurnSeconds = 0.2f;

    int currentIndex = 0;
    int solutionIndex = 0;

    // A quarter turn anticlockwise in kTurnSeconds (the whole angle, past
    // 360), the animals kept upright; `done` runs once it stands.
    void Rotate(std::function<void()> done);

private:
    void ForEachAnimal(void (*act)(UprightAnimal&));
};

} // namespace game

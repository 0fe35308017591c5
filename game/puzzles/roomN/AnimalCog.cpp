/*
 * Turns the cog a quarter by one tween and corrects its animals on each tween update, between an
 * activate call before the tween and a deactivate call after `done`.
 */
#include "game/puzzles/roomN/AnimalCog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/puzzles/roomN/UprightAnimal.h"

namespace game {

void AnimalCog::ForEachAnimal(void (*act)(UprightAnimal&)) {
    for (engine::GameObject* child : gameObject()->children())
        if (UprightAnimal* animal = child->getComponent<UprightAnimal>()) act(*animal);
}

void AnimalCog::Rotate(std::function<void()> done) {
    // The index moves before the tween starts, so `done` already reads the new quarter; 3 wraps to
    // 0.
    currentIndex = currentIndex >= 3 ? 0 : currentIndex + 1;
    const engine::Vec3 to = transform().localEulerAngles() + engine::Vec3{0, 0, 90};
    ForEachAnimal([](UprightAnimal& a) { a.ActivateRotation(); });
    engine::Tweens::localRotate(*gameObject(), to, kTurnSeconds, engine::RotateMode::FullAngle)
        .onUpdate([this] { ForEachAnimal([](UprightAnimal& a) { a.KeepUpright(); }); })
        .onComplete([this, done = std::move(done)] {
            if (done) done();
            ForEachAnimal([](UprightAnimal& a) { a.DeActivateRotation(); });
        });
}

} // namespace game

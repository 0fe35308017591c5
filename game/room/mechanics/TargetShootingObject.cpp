/*
 * A release schedules two separate calls by name: one makes the projectile and adds it to
 * ammoObjects_ with a fixed target, the other runs the fired event. Each update moves the listed
 * projectiles and removes those that arrive or have gone. The names given to invoke must match the
 * methods.
 */
#include "game/room/mechanics/TargetShootingObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/room/mechanics/RaiseReaction.h"

namespace game {

namespace {
constexpr const char* kTag = "TargetShootingObject";
} // namespace

// The first enable records the aimer's pose and later ones restore it, undoing any turning.
// Clearing the list means that projectiles hidden by a disable do not resume their flight.
void TargetShootingObject::onEnable() {
    if (!ammoHolder) ammoHolder = gameObject()->world().findByName("AmmoHolder");
    ammoObjects_.clear();
    if (!isSet_) {
        startingPosition_ = transform().position();
        startingRotation_ = transform().rotation();
        isSet_ = true;
        return;
    }
    transform().setPosition(startingPosition_);
    transform().setRotation(startingRotation_);
}

void TargetShootingObject::start() {
    if (speed >= kMinSpeed) return;
    engine::Log::warning(kTag, gameObject()->name() + ": speed " + std::to_string(speed) + " raised to " +
                                   std::to_string(kMinSpeed));
    // A zero or negative speed would never bring a projectile nearer in update, so it would stay
    // in the list for good.
    speed = kMinSpeed;
}

void TargetShootingObject::onDisable() { HideProjectiles(); }
void TargetShootingObject::onDestroy() { HideProjectiles(); }

void TargetShootingObject::HideProjectiles() {
    for (const ShootingSystem& shot : ammoObjects_)
        if (engine::GameObject* ammo = shot.ammoObject.get()) ammo->setActive(false);
}

void TargetShootingObject::MouseDown(engine::Vec3 mousePosition) {
    SimpleRotatableObject::MouseDown(mousePosition);
    targetingStarted.invoke();
    RaiseReaction("targetingStarted", CompletionType::Simulation, kTag);
}

void TargetShootingObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    SimpleRotatableObject::MouseUp(mousePosition, isClick);
    // With a delay of 2 and a projectile made at 10.0, a release at 12.0 does not shoot and one at
    // 12.1 does. The finished reaction below is raised either way.
    if (!hasShot_ || engine::Time::realtimeSinceStartup() - timeOfLastShot_ > delayBetweenTwoShots) {
        invoke("InstantiateProjectile", instantiateDelay);
        invoke("FireEvent", fireEventDelay);
    }
    RaiseReaction("targetingFinished", CompletionType::Simulation, kTag);
}

void TargetShootingObject::InstantiateProjectile() {
    // The count and the time are set before objectToShoot is tested, so an attempt without one
    // also uses a number and starts the delay.
    ++missileCount_;
    hasShot_ = true;
    timeOfLastShot_ = engine::Time::realtimeSinceStartup();
    const engine::GameObject* original = objectToShoot.get();
    if (!original) {
        engine::Log::error(kTag, gameObject()->name() + " has no objectToShoot; nothing is fired");
        return;
    }
    engine::GameObject* ammo = engine::instantiate(*original, ammoHolder.get(), true);
    ammo->setName("newMissile_" + std::to_string(missileCount_));
    // The pose is set after parenting, so the copy starts at the original's world place wherever
    // the holder stands; activating it shows a copy of an inactive original too.
    ammo->transform().setPosition(original->transform().position());
    ammo->transform().setRotation(original->transform().rotation());
    ammo->setActive(true);
    const engine::GameObject* aim = anchor.get();
    if (!aim) engine::Log::warning(kTag, gameObject()->name() + " has no anchor; the shot stays at the muzzle");
    // Without an anchor the target is the projectile's own place, so the next update counts it as
    // arrived and destroys it.
    ammoObjects_.push_back({ammo, aim ? aim->transform().position() : ammo->transform().position()});
}

void TargetShootingObject::update() {
    const float stepLength = speed * engine::Time::deltaTime();
    for (auto it = ammoObjects_.begin(); it != ammoObjects_.end();) {
        engine::GameObject* ammo = it->ammoObject.get();
        if (!ammo) {
            it = ammoObjects_.erase(it);
            continue;
        }
        const engine::Vec3 at = ammo->transform().position();
        const engine::Vec3 d = it->targetPosition - at;
        const float distance = d.length();
        // Landing exactly on the target when it is within one step prevents overshooting and a
        // division by zero distance. At speed 10 and 0.02 s a step is 0.2: from 0.5 away it goes
        // to 0.3, 0.1, then 0.
        ammo->transform().setPosition(distance <= stepLength ? it->targetPosition : at + d * (stepLength / distance));
        const engine::Vec3 left = it->targetPosition - ammo->transform().position();
        // The limit is a squared distance, so a projectile counts as arrived within about 0.03
        // units.
        if (engine::Vec3::dot(left, left) >= kArrived) {
            ++it;
            continue;
        }
        ammo->setActive(false);
        ammo->world().destroy(ammo);
        it = ammoObjects_.erase(it);
    }
}

} // namespace game

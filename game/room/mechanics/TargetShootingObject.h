#pragma once
// A turning aimer (SimpleRotatableObject) that shoots on release: when more
// than delayBetweenTwoShots seconds of real time have passed since the last
// projectile was made (or none was), a copy of objectToShoot is made at its
// place after instantiateDelay seconds (named "newMissile_<n>", under
// ammoHolder, or the object named "AmmoHolder") and flies at `speed` to
// where `anchor` was at the shot; `fired` runs after fireEventDelay. A
// projectile is destroyed on arrival; disabling the aimer hides those in
// flight. Press and release raise "targetingStarted" and
// "targetingFinished" as Simulation reactions. A speed below kMinSpeed is
// raised to it (logged), so every projectile arrives.

#include "game/room/mechanics/SimpleRotatableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PersistentCall.h"
#include "engine/math/Quaternion.h"

#include <vector>

namespace game {

class TargetShootingObject : public SimpleRotatableObject {
public:
    static constexpr float kMinSpeed = 0.1f;
    static constexpr float kArrived = 0.001f; // squared distance

    struct ShootingSystem {
        engine::Handle<engine::GameObject> ammoObject;
        engine::Vec3 targetPosition{};
    };

    float delayBetweenTwoShots = 0;
    engine::Handle<engine::GameObject> objectToShoot;
    float speed = 0;
    engine::Handle<engine::GameObject> anchor;
    engine::PersistentCallList targetingStarted;
    engine::PersistentCallList fired;
    engine::Handle<engine::GameObject> ammoHolder;
    float instantiateDelay = 0;
    float fireEventDelay = 0;

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void MouseDown(engine::Vec3 mousePosition) override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;

    void InstantiateProjectile();
    void FireEvent() { fired.invoke(); }
    const std::vector<ShootingSystem>& Projectiles() const { return ammoObjects_; }
    int MissileCount() const { return missileCount_; }

private:
    void HideProjectiles();

    std::vector<ShootingSystem> ammoObjects_;
    engine::Vec3 startingPosition_{};
    engine::Quat startingRotation_{};
    bool isSet_ = false;
    bool hasShot_ = false;
    double timeOfLastShot_ = 0;
    int missileCount_ = 0;
};

} // namespace game

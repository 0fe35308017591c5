#pragma once
// Abstract base of every mini-game controller. While enabled, a controller is
// registered with the input hub, which hands it every press, hold and release
// (whether or not the press hit it; each controller tests the hit itself).
// Named blocking parts tell the hub that an animation runs: the back button and
// a zoom zone's close button are refused while `isAnimationActive` is set.
// Overrides of OnControllerEnabled/OnControllerDisabled call the base first.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MinigameObject;

class MiniGameInputController : public engine::Behaviour {
public:
    // Set by the input hub: called with a controller when it is enabled or
    // disabled. Left empty (no hub in the scene), a controller just logs once.
    // Raised as a controller is enabled and disabled; the input hub listens.
    using RegistrationHook = engine::Event<MiniGameInputController*>;
    static inline RegistrationHook& registerHook = levelStatics.registerHook;
    static inline RegistrationHook& unregisterHook = levelStatics.unregisterHook;

    bool isAnimationActive = false;
    std::vector<std::string> blockingBugs;

    virtual void OnControllerEnabled();
    virtual void OnControllerDisabled();
    virtual void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit);
    virtual void Holding(engine::Vec2 screenPos);
    virtual void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit);
    // The mini-game this controller belongs to was skipped. The base clears
    // `isAnimationActive` only; it keeps `blockingBugs`.
    virtual void MiniGameSkipped();

    void BlockAnimation(std::string_view name);
    void UnblockAnimation(std::string_view name);
    // The code locks' key part: blocks "keypadNumber"; ReleaseKeypad unblocks
    // it after a delay (a new release restarts the delay).
    void PressKeypad();
    void ReleaseKeypad(float delay);
    void LateReleaseKeypad();

    // The mini-game whose root holds this controller (the nearest
    // MinigameObject on this object or a parent); null when there is none.
    MinigameObject* OwningMinigame() const;
    const std::string& ActualMiniGameID() const { return actualMiniGameID; }

    // Engine callbacks: route to the controller operations above.
    void onEnable() final;
    void onDisable() final;

protected:
    MiniGameInputController() = default; // only subclasses are controllers

    std::string actualMiniGameID;
};

} // namespace game

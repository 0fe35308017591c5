#pragma once
// A component belongs to exactly one GameObject. Its lifecycle callbacks are
// called by the World:
//   awake        once, when its object is first active in the hierarchy
//   onEnable     each time it becomes enabled while its object is active
//   start        once, before the first update it gets
//   update, lateUpdate, fixedUpdate   while enabled and active
//   onDisable    when it or its object turns off (also before onDestroy)
//   onDestroy    once, when it or its object is destroyed, if it was awake
// Plain components are always enabled; Behaviour adds the enabled flag.

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const override;
    // Enabled flag (always true for plain components) and whether the
    // component is enabled with its object active in the hierarchy.
    virtual bool enabled() const { return true; }
    bool isActiveAndEnabled() const;
    bool isAwake() const { return awake_; }
    bool isStarted() const { return started_; }

    // Callbacks; the default does nothing.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void onTriggerStay2D(Collider2D* /*other*/) {}
    virtual void onTriggerExit2D(Collider2D* /*other*/) {}

    // Position of this type in the wake and update order; lower runs first.
    // The World reads it once, when the component is added.
    int executionOrder() const { return executionOrder_; }
    // Creation order among all components of the World; breaks ties in the update order.
    uint64_t sequence() const { return sequence_; }

    // Bits of the per-frame callbacks a type overrides: 1 update, 2
    // lateUpdate, 4 fixedUpdate. The World calls a component only in the
    // phases it overrides; a component added without its static type (made
    // by a factory outside the type registry) is called in all three.
    static constexpr uint8_t kAllPhases = 7;
    template <class T> static constexpr uint8_t phasesOf() {
        using Inherited = void (Component::*)();
        return static_cast<uint8_t>((std::is_same_v<decltype(&T::update), Inherited> ? 0 : 1) |
                                    (std::is_same_v<decltype(&T::lateUpdate), Inherited> ? 0 : 2) |
                                    (std::is_same_v<decltype(&T::fixedUpdate), Inherited> ? 0 : 4));
    }

private:
    friend class World;
    friend class GameObject;
    friend class UpdateList;
    friend class TypeRegistry;
    // The flags the phases test sit next to the object's header.
    bool awake_ = false;
    bool enabledCalled_ = false; // onEnable ran without a matching onDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;     // onDestroy ran
    uint8_t phases_ = kAllPhases;
    int listPlaces_[4] = {-1, -1, -1, -1}; // places in the World's update lists (UpdateList)
    int executionOrder_ = 0;
    GameObject* gameObject_ = nullptr;
    uint64_t sequence_ = 0;      // creation order, breaks ties in the update order
};

} // namespace engine

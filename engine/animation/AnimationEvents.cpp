/*
 * Finds the events that fall within a step of playback time and calls the named method on the
 * receiver's components. fireAnimationEvents() selects by time, unrolling looping clips into
 * cycles, and sendAnimationEvent() delivers one event. Handlers may destroy objects, so both work
 * through handles.
 */
#include "engine/animation/AnimationEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Limits how far one long step is unrolled: the scan ends at the first cycle plus 64.
constexpr int kMaxCycles = 64;

Value argumentFor(const AnimationEvent& e, ArgKind kind, GameObject& receiver) {
    switch (kind) {
    case ArgKind::Int: return e.intParameter;
    case ArgKind::Float: return e.floatParameter;
    case ArgKind::Bool: return e.intParameter != 0;
    case ArgKind::String: return e.stringParameter;
    case ArgKind::Object:
        return Handle<Object>(e.objectParameter.empty() ? nullptr : receiver.findChild(e.objectParameter));
    case ArgKind::None: break;
    }
    return {};
}

} // namespace

void sendAnimationEvent(const AnimationEvent& event, GameObject& receiver) {
    TypeRegistry& reg = TypeRegistry::instance();
    // Handles are collected first because a called method may add or destroy components while the
    // loop runs.
    std::vector<Handle<Component>> targets;
    for (const auto& c : receiver.components()) targets.emplace_back(c.get());
    bool received = false;
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        if (!c) continue;
        const TypeInfo* type = reg.typeOf(*c);
        MethodRef m = type ? type->findMethod(event.function) : MethodRef{};
        if (!m) continue;
        received = true;
        reg.invoke(*c, event.function, argumentFor(event, m.method->arg, receiver));
    }
    // The receiver is touched here only if no method ran, so no handler can have destroyed it.
    if (!received)
        Log::warning("Animation", "event " + event.function + " on " + receiver.name() + " has no receiver");
}

void fireAnimationEvents(const AnimationClip& clip, float from, float to, bool includeFrom, GameObject& receiver) {
    if (clip.events.empty() || to < from) return;
    Handle<GameObject> alive(&receiver);
    // The start is excluded except on the first step, so an event exactly on a frame boundary does
    // not fire in both steps.
    auto due = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    float length = clip.duration();
    if (!clip.isLooping() || !(length > 0)) {
        for (const AnimationEvent& e : clip.events) {
            if (!alive) return;
            if (due(e.time)) sendAnimationEvent(e, receiver);
        }
        return;
    }
    // One cycle's event times in order; a ping-pong cycle runs there and back.
    bool pingPong = clip.wrapMode == WrapMode::PingPong;
    float period = pingPong ? 2 * length : length;
    std::vector<std::pair<float, const AnimationEvent*>> cycle;
    for (const AnimationEvent& e : clip.events) {
        if (e.time < 0 || e.time > length) continue;
        cycle.emplace_back(e.time, &e);
        // With length 2 the period is 4, and an event at 0.5 fires at 0.5 and 3.5. Events at
        // either end are not mirrored, as the time reaches each end once per cycle.
        if (pingPong && e.time < length && e.time > 0) cycle.emplace_back(period - e.time, &e);
    }
    std::stable_sort(cycle.begin(), cycle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    float first = std::floor(from / period);
    float last = std::min(std::floor(to / period), first + kMaxCycles);
    for (float k = first; k <= last; k += 1) {
        for (const auto& [offset, e] : cycle) {
            if (!alive) return;
            // With length 2, a step from 1.8 to 2.3 scans cycles 0 and 1; an event at 0.1 is due
            // in cycle 1, at 2.1.
            if (due(k * period + offset)) sendAnimationEvent(*e, receiver);
        }
    }
}

} // namespace engine

/*
 * Forwards routine and delayed-call requests to the schedulers that are current at the moment of
 * the call, so nothing about them is stored here. With no scheduler, startRoutine logs an error,
 * while the stop, invoke and cancel calls do nothing. The enabled flag is the one piece of state
 * kept, and its changes are passed on to the World.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/log/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

namespace {
RoutineScheduler* routines() { return RoutineScheduler::current(); }
InvokeScheduler* invokes() { return InvokeScheduler::current(); }
} // namespace

// The flag is stored before the World is told, so enabled() already gives the new value during
// that call. Setting the same value again reports nothing, and without a game object only the flag
// changes.
void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject()) gameObject()->world().behaviourEnabledChanged(this, enabled);
}

RoutineHandle Behaviour::startRoutine(Routine routine, std::string name) {
    if (!routines()) {
        Log::error("Routine", "no running engine for routine '" + name + "'");
        return {};
    }
    return routines()->start(*this, std::move(routine), std::move(name));
}

void Behaviour::stopRoutine(RoutineHandle handle) {
    if (routines()) routines()->stop(handle);
}

void Behaviour::stopRoutine(std::string_view name) {
    if (routines()) routines()->stop(*this, name);
}

void Behaviour::stopAllRoutines() {
    if (routines()) routines()->stopAll(*this);
}

void Behaviour::invoke(std::string method, float delay) {
    if (invokes()) invokes()->invoke(*this, std::move(method), delay);
}

void Behaviour::invokeRepeating(std::string method, float firstDelay, float interval) {
    if (invokes()) invokes()->invokeRepeating(*this, std::move(method), firstDelay, interval);
}

void Behaviour::cancelInvoke(std::string_view method) {
    if (invokes()) invokes()->cancel(*this, method);
}

void Behaviour::cancelInvoke() {
    if (invokes()) invokes()->cancelAll(*this);
}

// False also when no scheduler is current.
bool Behaviour::isInvoking(std::string_view method) const {
    return invokes() && invokes()->isInvoking(*this, method);
}

bool Behaviour::isInvoking() const { return invokes() && invokes()->isInvoking(*this); }

} // namespace engine

#pragma once
// A component with an enabled flag, and the host of routines and delayed
// calls (see Routine.h and InvokeScheduler.h for their rules).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const override { return enabled_; }
    // Calls onEnable/onDisable when the change matters to an active object.
    void setEnabled(bool enabled);

    RoutineHandle startRoutine(Routine routine, std::string name = {});
    void stopRoutine(RoutineHandle handle);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    void invoke(std::string method, float delay);
    void invokeRepeating(std::string method, float firstDelay, float interval);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

private:
    bool enabled_ = true;
};

} // namespace engine

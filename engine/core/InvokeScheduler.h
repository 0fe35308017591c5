#pragma once
// Delayed and repeating calls of registered methods by name, on scaled time.
// They keep running while the component is disabled or its object inactive,
// and do nothing once the component is destroyed.

#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class InvokeScheduler {
public:
    InvokeScheduler();
    ~InvokeScheduler();
    InvokeScheduler(const InvokeScheduler&) = delete;
    InvokeScheduler& operator=(const InvokeScheduler&) = delete;

    static InvokeScheduler* current();

    // A method that is not registered on the component's type is reported
    // and not scheduled.
    void invoke(Component& target, std::string method, float delay);
    // interval <= 0 repeats every frame.
    void invokeRepeating(Component& target, std::string method, float firstDelay, float interval);
    void cancel(const Component& target, std::string_view method);
    void cancelAll(const Component& target);
    bool isInvoking(const Component& target, std::string_view method) const;
    bool isInvoking(const Component& target) const;

    // Runs the calls that are due at this scaled time, earliest first.
    void run(double now);

private:
    struct Call {
        uint64_t seq;
        Handle<Component> target;
        std::string method;
        double due;
        float interval;
        bool repeating;
        bool cancelled = false;
    };
    void schedule(Component& target, std::string method, float delay, float interval, bool repeating);

    std::vector<Call> calls_;
    uint64_t nextSeq_ = 1;
    InvokeScheduler* previous_ = nullptr;
};

} // namespace engine

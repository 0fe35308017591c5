#pragma once
// Runs the routines of one engine (see Routine.h for the rules).

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

struct RoutineRecord {
    uint64_t id = 0;
    Handle<Component> host;
    const Component* hostKey = nullptr;
    std::string name;
    Routine::Handle root;
    Routine::Handle leaf; // innermost running frame
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler* current();

    // Runs the first step at once. An empty handle when the host is not
    // active in the hierarchy (the routine never runs).
    RoutineHandle start(Component& host, Routine routine, std::string name = {});
    void stop(RoutineHandle handle);
    void stop(const Component& host, std::string_view name);
    void stopAll(const Component& host);
    bool isRunning(RoutineHandle handle) const;
    size_t count() const { return byId_.size(); }
    uint64_t fixedStepCount() const { return fixedSteps_; }

    // Frame phases.
    void resumeFrame();      // after update
    void resumeEndOfFrame(); // after render
    void resumeFixedStep();  // after each fixed step

private:
    void resumeWhere(bool (*phase)(WaitKind));
    bool ready(const RoutineRecord& r) const;
    void step(RoutineRecord& r);
    void finish(RoutineRecord& r);
    void compact();

    std::vector<std::unique_ptr<RoutineRecord>> records_;
    std::unordered_map<uint64_t, RoutineRecord*> byId_;
    std::unordered_map<const Component*, int> perHost_;
    uint64_t nextId_ = 1;
    uint64_t fixedSteps_ = 0;
    bool dirty_ = false;
    RoutineScheduler* previous_ = nullptr;
};

} // namespace engine

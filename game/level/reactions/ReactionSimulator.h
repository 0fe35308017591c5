#pragma once
// Keeps a scene alive by raising ambient reactions in a loop: after
// initialDelay, session 0 raises its reaction id with Simulation, waits a
// pause drawn between its minPause and maxPause (both inclusive) and starts
// the next session, wrapping to the first after the last. With no sessions
// nothing is raised and the loop ends. The loop runs while the object is
// active; StopAnims ends it and switches the component off, RefreshSimulator
// starts it again from the initial delay when the object is active.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class ReactionSimulator : public engine::Behaviour {
public:
    struct ReactionSession {
        std::string reactionId;
        float minPause = 0;
        float maxPause = 0;
    };

    float initialDelay = 0.1f;
    std::vector<ReactionSession> sessions;

    void start() override;
    void StopAnims();
    void RefreshSimulator();

private:
    void StartLoop();
    void StartSession(size_t index);
    engine::Routine WaitAndStart();
    engine::Routine Session(size_t index);

    engine::RoutineHandle startWait_;
    engine::RoutineHandle session_;
};

} // namespace game

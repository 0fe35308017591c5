/*
 * Runs the ambient loop as a chain of short routines: the initial wait starts the first session,
 * and each session that gets past its pause starts the one after it. The two handles hold the
 * links that may be pending, so stopping both ends the chain wherever it stands.
 */
#include "game/level/reactions/ReactionSimulator.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelStatics.h"
#include "game/level/reactions/ReactionController.h"

#include <algorithm>

namespace game {

void ReactionSimulator::start() { StartLoop(); }

void ReactionSimulator::StartLoop() { startWait_ = startRoutine(WaitAndStart()); }

engine::Routine ReactionSimulator::WaitAndStart() {
    if (initialDelay > 0) co_await engine::WaitSeconds{initialDelay};
    StartSession(0);
}

void ReactionSimulator::StartSession(size_t index) { session_ = startRoutine(Session(index)); }

engine::Routine ReactionSimulator::Session(size_t index) {
    if (sessions.empty()) co_return;
    if (index >= sessions.size()) index = 0;
    // Copied, so that a change to the list during the pause cannot touch the values in use.
    const ReactionSession session = sessions[index];
    if (ReactionController* bus = ReactionController::instance.get())
        bus->InvokeReaction(session.reactionId, CompletionType::Simulation);
    // Swapped limits are put in order: 5 and 2 draw from 2 to 5.
    const float low = std::min(session.minPause, session.maxPause), high = std::max(session.minPause, session.maxPause);
    const float pause = low < high ? levelRandom().range(low, high) : low;
    if (pause > 0) co_await engine::WaitSeconds{pause};
    else co_await engine::NextFrame{};
    // The index may run past the end here; the next session wraps it.
    StartSession(index + 1);
}

void ReactionSimulator::StopAnims() {
    stopRoutine(startWait_);
    stopRoutine(session_);
    setEnabled(false);
}

void ReactionSimulator::RefreshSimulator() {
    StopAnims();
    if (!gameObject()->activeInHierarchy()) return;
    setEnabled(true);
    StartLoop();
}

} // namespace game

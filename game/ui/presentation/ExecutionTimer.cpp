/*
 * Measures time on a steady clock and formats it as text. Checkpoints are stored as times since
 * the start, and Report turns them into gaps.
 */
#include "game/ui/presentation/ExecutionTimer.h"

#include "engine/log/Log.h"

namespace game {

long long ExecutionTimer::elapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
}

std::string ExecutionTimer::Report(long long totalMs) const {
    if (checkpoints_.empty()) return title_ + ": " + std::to_string(totalMs) + " ms.";
    std::string out = title_ + ":\nTotal: " + std::to_string(totalMs) + " ms.";
    long long previous = 0;
    for (size_t i = 0; i < checkpoints_.size(); ++i) {
        const Checkpoint& c = checkpoints_[i];
        // Checkpoints at 30 and 50 print 30 and 20; an unnamed second one is called Checkpoint1.
        out += "\n" + (c.name.empty() ? "Checkpoint" + std::to_string(i) : c.name) + ": " +
               std::to_string(c.time - previous) + " ms.";
        previous = c.time;
    }
    return out;
}

void ExecutionTimer::Dispose() const { engine::Log::info("ExecutionTimer", Report(elapsedMs())); }

} // namespace game

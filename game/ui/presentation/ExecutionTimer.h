#pragma once
// A stopwatch for diagnostics: created with a title, Flash(name) marks a
// checkpoint, Dispose writes one info line with the total and, per
// checkpoint, the milliseconds since the one before.

#include <chrono>
#include <string>
#include <vector>

namespace game {

class ExecutionTimer {
public:
    using Clock = std::chrono::steady_clock;
    struct Checkpoint {
        long long time = 0; // milliseconds since the start
        std::string name;
    };

    explicit ExecutionTimer(std::string title) : title_(std::move(title)), start_(Clock::now()) {}
    void Flash(const std::string& name = {}) { checkpoints_.push_back({elapsedMs(), name}); }
    // The line Dispose writes, for a given total.
    std::string Report(long long totalMs) const;
    void Dispose() const;
    const std::vector<Checkpoint>& checkpoints() const { return checkpoints_; }
    void addCheckpointForTest(Checkpoint c) { checkpoints_.push_back(std::move(c)); }

private:
    long long elapsedMs() const;
    std::string title_;
    Clock::time_point start_;
    std::vector<Checkpoint> checkpoints_;
};

} // namespace game

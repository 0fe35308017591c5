#pragma once
// The one-time benchmark: with a stored rating ("AverageFPSRecorded") the
// tier is chosen at once; otherwise, 0.1 s after start, four windows of
// 0.5 s are counted and their truncated mean is the rating, stored after
// the fourth. Thresholds compare with frames per half second.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class RenderAnalayzer;

class DeviceAnalyzerController : public engine::Behaviour {
public:
    static constexpr float kWindowSeconds = 0.5f;
    static constexpr size_t kSamples = 4;

    engine::Handle<RenderAnalayzer> renderAnalayzer;
    std::vector<int> fpsSamples;
    int avgFpsValue = 0;

    void start() override;
    void StartFpsTest();
    void AddFrameSample(int frames, float realTime);
    void ShowFpsResult();
};

} // namespace game

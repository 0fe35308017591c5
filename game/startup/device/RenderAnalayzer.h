#pragma once
// Counts frames in windows of `pollingTime` seconds: shows the window's
// frame rate in `fpsCounterText2` and, while the test runs, hands each
// window's frame count to the controller.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace game {

class DeviceAnalyzerController;

class RenderAnalayzer : public engine::Behaviour {
public:
    engine::Handle<DeviceAnalyzerController> deviceAnalyzerController;
    engine::Handle<engine::GameObject> holder; // the rendering load
    engine::Handle<engine::UiText> fpsCounterText2;
    int frameCount = 0;
    float pollingTime = 1;
    float time = 0;
    bool testIsRunning = false;

    void update() override;
    void StartFPSTest(float window);
};

} // namespace game

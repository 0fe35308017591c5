/*
 * Measures frames per window in update and, while a test runs, feeds each count to
 * DeviceAnalyzerController::AddFrameSample, which clears testIsRunning once it has enough.
 */
#include "game/startup/device/RenderAnalayzer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "engine/util/Rounding.h"
#include "game/startup/device/DeviceAnalyzerController.h"

namespace game {

void RenderAnalayzer::StartFPSTest(float window) {
    if (engine::GameObject* load = holder.get()) load->setActive(true);
    pollingTime = window;
    testIsRunning = true;
}

void RenderAnalayzer::update() {
    ++frameCount;
    time += engine::Time::deltaTime();
    if (time < pollingTime) return;
    if (engine::UiText* text = fpsCounterText2.get())
        text->text = std::to_string(static_cast<int>(engine::roundHalfEven(frameCount / static_cast<double>(time)))) + " fps";
    // The controller gets the raw count, not the rate on screen: 15 frames in 0.5 s show as 30 fps
    // but are passed on as 15.
    if (testIsRunning) {
        if (DeviceAnalyzerController* controller = deviceAnalyzerController.get())
            controller->AddFrameSample(frameCount, static_cast<float>(engine::Time::realtimeSinceStartup()));
    }
    frameCount = 0;
    time -= pollingTime;
}

} // namespace game

/*
 * Maps a rating to a tier and applies it. AnalyzeResults has SetResolutionAndQuality set the
 * quality level, render factor and low-end mark, raises the tier event if it is not yet marked as
 * sent, then starts ContinueToScene, which tells the loading gate. The tier is in place before
 * that last step, so loading goes on with the chosen settings. After the handover update logs the
 * frame rate once per pollingTime.
 */
#include "game/startup/device/DeviceAnalyzerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"
#include "engine/core/World.h"
#include "engine/util/Rounding.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/startup/LoadingSceneController.h"
#include "platform/Services.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTag = "DeviceAnalyzer";
}

void DeviceAnalyzerManager::awake() {
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

void DeviceAnalyzerManager::onDestroy() {
    // A newer copy may have taken over instance in awake; an older one being destroyed must not
    // clear it.
    if (instance.get() == this) instance = nullptr;
}

void DeviceAnalyzerManager::update() {
    if (!logFrameRate) return;
    ++frameCount;
    time += engine::Time::deltaTime();
    if (time < pollingTime) return;
    engine::Log::info(kTag, "DeviceAnalyzer, FPS : " +
                                std::to_string(static_cast<int>(engine::roundHalfEven(frameCount / static_cast<double>(time)))));
    frameCount = 0;
    // Keeps the overshoot for the next window: a time of 5.02 leaves 0.02, so windows do not
    // drift.
    time -= pollingTime;
}

std::string DeviceAnalyzerManager::TierName(DeviceStatus status) {
    switch (status) {
    case DeviceStatus::UltraLow: return "ultraLowDevice";
    case DeviceStatus::Low: return "lowDevice";
    case DeviceStatus::High: return "highDevice";
    case DeviceStatus::Medium: return "mediumDevice";
    default: return "";
    }
}

void DeviceAnalyzerManager::AnalyzeResults(int rating) {
    SetResolutionAndQuality(rating);
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(kSentKey)) {
        store.setString(kSentKey, "aaa");
        if (EventLoggingController* events = EventLoggingController::instance.get())
            events->deviceQualityEvent.raise(TierName(deviceStatus));
    }
    startRoutine(ContinueToScene(), "ContinueToScene");
}

void DeviceAnalyzerManager::SetResolution(float factor) {
    resolutionWidth = static_cast<int>(engine::roundHalfEven(factor * static_cast<float>(engine::Screen::width())));
    resolutionHeight = static_cast<int>(engine::roundHalfEven(factor * static_cast<float>(engine::Screen::height())));
    renderResolutionFactor = factor;
}

void DeviceAnalyzerManager::SetResolutionAndQuality(int rating) {
    const bool lowMemory = platform::services().device->systemMemoryMB() <= kLowMemoryMB;
    // On a device with 1599 MB or less, a rating up to and including lowDeviceFps is replaced by
    // 5, which lands in the lowest tier: 20 becomes 5, while 30 stays 30.
    const float r = static_cast<float>(lowMemory && lowDeviceFps >= static_cast<float>(rating) ? kLowMemoryRating : rating);
    // Starts from the full screen size, since the High branch sets no resolution and a repeated
    // call must not keep an earlier factor.
    resolutionWidth = engine::Screen::width();
    resolutionHeight = engine::Screen::height();
    renderResolutionFactor = 1;
    if (r < ultraLowDeviceFps) {
        deviceStatus = DeviceStatus::UltraLow;
        qualityLevel = 0;
        SetResolution(std::max(r / targetFps, ultraLowMinResolutionFactor));
        engine::Log::info(kTag, "DeviceAnalyzer, ULTRALOW");
        Constants::isLowEndDevice = true;
    } else if (r < lowDeviceFps) {
        deviceStatus = DeviceStatus::Low;
        qualityLevel = 0;
        // With the default targets a rating of 24 gives 24 / 30 = 0.8, while 18 gives 0.6 and is
        // raised to 0.7.
        SetResolution(std::max(r / targetFps, minResolutionFactor));
        engine::Log::info(kTag, "DeviceAnalyzer, LOW");
        Constants::isLowEndDevice = true;
    } else if (r > higheviceFps) {
        deviceStatus = DeviceStatus::High;
        qualityLevel = 2;
        engine::Log::info(kTag, "DeviceAnalyzer, HIGH");
    } else {
        // Takes 25 to 50 with both ends included, as the tests above are strict.
        deviceStatus = DeviceStatus::Medium;
        qualityLevel = 1;
        SetResolution(0.9f);
        engine::Log::info(kTag, "DeviceAnalyzer, MEDIUM");
    }
    // The renderers draw at this quality from now on.
    engine::RenderQuality::set({qualityLevel, renderResolutionFactor});
}

engine::Routine DeviceAnalyzerManager::ContinueToScene() {
    engine::Log::info(kTag, "ContinueToScene Device Analyze");
    co_await engine::WaitSeconds{0.1f};
    logFrameRate = true;
    if (LoadingSceneController* gate = LoadingSceneController::instance.get()) gate->SetDeviceAnalyzeDone();
    if (engine::GameObject* parent = gameObject()->parent()) parent->setActive(false);
}

} // namespace game

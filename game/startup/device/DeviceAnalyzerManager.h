#pragma once
// The device's performance tier. The rating (frames counted per half
// second, the mean of four windows; see DeviceAnalyzerController) and the
// device's memory pick one of four tiers, which sets the quality level and
// the render resolution (handed to the renderers as engine::RenderQuality:
// the blurred backdrop's size, passes and filter), marks weak devices (Constants::isLowEndDevice),
// sends the tier to analytics once per install and tells the loading gate
// that the analysis is done. Its object survives scene loads.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class DeviceAnalyzerManager : public engine::Behaviour {
public:
    enum class DeviceStatus { None = 0, Low = 1, Medium = 2, High = 3, UltraLow = 4 };

    static inline engine::Handle<DeviceAnalyzerManager>& instance = startupStatics.deviceAnalyzerManager;
    static inline int& qualityLevel = startupStatics.qualityLevel;
    static inline float& renderResolutionFactor = startupStatics.renderResolutionFactor;
    static constexpr const char* kRatingKey = "AverageFPSRecorded";
    static constexpr const char* kSentKey = "DeviceQualitySent";
    static constexpr int kLowMemoryMB = 1599;
    static constexpr int kLowMemoryRating = 5;

    DeviceStatus deviceStatus = DeviceStatus::None;
    float targetFps = 30;
    float ultraLowDeviceFps = 11;
    float lowDeviceFps = 25;
    float higheviceFps = 50;
    float ultraLowMinResolutionFactor = 0.5f;
    float minResolutionFactor = 0.7f;
    int nextSceneInndex = 1;
    float pollingTime = 5;
    int frameCount = 0;
    float time = 0;
    bool logFrameRate = false;
    // The resolution set by the tier (the screen's size when unchanged).
    int resolutionWidth = 0, resolutionHeight = 0;

    void awake() override;
    void update() override;
    void onDestroy() override;

    // Chooses and applies the tier for a rating, then hands over.
    void AnalyzeResults(int rating);
    void SetResolutionAndQuality(int rating);
    static std::string TierName(DeviceStatus status);

private:
    void SetResolution(float factor);
    engine::Routine ContinueToScene();
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::DeviceAnalyzerManager::DeviceStatus, None, Low, Medium, High, UltraLow);

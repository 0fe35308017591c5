/*
 * Turns each request into one log line; a pattern lists its numbers in order, so 0, 100, 50 gives
 * "vibrate pattern 0 100 50" and an empty one just the label.
 */
#include "platform/device/LocalVibration.h"

#include "engine/log/Log.h"

#include <string>

namespace platform {

namespace {
constexpr const char* kTag = "LocalVibration";
}

void LocalVibration::vibrate(int milliseconds) {
    engine::Log::info(kTag, "vibrate " + std::to_string(milliseconds) + " ms");
}

void LocalVibration::vibratePattern(const std::vector<std::int64_t>& waitOnMilliseconds) {
    std::string line = "vibrate pattern";
    for (std::int64_t ms : waitOnMilliseconds) line += " " + std::to_string(ms);
    engine::Log::info(kTag, line);
}

void LocalVibration::vibrateStandard() { engine::Log::info(kTag, "vibrate standard"); }

} // namespace platform

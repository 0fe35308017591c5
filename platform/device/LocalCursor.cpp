#include "platform/device/LocalCursor.h"

#include "engine/log/Log.h"

namespace platform {

namespace {
constexpr const char* kTag = "LocalCursor";
}

void LocalCursor::setCursor(const std::string& image, float hotSpotX, float hotSpotY, CursorMode mode) {
    engine::Log::info(kTag, "cursor " + image + " at (" + std::to_string(hotSpotX) + ", " + std::to_string(hotSpotY) +
                                ")" + (mode == CursorMode::ForceSoftware ? " drawn by software" : ""));
}

void LocalCursor::resetCursor() { engine::Log::info(kTag, "cursor reset"); }

} // namespace platform

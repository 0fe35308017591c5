#include "platform/device/LocalCursor.h"

#include "engine/log/Log.h"
#include "engine/render/WindowCursor.h"

namespace platform {

namespace {
constexpr const char* kTag = "LocalCursor";
}

// The window draws every cursor itself, so a software mode changes nothing here.
void LocalCursor::setCursor(const std::string& image, float hotSpotX, float hotSpotY, CursorMode) {
    engine::WindowCursor::setHover(image, {hotSpotX, hotSpotY});
    engine::Log::info(kTag, "cursor " + (image.empty() ? std::string("hand") : image) + " at (" +
                                std::to_string(hotSpotX) + ", " + std::to_string(hotSpotY) + ")");
}

void LocalCursor::resetCursor() {
    engine::WindowCursor::setDefault();
    engine::Log::info(kTag, "cursor reset");
}

} // namespace platform

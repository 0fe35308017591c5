#pragma once
// The desktop's cursor: what is set goes to the engine's window cursor,
// which the SDL window shows (a colour cursor from the image, or the
// system hand) and headless runs keep to be read. Each change is logged.

#include "platform/device/Cursor.h"

namespace platform {

class LocalCursor : public Cursor {
public:
    void setCursor(const std::string& image, float hotSpotX, float hotSpotY, CursorMode mode) override;
    void resetCursor() override;
};

} // namespace platform

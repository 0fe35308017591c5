#pragma once
// Cursor changes on the desktop stand-in are log lines; the window keeps
// its cursor.

#include "platform/device/Cursor.h"

namespace platform {

class LocalCursor : public Cursor {
public:
    void setCursor(const std::string& image, float hotSpotX, float hotSpotY, CursorMode mode) override;
    void resetCursor() override;
};

} // namespace platform

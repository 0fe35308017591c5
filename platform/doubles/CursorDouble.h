#pragma once
// The cursor for tests: the image set last ("" after a reset) and the calls.

#include "platform/device/Cursor.h"

namespace platform {

class CursorDouble : public Cursor {
public:
    std::string image;
    float hotSpotX = 0, hotSpotY = 0;
    CursorMode mode = CursorMode::Auto;
    int sets = 0;
    int resets = 0;

    void setCursor(const std::string& i, float x, float y, CursorMode m) override {
        image = i;
        hotSpotX = x;
        hotSpotY = y;
        mode = m;
        ++sets;
    }
    void resetCursor() override {
        image.clear();
        hotSpotX = hotSpotY = 0;
        mode = CursorMode::Auto;
        ++resets;
    }
};

} // namespace platform

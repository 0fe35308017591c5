#pragma once
// The mouse cursor: an image with its hot spot, or back to the default.

#include <string>

namespace platform {

enum class CursorMode { Auto, ForceSoftware };

class Cursor {
public:
    virtual ~Cursor() = default;

    // `image`: the content address of the cursor image.
    virtual void setCursor(const std::string& image, float hotSpotX, float hotSpotY, CursorMode mode) = 0;
    virtual void resetCursor() = 0;
};

} // namespace platform

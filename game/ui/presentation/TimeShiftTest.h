#pragma once
// Splits a fill between two images: the past one shows `fill`, the present
// one the rest.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class UiImage;
}

namespace game {

class TimeShiftTest : public engine::Behaviour {
public:
    engine::Handle<engine::UiImage> pastFillImage, presentFillImage;
    void SetFill(float fill);
};

} // namespace game

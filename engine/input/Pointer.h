#pragma once
// The current pointer: whichever of the mouse, the virtual mouse or the
// primary touch was used last. Its press is the left button or the finger.

#include "engine/input/ButtonState.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"

namespace engine {

struct Pointer {
    PointerKind kind = PointerKind::None;
    Vec2 position; // screen pixels, origin bottom left; kept when the finger lifts
    Vec2 delta;
    ButtonState press;
};

} // namespace engine

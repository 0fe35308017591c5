#pragma once
// What a window shows for a cursor state: the system arrow when not
// hovering; over something usable, the hover sprite's pixels with the hot
// spot inside them, or the system hand when the sprite has no picture.

#include "engine/render/Image.h"
#include "engine/render/WindowCursor.h"

namespace engine {

struct SpriteImage;

class CursorPicture {
public:
    enum class Kind { Arrow, Hand, Picture };

    Kind kind = Kind::Arrow;
    Image pixels; // Picture only: the sprite's rectangle, rows from the top
    int hotX = 0, hotY = 0; // Picture only: inside `pixels`

    // `sprite`: the hover image resolved (null or a placeholder: no picture).
    static CursorPicture choose(const WindowCursor::State& state, const SpriteImage* sprite);
};

} // namespace engine

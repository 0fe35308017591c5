/*
 * Turns a cursor state and an already resolved sprite into a picture that stands on its own. The
 * sprite's rectangle is rounded to whole texels, clipped to its texture and copied out pixel by
 * pixel; when nothing is left to copy, the result stays the system hand.
 */
#include "engine/render/CursorPicture.h"

#include "engine/render/SpriteImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

CursorPicture CursorPicture::choose(const WindowCursor::State& state, const SpriteImage* sprite) {
    CursorPicture out;
    if (!state.hover) return out;
    out.kind = Kind::Hand;
    if (!sprite || !sprite->hasImage()) return out;
    const Image& source = sprite->texture->image();
    // The rect counts up from the texture's lower-left corner; rows here run down.
    const int left = std::max(0, static_cast<int>(std::lround(sprite->rect.x)));
    const int right = std::min(source.width(), static_cast<int>(std::lround(sprite->rect.xMax())));
    // In a texture 100 rows high, a rect from y 10 to yMax 30 becomes rows 70 up to, but not
    // including, 90.
    const int top = std::max(0, source.height() - static_cast<int>(std::lround(sprite->rect.yMax())));
    const int bottom = std::min(source.height(), source.height() - static_cast<int>(std::lround(sprite->rect.y)));
    if (right <= left || bottom <= top) return out;
    out.kind = Kind::Picture;
    out.pixels.reset(right - left, bottom - top);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) out.pixels.setPixel(x - left, y - top, source.pixel(x, y));
    // The upper bound is valid only because empty rectangles returned earlier. In a picture 32
    // wide, a hot spot at 32 becomes 31.
    out.hotX = std::clamp(static_cast<int>(std::lround(state.hotSpot.x)), 0, out.pixels.width() - 1);
    out.hotY = std::clamp(static_cast<int>(std::lround(state.hotSpot.y)), 0, out.pixels.height() - 1);
    return out;
}

} // namespace engine

#pragma once
// A sprite (content address, as SpriteRenderer's) or a plain colour drawn
// over the rect. Simple stretches the sprite; Sliced keeps `border` (sprite
// pixels, drawn as canvas units) at its size and stretches the middle,
// shrinking the borders when the rect is smaller than them; Tiled repeats
// the sprite at its pixel size from the lower-left corner, cutting the last
// row and column; Filled draws the fillAmount part of the rect (horizontal
// from the left, vertical from the bottom). overrideSprite, when set, is
// drawn instead of sprite (a Selectable's sprite swap sets it).

#include "engine/ui/Graphic.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class ImageType { Simple, Sliced, Filled, Tiled };
enum class FillMethod { Horizontal, Vertical };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::ImageType, Simple, Sliced, Filled, Tiled);
DESKBOUND_ENUM_NAMES(engine::FillMethod, Horizontal, Vertical);

namespace engine {

// Nine-slice borders of a sprite, in sprite pixels.
struct ImageBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class UiImage : public Graphic {
public:
    std::string sprite; // empty: a plain colour rect
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    ImageBorder border;
    bool fillCenter = true; // Sliced: draw the middle
    std::string overrideSprite; // not data

    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
};

} // namespace engine

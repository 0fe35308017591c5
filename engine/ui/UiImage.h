#pragma once
// A sprite (content address, as SpriteRenderer's) or a plain colour drawn
// over the rect. Filled images draw the fillAmount part of the rect
// (horizontal from the left, vertical from the bottom); Sliced draws as
// Simple until sprites carry borders.

#include "engine/ui/Graphic.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

template <> struct EnumInfo<ImageType> {
    static constexpr std::array names{
        std::pair{ImageType::Simple, std::string_view("Simple")},
        std::pair{ImageType::Sliced, std::string_view("Sliced")},
        std::pair{ImageType::Filled, std::string_view("Filled")},
    };
};
template <> struct EnumInfo<FillMethod> {
    static constexpr std::array names{
        std::pair{FillMethod::Horizontal, std::string_view("Horizontal")},
        std::pair{FillMethod::Vertical, std::string_view("Vertical")},
    };
};

class UiImage : public Graphic {
public:
    std::string sprite; // empty: a plain colour rect
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
};

} // namespace engine

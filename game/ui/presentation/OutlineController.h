#pragma once
// The zoom-zone outline: a CustomZoomZoneFade (0.2 s) that tints the sprite
// on its object white at the fade's alpha.

#include "game/ui/presentation/CustomZoomZoneFade.h"

namespace game {

class OutlineController : public CustomZoomZoneFade {
public:
    void SetAlpha() override;
};

} // namespace game

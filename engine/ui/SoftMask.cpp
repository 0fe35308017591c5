/*
 * Resolves a soft mask into a rect, an opacity and an optional sprite, then answers how much of a
 * screen point it keeps. Resolving once lets a caller sample many pixels without repeating the
 * component and sprite lookups.
 */
#include "engine/ui/SoftMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteSource.h"
#include "engine/ui/UiClipping.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiImage* SoftMask::image() const { return gameObject()->getComponent<UiImage>(); }

SoftMask::Coverage SoftMask::coverageMap() const {
    Coverage c;
    c.rect = UiTree::screenRect(*gameObject());
    // NaN would pass through std::clamp, so a non-finite alpha counts as 1.
    c.alpha = std::clamp(std::isfinite(alpha) ? alpha : 1.0f, 0.0f, 1.0f);
    const UiImage* img = image();
    if (img && !img->activeSprite().empty()) c.sprite = SpriteSource::resolve(img->activeSprite());
    if (c.sprite && !c.sprite->hasImage()) c.sprite = nullptr;
    return c;
}

float SoftMask::Coverage::at(Vec2 screen) const {
    if (!rect.contains(screen)) return 0;
    return sprite ? alpha * UiClipping::spriteAlphaAt(*sprite, rect, screen) : alpha;
}

} // namespace engine

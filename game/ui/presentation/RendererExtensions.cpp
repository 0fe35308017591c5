#include "game/ui/presentation/RendererExtensions.h"

#include "engine/ui/RectTransform.h"

namespace game {

bool RendererExtensions::IsFullyVisibleFrom(const engine::RectTransform& item, const engine::RectTransform& container) {
    const engine::Rect a = item.screenRect(), b = container.screenRect();
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

} // namespace game

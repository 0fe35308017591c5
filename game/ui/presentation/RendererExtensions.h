#pragma once
// Whether a UI rectangle lies wholly inside another on the screen (all four
// corners), so a selected button can be scrolled into view.

namespace engine {
class RectTransform;
}

namespace game {

class RendererExtensions {
public:
    static bool IsFullyVisibleFrom(const engine::RectTransform& item, const engine::RectTransform& container);
};

} // namespace game

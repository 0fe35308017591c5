/*
 * Late in each frame, clamps the virtual mouse position, derives the camera step from the clamped
 * position, and writes the cursor back only if clamping changed it.
 */
#include "game/room/input/VirtualMouseUI.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

engine::Vec2 VirtualMouseUI::Clamp(engine::Vec2 position, engine::Vec2 size) {
    // On a screen narrower than both margins the upper bound would fall below the lower, which
    // std::clamp does not allow; a width of 50 gives max(35, 20) = 35.
    float maxX = std::max(LowMargin, size.x - HighMargin);
    float maxY = std::max(LowMargin, size.y - HighMargin);
    return {std::clamp(position.x, LowMargin, maxX), std::clamp(position.y, LowMargin, maxY)};
}

// With width 1920 and margin 50, a cursor clamped to x = 1890 lies past 1870 and gives x = -0.2.
// The band must reach past the clamp margins, or a clamped cursor could not touch it.
engine::Vec3 VirtualMouseUI::EdgeScroll(engine::Vec2 position, engine::Vec2 size) const {
    engine::Vec3 delta;
    if (position.x <= margin) delta.x += panCameraSpeed;
    if (position.x >= size.x - margin) delta.x -= panCameraSpeed;
    if (position.y <= margin) delta.y += panCameraSpeed;
    if (position.y >= size.y - margin) delta.y -= panCameraSpeed;
    return delta;
}

void VirtualMouseUI::lateUpdate() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input || input->pointer().kind != engine::PointerKind::VirtualMouse) return;
    if (UIManager::instance && !UIManager::GameplayOnlyActive()) return;
    engine::Vec2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    engine::Vec2 position = input->virtualMouse().position();
    engine::Vec2 clamped = Clamp(position, size);
    engine::Vec3 delta = EdgeScroll(clamped, size);
    InputManager* hub = InputManager::instance.get();
    if (hub && (delta.x != 0 || delta.y != 0)) hub->MoveCameraBy(delta);
    if (clamped.x != position.x || clamped.y != position.y) input->virtualMouse().moveTo(clamped);
}

} // namespace game

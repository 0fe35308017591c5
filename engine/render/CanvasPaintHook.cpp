/*
 * Holds one pair of painter callbacks for the whole process, which install() replaces together and
 * the plan methods call.
 */
#include "engine/render/CanvasPaintHook.h"

#include <utility>

namespace engine {

namespace {

struct Passes {
    CanvasPaintHook::CameraPass afterCamera;
    CanvasPaintHook::OverlayPass overlays;
};

Passes& passes() {
    static Passes p;
    return p;
}

} // namespace

void CanvasPaintHook::install(CameraPass afterCamera, OverlayPass overlays) {
    passes() = Passes{std::move(afterCamera), std::move(overlays)};
}

// True only with both callbacks set, while each plan method needs just its own.
bool CanvasPaintHook::installed() { return passes().afterCamera && passes().overlays; }

std::unique_ptr<CanvasPass> CanvasPaintHook::planAfterCamera(World& world, const Camera& camera, Image& target) {
    // Calling an empty std::function throws, so an unset callback gives null instead.
    return passes().afterCamera ? passes().afterCamera(world, camera, target) : nullptr;
}

std::unique_ptr<CanvasPass> CanvasPaintHook::planOverlays(World& world, Image& target) {
    return passes().overlays ? passes().overlays(world, target) : nullptr;
}

} // namespace engine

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

bool CanvasPaintHook::installed() { return passes().afterCamera && passes().overlays; }

void CanvasPaintHook::paintAfterCamera(World& world, const Camera& camera, Image& target) {
    if (passes().afterCamera) passes().afterCamera(world, camera, target);
}

void CanvasPaintHook::paintOverlays(World& world, Image& target) {
    if (passes().overlays) passes().overlays(world, target);
}

} // namespace engine

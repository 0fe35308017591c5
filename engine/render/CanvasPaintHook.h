#pragma once
// Where the software renderer hands over to canvas painting, which lives in a
// module above render and installs itself here. The painter plans what the
// canvases draw into a target (a CanvasPass) and the renderer draws it.
// Without an installed painter canvases are not drawn; the scene still is.

#include "engine/render/CanvasPass.h"

#include <functional>
#include <memory>

namespace engine {

class Camera;
class Image;
class World;

class CanvasPaintHook {
public:
    // Plans the canvases that follow one camera's objects (on the screen or
    // in the camera's target texture).
    using CameraPass = std::function<std::unique_ptr<CanvasPass>(World&, const Camera&, Image&)>;
    // Plans the canvases that go over every camera.
    using OverlayPass = std::function<std::unique_ptr<CanvasPass>(World&, Image&)>;

    static void install(CameraPass afterCamera, OverlayPass overlays);
    static bool installed();

    // Null when no painter is installed or nothing is to be drawn.
    static std::unique_ptr<CanvasPass> planAfterCamera(World& world, const Camera& camera, Image& target);
    static std::unique_ptr<CanvasPass> planOverlays(World& world, Image& target);
};

} // namespace engine

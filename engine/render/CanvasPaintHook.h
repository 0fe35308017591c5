#pragma once
// Where the software renderer hands over to canvas painting, which lives in a
// module above render and installs itself here. Without an installed painter
// canvases are not drawn; the scene still is.

#include <functional>

namespace engine {

class Camera;
class Image;
class World;

class CanvasPaintHook {
public:
    // Draws the canvases that follow one camera's objects (on the screen or
    // in the camera's target texture).
    using CameraPass = std::function<void(World&, const Camera&, Image&)>;
    // Draws the canvases that go over every camera.
    using OverlayPass = std::function<void(World&, Image&)>;

    static void install(CameraPass afterCamera, OverlayPass overlays);
    static bool installed();

    static void paintAfterCamera(World& world, const Camera& camera, Image& target);
    static void paintOverlays(World& world, Image& target);
};

} // namespace engine

#pragma once
// Draws canvases into a frame in screen pixels: overlay canvases (and
// camera canvases without a camera) over everything, camera canvases after
// their camera's objects; each set in sortingOrder, each canvas's graphics
// in hierarchy order. Images draw their sprite (resolved like a sprite
// renderer's) or a rectangle in their colour; texts draw in the bitmap font.
// Masks and rect masks above a graphic clip it; soft masks fade it. Layout
// groups run first. The plan functions give what a target's canvases draw
// as a pass (UiCanvasPass) for the renderer to draw with the world's items;
// install() makes the software renderer call them through its
// CanvasPaintHook. The draw functions plan and draw at once.

#include <memory>

namespace engine {

class Camera;
class Canvas;
class CanvasPass;
class Graphic;
class Image;
class World;
struct UiDrawTarget;

class CanvasPainter {
public:
    static void install();
    static std::unique_ptr<CanvasPass> planOverlays(World& world, Image& target);
    static std::unique_ptr<CanvasPass> planCameraCanvases(World& world, const Camera& camera, Image& target);
    static void drawOverlays(World& world, Image& target);
    static void drawCameraCanvases(World& world, const Camera& camera, Image& target);
    static void drawCanvas(const Canvas& canvas, Image& target);
    static void drawGraphic(const Graphic& graphic, Image& target);
    // Into a clipped (and maybe stencilled) target.
    static void drawGraphic(const Graphic& graphic, const UiDrawTarget& target);
};

} // namespace engine

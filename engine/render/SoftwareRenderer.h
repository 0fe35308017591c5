#pragma once
// The headless target: draws into an RGBA8 framebuffer the size of the
// Screen. Each frame it gathers the world's active renderers and masks in
// hierarchy order, then draws every enabled camera (target-texture cameras
// first, then by depth): clear, renderers the camera sees sorted by sorting
// layer, order in layer, distance (farther first) and hierarchy order, with
// masks applied through a stencil buffer. Areas no camera covers are black.
// Camera canvases draw after their camera, overlay canvases after all
// cameras (through CanvasPaintHook).

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;

class SoftwareRenderer : public RenderBackend {
public:
    struct Stats {
        int cameras = 0;
        int items = 0;     // drawn, summed over cameras
        int triangles = 0;
    };

    void renderFrame(World& world) override;
    const Image& frame() const override { return framebuffer_; }
    const Stats& stats() const { return stats_; }

    // Appends the world's active renderers and masks to the list.
    static void gather(World& world, DrawList& list);
    // Draws one camera's view of a gathered list into a target image.
    void renderCamera(const Camera& camera, const DrawList& list, Image& target);

private:
    void rebuildStencil(const DrawList& list, const std::vector<uint32_t>& masks, const RasterTarget& target);

    Image framebuffer_;
    std::vector<uint8_t> stencil_;
    DrawList list_;
    std::vector<float> xs_, ys_; // vertex positions in target pixels
    Stats stats_;
    std::vector<uint32_t> reportedCameras_;
};

} // namespace engine

#pragma once
// The headless target: draws into an RGBA8 framebuffer the size of the
// Screen. Each frame it gathers the world's active renderers and masks in
// hierarchy order, then draws every enabled camera (target-texture cameras
// first, then by depth): clear, renderers the camera sees sorted by sorting
// layer, order in layer, distance (farther first) and hierarchy order, with
// masks applied through a stencil buffer. Areas no camera covers are black.
// Camera canvases draw after their camera, overlay canvases after all
// cameras (through CanvasPaintHook).
//
// A camera's view is drawn in horizontal bands of rows by a few threads of
// the renderer's own, each band drawing every item in order: the bytes are
// those of one thread. What an opaque upright rectangle drawn later fully
// covers (the camera's clear included) is not drawn.

#include "engine/render/BandPool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;

class SoftwareRenderer : public RenderBackend {
public:
    struct Stats {
        int cameras = 0;
        int items = 0;     // drawn, summed over cameras
        int triangles = 0;
        int covered = 0;   // items not drawn as a later one hides them
        // Pixels written into images (the frame, target textures, layers),
        // clears included, world and canvases summed.
        int64_t pixelsWritten = 0;
    };

    // drawThreads: the threads that draw bands, the caller's included
    // (1: the caller alone, in one band).
    explicit SoftwareRenderer(unsigned drawThreads = defaultDrawThreads());
    static unsigned defaultDrawThreads();
    void setDrawThreads(unsigned drawThreads);
    unsigned drawThreads() const { return pool_->threads(); }
    // Off: hidden items are drawn too (the same bytes, more work).
    void setSkipsCovered(bool skips) { skipsCovered_ = skips; }

    void renderFrame(World& world) override;
    const Image& frame() const override { return framebuffer_; }
    const Stats& stats() const { return stats_; }

    // Appends the world's active renderers and masks to the list.
    static void gather(World& world, DrawList& list);
    // Draws one camera's view of a gathered list into a target image.
    void renderCamera(const Camera& camera, const DrawList& list, Image& target);

    // One item to draw in a camera's view, kept while the view is drawn.
    struct Step {
        uint32_t item = 0;
        const Texture* texture = nullptr; // null: a fill with the tint
        StencilTest test = StencilTest::None;
        int maskSet = -1; // the masks the stencil holds for it
        Rgba8 tint;
        PixelRect box; // the pixels it may touch
    };

private:
    void planSteps(const Camera& cam, const DrawList& list, const Image& target, const PixelRect& clip);
    bool skipCovered(const DrawList& list, const PixelRect& clip);
    void drawBand(const DrawList& list, const RasterTarget& band, bool clear, Rgba8 clearColour) const;
    void rebuildStencil(const DrawList& list, const std::vector<uint32_t>& masks, const RasterTarget& target) const;

    Image framebuffer_;
    std::vector<uint8_t> stencil_;
    DrawList list_;
    std::vector<float> xs_, ys_; // vertex positions in target pixels
    Stats stats_;
    std::vector<uint32_t> reportedCameras_;
    std::vector<Step> steps_;
    std::vector<std::vector<uint32_t>> maskSets_;
    std::unique_ptr<BandPool> pool_;
    bool skipsCovered_ = true;
};

} // namespace engine

#pragma once
// The headless target: draws into an RGBA8 framebuffer the size of the
// Screen. Each frame it gathers the world's active renderers and masks in
// hierarchy order, then draws every enabled camera (target-texture cameras
// first, then by depth): clear, renderers the camera sees sorted by sorting
// layer, order in layer, distance (farther first) and hierarchy order, with
// masks applied through a stencil buffer. Areas no camera covers are black.
// Camera canvases draw after their camera, overlay canvases after all
// cameras (planned through CanvasPaintHook as CanvasPasses).
//
// Everything that goes into one target in a row (the screen: its cameras,
// their canvases and the overlays) is planned before any of it is drawn, as
// one list of draws: camera clears, the world's items and the canvases'
// draws. What is fully transparent is not in it, and a draw that a later
// opaque one fully covers (an upright opaque rectangle, a camera's clear,
// an opaque UI panel) is left out: an opaque full-screen panel hides the
// world and the canvases under it. A translucent one-colour fill (a dim)
// over a one-colour fill is folded into it: where nothing lies between the
// two, the lower one draws their blend and the dim draws nothing. A draw
// that samples the target keeps everything before it as drawn. With
// setSkipsCovered(false) everything is drawn (the same bytes, more work).
// The draws go in bands of rows, drawn by a few threads of the renderer's
// own, each band drawing every draw in order (the bytes are those of one
// thread drawing everything); draws that cannot band (custom and
// soft-masked graphics) are drawn whole, on the caller, between bands.
//
// A render texture keeps its pixels when nothing it shows changed: its
// draws are described as they are planned (ContentKey: the geometry in its
// pixels, colours, textures by stamp, the canvases' graphics), and when the
// texture's stamp is still the one its last drawing left and the key is
// the same, it is not drawn. Only a target whose first camera clears all
// of it is kept so (the rest draws over what was there); anything a key
// cannot describe draws it. When only some draws differ (their key's
// parts), only the pixels they touch now or touched then are drawn again,
// every draw clipped to them; a render texture it shows that was itself
// drawn again in part changes only the pixels that show its changed texels
// (ContentKey::addTextureShown). setKeepsUnchanged(false) draws every frame.
// After a render texture's cameras, its blurred copies are brought up to
// date, in bands, with the render quality in force (BlurredCopy).

#include "engine/render/BandPool.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/ContentKey.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class RenderTexture;

class SoftwareRenderer : public RenderBackend {
public:
    struct Stats {
        int cameras = 0;
        int items = 0;     // drawn, summed over cameras
        int triangles = 0;
        int covered = 0;   // items and UI draws not drawn as a later one hides them
        // Pixels written into images (the frame, target textures, layers),
        // clears included, world and canvases summed.
        int64_t pixelsWritten = 0;
        int texturesKept = 0;        // render textures not drawn, as nothing they show changed
        int texturesPartlyDrawn = 0; // render textures drawn only where what they show changed
        int blurs = 0;               // blurred copies made again (BlurredCopy), wholly or in part
    };

    // drawThreads: the threads that draw bands, the caller's included
    // (1: the caller alone, in one band).
    explicit SoftwareRenderer(unsigned drawThreads = defaultDrawThreads());
    static unsigned defaultDrawThreads();
    void setDrawThreads(unsigned drawThreads);
    unsigned drawThreads() const { return pool_->threads(); }
    // Off: hidden draws are drawn too and dims are not folded (the same
    // bytes, more work).
    void setSkipsCovered(bool skips) { skipsCovered_ = skips; }
    // Off: every render texture is drawn every frame (the same bytes).
    void setKeepsUnchanged(bool keeps) { keepsUnchanged_ = keeps; }

    void renderFrame(World& world) override;
    const Image& frame() const override { return framebuffer_; }
    const Stats& stats() const { return stats_; }

    // Appends the world's active renderers and masks to the list.
    static void gather(World& world, DrawList& list);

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
    // One camera's view of the gathered list.
    struct View {
        PixelRect clip;
        Rgba8 clearColour;
        std::vector<float> xs, ys; // vertex positions in target pixels
        std::vector<Step> steps;
        std::vector<std::vector<uint32_t>> maskSets;
    };
    // One draw into the target, in drawing order.
    struct Op {
        enum class Kind : uint8_t { Clear, Item, Canvas };
        Kind kind = Kind::Item;
        uint32_t owner = 0; // the view (clear, item) or the pass (canvas)
        uint32_t index = 0; // the view's step or the pass's draw
        PixelRect box;      // the pixels it may touch
        bool banded = true;
        bool readsTarget = false;
        int fold = -1; // the fold it is the base or the top of
    };
    // A translucent one-colour fill (the top) over a fill of one colour (the
    // base) whose pixels nothing between them touches: there the base draws
    // the blend of both and the top draws nothing.
    struct Fold {
        uint32_t base = 0, top = 0;
        Rgba8 colour; // the top's colour over the base's
        std::vector<PixelRect> between; // the boxes of the ops between them
    };
    // A render texture as this renderer last drew it: its stamp then and
    // what it was drawn from.
    struct Drawn {
        uint64_t stamp = 0;
        ContentKey key;
        bool seen = false; // looked up this frame
    };
    enum class Solid { No, Replaces, Blends };
    // What a band's stencil holds: masks of one view.
    struct BandStencil {
        int view = -1;
        int maskSet = -1;
    };

    // Starts the cameras of one target: a render texture (its first camera
    // given) or, with none, the screen.
    void startRun(RenderTexture* texture, const Camera* first);
    // Whether the run's texture still holds what its key describes, but
    // for the pixels in *damaged (none when it is kept whole).
    bool keptAsDrawn(PixelRect& damaged);
    // Remembers the run's key; `drawn`: the pixels drawn again.
    void rememberDrawn(const PixelRect& drawn);
    void describeView(const View& view, const DrawList& list, bool clears);
    void planView(const Camera& cam, const DrawList& list, const Image& target);
    void planSteps(const Camera& cam, const DrawList& list, const Image& target, View& view);
    void addPass(std::unique_ptr<CanvasPass> pass, const Image& target);
    bool coverOf(const Op& op, PixelRect& rect) const;
    void skipCovered();
    // Draws the ops' pixels inside `area`.
    void drawTarget(Image& target, const PixelRect& area);
    // Draws the ops [first, end): one that does not band, or a run that does.
    void drawOps(size_t first, size_t end, Image& target, const PixelRect& area);
    // Whether the op fills its box exactly with one colour, and how.
    Solid solidOf(const Op& op, Rgba8& colour) const;
    void foldBlends();
    // Draws the op's pixels inside `area`.
    void drawOp(const Op& op, Image& target, const PixelRect& area, BandStencil& stencil);
    void drawFolded(const Op& op, Image& target, const PixelRect& area, BandStencil& stencil);
    void drawPlain(const Op& op, Image& target, const PixelRect& area, BandStencil& stencil);
    void rebuildStencil(const View& view, const std::vector<uint32_t>& masks, const RasterTarget& target) const;
    // Plans and draws what went into one target since the last flush.
    void flush(Image* target);

    Image framebuffer_;
    std::vector<uint8_t> stencil_;
    DrawList list_;
    Stats stats_;
    std::vector<uint32_t> reportedCameras_;
    std::vector<View> views_;
    std::vector<std::unique_ptr<CanvasPass>> passes_;
    std::vector<Op> ops_;
    std::vector<Fold> folds_;
    std::unique_ptr<BandPool> pool_;
    bool skipsCovered_ = true;
    bool keepsUnchanged_ = true;
    RenderTexture* runTexture_ = nullptr;
    ContentKey runKey_;
    std::vector<Drawn> drawn_;
};

} // namespace engine

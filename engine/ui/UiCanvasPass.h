#pragma once
// The draws of a few canvases into one target, planned in their drawing
// order (canvases in the order added, graphics in hierarchy order). Images
// and raw images become the rectangles they fill, resolved when planned, and
// draw a band of rows at a time; an upright one in an opaque colour (or an
// opaque texture), with no mask stencil, says which pixels it replaces.
// Texts band too, one band at a time drawing any text. Graphics of modules
// above ui and the graphics under a soft mask (drawn into a layer laid over
// the frame after them) are drawn whole.
// Graphics that draw nothing (transparent, empty, outside the target) are
// not planned. Images and texts describe what they draw (their fills, or
// the text's fields, font, rect and colour, with the clip and the masks'
// shapes); soft-masked groups and graphics of modules above ui cannot.

#include "engine/render/CanvasPass.h"
#include "engine/ui/ImagePainter.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Image;
class Mask;
class SoftMask;
class SoftMaskLayer;

class UiCanvasPass : public CanvasPass {
public:
    explicit UiCanvasPass(Image& target);
    ~UiCanvasPass() override;

    // Runs the canvas's layout groups and plans its graphics.
    void addCanvas(const Canvas& canvas);

    void prepare() override;
    void draw(size_t draw, const PixelRect& clip) override;
    void describe(size_t draw, ContentKey& key) const override;
    // Prepares and draws every draw not skipped, whole.
    void drawAll();

private:
    struct Member {
        const Graphic* graphic = nullptr;
        PixelRect clip;
        std::vector<const Mask*> shapes;
        std::vector<uint8_t>* stencil = nullptr;
    };
    struct Planned {
        Member what;                 // the graphic (none for fills), its clip and masks
        UiFills fills;               // images: what they fill
        const SoftMask* soft = nullptr;
        std::vector<Member> members; // under a soft mask: its graphics
        size_t canvas = 0;           // the canvas it belongs to (its soft-mask layer)
        bool text = false;
    };

    void planGraphic(const Graphic& graphic, Member member, size_t canvas);
    void describeMember(const Member& member, ContentKey& key) const;
    UiDrawTarget targetOf(const Member& member, Image& into, const PixelRect& clip) const;
    std::vector<uint8_t>* stencilFor(const std::vector<const Mask*>& shapes);

    Image& target_;
    std::vector<Planned> planned_;
    size_t canvases_ = 0;
    std::vector<std::unique_ptr<SoftMaskLayer>> layers_; // one a canvas, made when first used
    std::vector<std::pair<std::vector<const Mask*>, std::unique_ptr<std::vector<uint8_t>>>> stencils_;
};

} // namespace engine

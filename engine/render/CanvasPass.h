#pragma once
// What a set of canvases draws into one target, planned before anything of
// the target is drawn: the renderer lays it after the world's items, leaves
// out the draws that later ones hide, and draws the rest in order, in bands
// of rows on its threads where a draw allows it. A draw says which pixels
// it may touch and which it sets to opaque colours whatever lies under them.
// Drawn into a render texture, each kept draw also describes what it
// draws, so that a texture whose draws are all as before keeps its pixels.

#include "engine/render/Rasterizer.h"

#include <cstddef>
#include <vector>

namespace engine {

class ContentKey;

class CanvasPass {
public:
    struct Draw {
        PixelRect box;            // the pixels it may touch
        PixelRect opaque;         // the pixels it surely replaces (empty: none)
        bool banded = true;       // may draw one band of rows at a time, bands on several threads
        bool readsTarget = false; // samples the image it draws into
        bool skipped = false;     // set by the renderer: later draws hide it
        // It blends `colour` over every pixel of its box and touches no other
        // (no texture, no stencil): the renderer may fold it into a fill under it.
        bool solid = false;
        Rgba8 colour;
    };

    CanvasPass() = default;
    virtual ~CanvasPass() = default;
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    // Whether every texel of a small image (up to 4096 texels) is opaque;
    // larger ones are not looked at (false).
    static bool opaqueTexels(const Image& image);

    const std::vector<Draw>& draws() const { return draws_; }
    void skip(size_t draw) { draws_[draw].skipped = true; }

    // On the renderer's thread, once the skipped draws are marked and before
    // any draw: builds what the kept draws share (mask stencils).
    virtual void prepare() {}
    // Draws what one draw puts inside `clip` (a band's rows or a part of
    // them, or the whole target for a draw that does not band). Banded draws
    // of different bands run at the same time.
    virtual void draw(size_t draw, const PixelRect& clip) = 0;
    // Adds to the key everything the draw's pixels depend on besides its
    // Draw record; one that cannot say makes the key unknown (the default).
    virtual void describe(size_t draw, ContentKey& key) const;

protected:
    std::vector<Draw> draws_;
};

} // namespace engine

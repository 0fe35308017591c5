/*
 * Measures and draws a label along two paths: the text engine when a font is loaded, and a small
 * bitmap-font picture otherwise. Layout results come from the shared block_, which drawing and
 * layoutFor both ask, so the lines reported match those drawn when size and scale agree. A null
 * layout is the signal that no font is available. The fallback picture is cached with the text and
 * alignment it was made from.
 */
#include "engine/ui/UiText.h"

#include "engine/render/BitmapFont.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace engine {

// The block lays out in pixels, so the canvas-unit size is scaled here; drawWithFont passes its
// rect unscaled because that is in pixels already.
const TextLayoutResult* UiText::layoutFor(Vec2 rectSize, float scaleFactor) const {
    return block_.layout(*this, rectSize * scaleFactor, scaleFactor);
}

Vec2 UiText::preferredSize(float width) const {
    TextSettings s = settings(1);
    // Without a font the bitmap width is scaled by fontSize over the font's line height, so a
    // fontSize of twice kLineHeight doubles it. The width argument plays no part, as this path
    // doesn't wrap.
    if (!s.font) return {static_cast<float>(BitmapFont::textWidth(text, 1)) * fontSize / BitmapFont::kLineHeight, fontSize};
    return TextLayout::preferredSize(text, s, width);
}

bool UiText::drawWithFont(Image& target, const Rect& r, float scaleFactor, Color tint) const {
    // A bare image becomes a target whose clip is the whole image and which has no stencil.
    return drawWithFont(UiDrawTarget{RasterTarget{&target, nullptr, PixelRect{0, 0, target.width(), target.height()}}}, r,
                        scaleFactor, tint);
}

bool UiText::drawWithFont(const UiDrawTarget& target, const Rect& r, float scaleFactor, Color tint) const {
    const TextLayoutResult* layout = block_.layout(*this, {r.width, r.height}, scaleFactor);
    if (!layout) return false;
    Image& image = *target.raster.image;
    // The rect has y up but image rows run downwards: in an image 600 high, a rect whose yMax is
    // 500 starts at row 100.
    const float top = static_cast<float>(image.height()) - r.yMax();
    const Vec2 origin{std::round(r.x), std::round(top)};
    PixelRect clip = target.raster.clip;
    // Floor and ceil widen the rect to whole pixels, so x from 10.4 to 50.2 clips to 10..51 and
    // partly covered columns stay. Max and min against the target's clip mean the text can narrow
    // it but never draw outside it.
    if (overflow != TextOverflow::Overflow) {
        clip.x0 = std::max(clip.x0, static_cast<int>(std::floor(r.x)));
        clip.y0 = std::max(clip.y0, static_cast<int>(std::floor(top)));
        clip.x1 = std::min(clip.x1, static_cast<int>(std::ceil(r.xMax())));
        clip.y1 = std::min(clip.y1, static_cast<int>(std::ceil(top + r.height)));
    }
    const TextOutline edge = outline(scaleFactor);
    const TextStencil stencil{target.raster.stencil, target.test};
    TextPainter::draw(*layout, image, origin, &clip, tint, &edge, &stencil);
    return true;
}

std::shared_ptr<const Texture> UiText::glyphTexture() const {
    if (text.empty()) return nullptr;
    if (glyphs_ && glyphsText_ == text && glyphsAlignment_ == alignment) return glyphs_;

    std::vector<std::string_view> lines;
    std::string_view rest = text;
    for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
        lines.push_back(rest.substr(0, nl));
    // The remainder after the last newline is a line too, even when empty, so lines has at least
    // one entry and size() - 1 below cannot wrap.
    lines.push_back(rest);

    // Starts at 1 so that text made only of newlines still gets a picture of non-zero width.
    int width = 1;
    for (std::string_view line : lines) width = std::max(width, BitmapFont::textWidth(line, 1));
    const int height = static_cast<int>(lines.size() - 1) * BitmapFont::kLineHeight + BitmapFont::kGlyphHeight;
    Image image(width, height);
    // Relies on TextAlignment listing left, centre and right in that order within each row of
    // three.
    const int column = static_cast<int>(alignment) % 3; // left, centre, right
    for (size_t i = 0; i < lines.size(); ++i) {
        const int w = BitmapFont::textWidth(lines[i], 1);
        const int x = column == 0 ? 0 : column == 1 ? (width - w) / 2 : width - w;
        BitmapFont::draw(image, x, static_cast<int>(i) * BitmapFont::kLineHeight, lines[i], 1, Rgba8{255, 255, 255, 255});
    }
    glyphs_ = Texture::make(std::move(image), FilterMode::Point, "text");
    glyphsText_ = text;
    glyphsAlignment_ = alignment;
    return glyphs_;
}

} // namespace engine

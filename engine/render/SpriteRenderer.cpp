#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::array<DrawVertex, 4> SpriteRenderer::corners(const SpriteImage& s) const {
    const Vec2 size = s.worldSize();
    float x0 = -s.pivot.x * size.x, x1 = (1 - s.pivot.x) * size.x;
    float y0 = -s.pivot.y * size.y, y1 = (1 - s.pivot.y) * size.y;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (s.texture && s.texture->width() > 0 && s.texture->height() > 0) {
        const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
        u0 = s.rect.x / tw;
        u1 = s.rect.xMax() / tw;
        v0 = s.rect.y / th;
        v1 = s.rect.yMax() / th;
    }
    // Mirroring the geometry about the pivot flips the picture; a
    // placeholder's label is kept readable by mirroring its uvs back.
    if (flipX) {
        // With pivot.x 0.25 and a width of 4, the edges -1 and 3 become 1 and -3. The uvs stay
        // with their corners, which is what mirrors a real picture.
        x0 = -x0;
        x1 = -x1;
        if (!s.texture) std::swap(u0, u1);
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
        if (!s.texture) std::swap(v0, v1);
    }
    const Transform& t = transform();
    return {DrawVertex{t.transformPoint({x0, y0, 0}), {u0, v0}}, DrawVertex{t.transformPoint({x1, y0, 0}), {u1, v0}},
            DrawVertex{t.transformPoint({x1, y1, 0}), {u1, v1}}, DrawVertex{t.transformPoint({x0, y1, 0}), {u0, v1}}};
}

Bounds SpriteRenderer::bounds() const {
    auto s = sprite();
    // Without a sprite there are no corners to enclose, so the object's position stands in.
    if (!s) return {transform().position(), {}};
    auto c = corners(*s);
    std::array<Vec3, 4> points{c[0].position, c[1].position, c[2].position, c[3].position};
    return Bounds::around(points);
}

std::shared_ptr<const Texture> SpriteRenderer::placeholderTexture(const SpriteImage& s) {
    // Alpha plays no part here: the fill is always made opaque and collect() applies color.a
    // through the tint, so fading an object does not rebuild its texture.
    const bool white = color.r >= 1 && color.g >= 1 && color.b >= 1;
    Color fill = white ? PlaceholderArt::colorForName(gameObject()->name()) : Color{color.r, color.g, color.b, 1};
    Rgba8 fill8 = toRgba8(fill);
    // Sized by the world scale (in steps of 8 pixels) so the label keeps its
    // proportions on stretched objects.
    const Vec3 scale = transform().lossyScale();
    // Clamped as a double before the conversion: a huge scale or a PNG
    // claiming 2^31 pixels must not overflow an int (NaN gives the minimum).
    auto pixels = [](float size, float factor) {
        // A 100 pixel side at scale 1 gives 12.5 steps, rounded to 13, so 104 pixels. The clamp
        // keeps each side between 8 and 1024, and fabs gives a mirrored scale the same size as an
        // upright one.
        const double steps = static_cast<double>(size) * std::fabs(static_cast<double>(factor)) / 8;
        return 8 * static_cast<int>(std::lround(std::isnan(steps) ? 1.0 : std::clamp(steps, 1.0, 128.0)));
    };
    const Vec2 size{static_cast<float>(pixels(s.rect.width, scale.x)), static_cast<float>(pixels(s.rect.height, scale.y))};
    const PlaceholderLabel written{label, labelFont, labelLanguage, labelRightToLeft};
    // The fill is compared as 8-bit colour, so a change too small to alter those bytes keeps the
    // texture.
    if (!placeholder_ || written != placeholderLabel_ || shape != placeholderShape_ || !(fill8 == placeholderFill_) ||
        size != placeholderSize_) {
        placeholder_ =
            PlaceholderArt::texture(written, fill, shape, static_cast<int>(size.x), static_cast<int>(size.y));
        placeholderLabel_ = written;
        placeholderShape_ = shape;
        placeholderFill_ = fill8;
        placeholderSize_ = size;
    }
    return placeholder_;
}

void SpriteRenderer::collect(DrawList& list) {
    auto s = sprite();
    if (!s) return;
    std::shared_ptr<const Texture> texture = s->texture;
    Color tint = color * materialColor();
    if (!texture) {
        texture = placeholderTexture(*s);
        // The rgb of `color` is already in the placeholder's fill. Tinting with it again would
        // multiply it twice, turning 0.5 into 0.25.
        tint = Color{1, 1, 1, color.a} * materialColor();
    }
    auto c = corners(*s);
    DrawItem& item = list.beginItem(std::move(texture), tint);
    item.mask = maskInteraction;
    list.addQuad(c[0], c[1], c[2], c[3]);
}

} // namespace engine

/*
 * Paints labelled placeholder pictures and shares them as textures. draw() clamps the size, fills
 * the shape with a darker border, picks an ink and offers the label to the installed painter; when
 * there is none, or it returns false, the bitmap font writes the label instead. texture() puts a
 * cache of weak references in front of draw(), so a picture lives only while someone holds it. A
 * picture still held keeps the look it was drawn with, so install a painter before asking for
 * textures.
 */
#include "engine/render/PlaceholderArt.h"

#include "engine/render/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

namespace {

constexpr int kMinSize = 8;
constexpr int kMaxSize = 1024;
constexpr int kInset = 2; // border plus one pixel of margin

bool isBreak(char c) { return c == ' ' || c == '/' || c == '_' || c == '-' || c == '.'; }

// Greedy wrap; *brokeWord tells whether some word had to be split.
std::vector<std::string> wrap(const std::string& glyphs, int perLine, bool* brokeWord) {
    *brokeWord = false;
    // perLine must be at least 1, since the loop advances by the characters it takes; the callers
    // skip or clamp smaller values.
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < glyphs.size()) {
        while (pos < glyphs.size() && glyphs[pos] == ' ') ++pos;
        if (pos >= glyphs.size()) break;
        size_t take = std::min(static_cast<size_t>(perLine), glyphs.size() - pos);
        // A chunk cuts a word only when neither its last character nor the one after it is a
        // separator.
        if (pos + take < glyphs.size() && !isBreak(glyphs[pos + take]) && !isBreak(glyphs[pos + take - 1])) {
            // Prefer breaking after a separator inside the chunk.
            size_t at = 0;
            // The separator stays on the line it ends: "red_apple" at 6 per line gives "red_" and
            // "apple". Stopping at i = 2 keeps a leading separator from becoming a line of its
            // own.
            for (size_t i = take; i > 1 && at == 0; --i)
                if (isBreak(glyphs[pos + i - 1])) at = i;
            if (at) take = at;
            else *brokeWord = true;
        }
        std::string line = glyphs.substr(pos, take);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        pos += take;
    }
    return lines;
}

// One char per glyph, as the font draws them.
std::string glyphText(std::string_view label) {
    std::string out;
    for (char c : label) {
        auto u = static_cast<unsigned char>(c);
        // UTF-8 continuation bytes are skipped, so a character of several bytes yields a single
        // '?' from its lead byte.
        if ((u & 0xC0) == 0x80) continue;
        out.push_back(u >= 32 && u < 127 ? c : '?');
    }
    return out;
}

// Holds what the picture depends on. The fill is kept as Rgba8, so colours that convert to the
// same bytes share an entry.
struct Key {
    PlaceholderLabel label;
    Rgba8 fill;
    PlaceholderShape shape;
    int width, height;
    bool operator<(const Key& o) const {
        return std::tie(label, fill.r, fill.g, fill.b, fill.a, shape, width, height) <
               std::tie(o.label, o.fill.r, o.fill.g, o.fill.b, o.fill.a, o.shape, o.width, o.height);
    }
};

PlaceholderArt::LabelPainter& painter() {
    // Constructed on first use, so a painter can be installed even during another file's static
    // initialisation.
    static PlaceholderArt::LabelPainter installed;
    return installed;
}

// Whether pixel (x, y) lies inside the shape.
bool inside(PlaceholderShape shape, int x, int y, int width, int height) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    // Tests the pixel's centre, which keeps the shapes symmetric.
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    switch (shape) {
    case PlaceholderShape::Box: return true;
    case PlaceholderShape::Rounded: {
        const float r = std::min(w, h) / 5;
        // The nearest point of the rectangle inset by r. Along the sides it differs from the pixel
        // in one axis at most, so only the corners get cut: 100 x 50 has corner arcs of radius 10.
        const float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    }
    case PlaceholderShape::Oval: {
        const float dx = (px - w / 2) / (w / 2), dy = (py - h / 2) / (h / 2);
        return dx * dx + dy * dy <= 1;
    }
    }
    return true;
}

// The part of the picture a label is written in.
PixelRect labelArea(PlaceholderShape shape, int width, int height) {
    int insetX = kInset, insetY = kInset;
    if (shape == PlaceholderShape::Rounded) insetX += std::min(width, height) / 10;
    if (shape == PlaceholderShape::Oval) { // the rectangle inside the ellipse
        // An inset of 0.15 puts the corners at 0.7 of each half-axis, and 0.49 + 0.49 = 0.98 lies
        // just within the ellipse, before rounding to whole pixels.
        insetX = std::max(kInset, static_cast<int>(static_cast<float>(width) * 0.15f));
        insetY = std::max(kInset, static_cast<int>(static_cast<float>(height) * 0.15f));
    }
    return {insetX, insetY, width - insetX, height - insetY};
}

void drawBitmapLabel(Image& image, std::string_view label, PixelRect area, Rgba8 ink) {
    const std::string glyphs = glyphText(label);
    if (glyphs.empty()) return;
    const int areaW = area.x1 - area.x0;
    const int areaH = area.y1 - area.y0;
    if (areaW <= 0 || areaH <= 0) return;
    // Largest scale at which the wrapped label fits without splitting a word,
    // else the largest at which it fits; text stays below a third of the height.
    const int maxScale = std::max(1, image.height() / (3 * BitmapFont::kGlyphHeight));
    int scale = 0;
    std::vector<std::string> lines;
    // scale stays 0 until a layout fits, so the second pass, which accepts split words, runs only
    // when the first found nothing.
    for (int pass = 0; pass < 2 && scale == 0; ++pass) {
        for (int s = maxScale; s >= 1; --s) {
            int perLine = (areaW / s + 1) / BitmapFont::kAdvance;
            if (perLine < 1) continue;
            bool broke = false;
            auto candidate = wrap(glyphs, perLine, &broke);
            int blockH = static_cast<int>(candidate.size()) * BitmapFont::kLineHeight * s - s;
            if (blockH <= areaH && (pass == 1 || !broke)) {
                scale = s;
                lines = std::move(candidate);
                break;
            }
        }
    }
    if (scale == 0) { // too long even at scale 1: keep the lines that fit
        bool broke = false;
        scale = 1;
        lines = wrap(glyphs, std::max(1, (areaW + 1) / BitmapFont::kAdvance), &broke);
    }
    // Lines that do not fit at the smallest scale are left out.
    const int lineStep = BitmapFont::kLineHeight * scale;
    // n lines take n * lineStep - scale pixels, the last one needing no gap below it, so scale is
    // added back before dividing. One line is kept even if the area is too low for it.
    const int fitting = std::max(1, (areaH + scale) / lineStep);
    if (static_cast<int>(lines.size()) > fitting) lines.resize(static_cast<size_t>(fitting));

    const int blockH = static_cast<int>(lines.size()) * lineStep - scale;
    int y = area.y0 + (areaH - blockH) / 2;
    for (const std::string& line : lines) {
        int x = area.x0 + (areaW - BitmapFont::textWidth(line, scale)) / 2;
        BitmapFont::draw(image, x, y, line, scale, ink);
        y += lineStep;
    }
}

} // namespace

void PlaceholderArt::setLabelPainter(LabelPainter p) { painter() = std::move(p); }

const PlaceholderArt::LabelPainter& PlaceholderArt::labelPainter() { return painter(); }

Image PlaceholderArt::draw(const PlaceholderLabel& label, Color fillColour, PlaceholderShape shape, int width,
                           int height) {
    width = std::clamp(width, kMinSize, kMaxSize);
    height = std::clamp(height, kMinSize, kMaxSize);
    Rgba8 fill = toRgba8(fillColour);
    // The shape is painted opaque whatever alpha the caller's colour has.
    fill.a = 255;
    Image image(width, height);

    // Three fifths of the fill, so a channel of 200 becomes 120; the product is computed as int
    // and cannot overflow a byte.
    const Rgba8 border{static_cast<uint8_t>(fill.r * 3 / 5), static_cast<uint8_t>(fill.g * 3 / 5),
                       static_cast<uint8_t>(fill.b * 3 / 5), 255};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!inside(shape, x, y, width, height)) continue;
            // An inside pixel with one of its four neighbours outside is border, so the outline
            // follows curves as well as straight sides.
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1 ||
                              !inside(shape, x - 1, y, width, height) || !inside(shape, x + 1, y, width, height) ||
                              !inside(shape, x, y - 1, width, height) || !inside(shape, x, y + 1, width, height);
            image.setPixel(x, y, edge ? border : fill);
        }

    if (label.text.empty()) return image;
    // Green counts most and blue least: pure green gives about 150 and gets dark ink, pure red
    // about 76 and gets light ink.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    const Rgba8 ink = luminance > 140 ? Rgba8{20, 20, 20, 255} : Rgba8{250, 250, 250, 255};
    const PixelRect area = labelArea(shape, width, height);
    if (area.empty()) return image;
    // The fallback draws on the same image, so whatever a painter wrote before returning false
    // stays underneath.
    if (painter() && painter()(image, label, area, ink)) return image;
    drawBitmapLabel(image, label.text, area, ink);
    return image;
}

std::shared_ptr<const Texture> PlaceholderArt::texture(const PlaceholderLabel& label, Color fill,
                                                       PlaceholderShape shape, int width, int height) {
    static std::map<Key, std::weak_ptr<const Texture>> cache;
    // Clamped before the key is built, so that requests for 4 x 4 and 8 x 8 share one entry.
    width = std::clamp(width, kMinSize, kMaxSize);
    height = std::clamp(height, kMinSize, kMaxSize);
    Key key{label, toRgba8(fill), shape, width, height};
    auto it = cache.find(key);
    if (it != cache.end()) {
        if (auto held = it->second.lock()) return held;
    }
    // Drops dead entries only; live ones are never evicted, so the map can outgrow 512. The sweep
    // may erase the element at `it`, which must not be used afterwards.
    if (cache.size() > 512) std::erase_if(cache, [](const auto& e) { return e.second.expired(); });
    std::shared_ptr<const Texture> made = Texture::make(draw(label, fill, shape, width, height),
                                                        label.text.empty() ? FilterMode::Point : FilterMode::Bilinear,
                                                        "placeholder:" + label.text);
    cache[key] = made;
    return made;
}

Color PlaceholderArt::colorForName(std::string_view name) {
    // 32-bit FNV-1a, relying on unsigned wrap-around. Unlike std::hash it is fixed by its
    // definition, so a name keeps its colour across runs and platforms.
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // HSV with a fixed saturation and value, the hue from the hash.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float s = 0.45f, v = 0.85f;
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

} // namespace engine

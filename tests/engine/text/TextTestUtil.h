/*
 * Supplies the text tests with fonts built from system font files, ready-made layout settings, and
 * functions that paint a layout and count its ink. Opened faces are cached for the whole process,
 * so tests that use the same file share one face and whatever it has cached.
 */
#pragma once
// Fonts from the system packages for the text tests, and pixel helpers.

#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace text_test {

inline const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline const std::string kArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
inline const std::string kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A file that failed to open leaves a null entry, so the next call tries it again.
inline std::shared_ptr<engine::FontFace> face(const std::string& file, int index = 0) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<engine::FontFace>> cache;
    auto& f = cache[{file, index}];
    if (!f) f = engine::FontFace::open(file, index);
    return f;
}

// DejaVu Sans with its bold face, falling back to Noto Sans Arabic and Noto Sans CJK.
inline std::shared_ptr<const engine::Font> sansWithFallbacks() {
    auto font = std::make_shared<engine::Font>();
    font->name = "Test/Sans";
    font->regular = face(kDejaVu);
    font->bold = face(kDejaVuBold);
    font->fallbacks = {face(kArabic), face(kCjk)};
    return font;
}

// Has no bold face and no fallbacks, so every glyph must come from this one file.
inline std::shared_ptr<const engine::Font> single(const std::string& file) {
    auto font = std::make_shared<engine::Font>();
    font->name = file;
    font->regular = face(file);
    return font;
}

// The default argument is evaluated on each call, giving a new Font object around the same cached
// faces.
inline engine::TextSettings settings(float size = 24, std::shared_ptr<const engine::Font> font = sansWithFallbacks()) {
    engine::TextSettings s;
    s.font = std::move(font);
    s.size = size;
    return s;
}

// Looks at alpha alone, so text of any colour counts and faint edges of 96 or less do not.
inline bool inked(engine::Rgba8 p) { return p.a > 96; }

// Inked pixels in [x0, x1) x [y0, y1) (rows top down).
inline int ink(const engine::Image& image, int x0, int y0, int x1, int y1) {
    // The region is not checked against the image, so callers pass one that lies inside it.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += inked(image.pixel(x, y)) ? 1 : 0;
    return n;
}

inline engine::Image draw(const engine::TextLayoutResult& r, int w, int h) {
    engine::Image image(w, h);
    engine::TextPainter::draw(r, image, {0, 0});
    return image;
}

} // namespace text_test

/*
 * Lays out short texts, paints them into small images and counts the pixels that carry ink, by
 * region and by colour. The first tests call the layout and the painter directly, and one of them
 * also drives the glyph atlas by hand. The last two build scene objects, so their text reaches the
 * pixels through a canvas painter or a draw list. Those two find their font in the process-wide
 * font library, which their fixture fills before the test and clears after it.
 */
#include "TextTestUtil.h"

#include "engine/log/Log.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

#include <array>

namespace text_test {
namespace {

using namespace engine;

// Each script draws ink inside the laid-out line and none past it.
TEST(Paint, ScriptsDrawInkWhereTheirGlyphsAre) {
    const std::string samples[] = {"Hello", "Привет", "你好世界", "مرحبا بالعالم"};
    for (const std::string& text : samples) {
        TextLayoutResult r = TextLayout::layout(text, settings(32), {400, 60});
        // The line's right edge, rounded up to a whole pixel. An edge at 80.3 gives 81: ink is
        // counted in columns 0 to 82 and must be absent from column 84 on, which leaves a little
        // slack for soft glyph edges.
        const int right = static_cast<int>(std::ceil(r.lines[0].x + r.lines[0].width));
        Image image = draw(r, 400, 60);
        EXPECT_GT(ink(image, 0, 0, right + 2, 60), 40) << text;
        EXPECT_EQ(ink(image, right + 3, 0, 400, 60), 0) << text;
        // Glyphs sit between the top of the line and its bottom.
        EXPECT_EQ(ink(image, 0, static_cast<int>(r.lines[0].top + r.lines[0].height) + 1, 400, 60), 0) << text;
    }
}

TEST(Paint, ArabicRightAlignedInksTheRightSide) {
    TextSettings s = settings(32);
    s.horizontal = HorizontalAlignment::Right;
    TextLayoutResult r = TextLayout::layout("مرحبا", s, {400, 60});
    Image image = draw(r, 400, 60);
    // Right alignment is measured against the 400-pixel box, so the whole word has to fit in its
    // last 100 columns.
    EXPECT_EQ(ink(image, 0, 0, 300, 60), 0);
    EXPECT_GT(ink(image, 300, 0, 400, 60), 40);
}

TEST(Paint, RichTextColoursInPixels) {
    TextLayoutResult r =
        TextLayout::layout("<color=#FF0000>MMM</color> MMM <color=blue>MMM</color>", settings(32), {0, 0});
    Image image = draw(r, 400, 60);
    // Sorts the nearly opaque pixels of columns x0 to x1 - 1 by colour. Pixels with alpha under
    // 200 are skipped, so that soft glyph edges don't blur the counts.
    auto dominant = [&](int x0, int x1) {
        int red = 0, green = 0, blue = 0, white = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgba8 p = image.pixel(x, y);
                if (p.a < 200) continue;
                // White has to be tested first, because a white pixel would also pass the red test
                // below.
                if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
                else if (p.r > 200) ++red;
                else if (p.b > 200) ++blue;
                else ++green;
            }
        // The checks below index this by position: 0 is red, 2 is blue, 3 is white.
        return std::array<int, 4>{red, green, blue, white};
    };
    // Gives the left edge of the glyph for a character, or -1 if it has none. Indexes count the
    // visible text "MMM MMM MMM" without its tags, so the words start at 0, 4 and 8, and the
    // spaces at 3 and 7 mark where the first two end.
    const auto x = [&](uint32_t charIndex) {
        for (const PlacedGlyph& g : r.glyphs)
            if (g.charIndex == charIndex) return static_cast<int>(g.x);
        return -1;
    };
    // No character follows the last M, so the third range ends 20 pixels into it instead.
    const auto first = dominant(x(0), x(3)), second = dominant(x(4), x(7)), third = dominant(x(8), x(10) + 20);
    EXPECT_GT(first[0], 50);
    EXPECT_EQ(first[2] + first[3], 0);
    EXPECT_GT(second[3], 50);
    EXPECT_EQ(second[0] + second[2], 0);
    EXPECT_GT(third[2], 50);
    EXPECT_EQ(third[0] + third[3], 0);

    // Untagged glyphs take the tint; tagged ones keep their colour.
    Image tinted(400, 60);
    TextPainter::draw(r, tinted, {0, 0}, nullptr, Color{0, 1, 0, 1});
    int greenInk = 0;
    for (int yy = 0; yy < 60; ++yy)
        for (int xx = x(4); xx < x(7); ++xx) greenInk += tinted.pixel(xx, yy).g > 200 && tinted.pixel(xx, yy).r < 50;
    EXPECT_GT(greenInk, 50);
}

TEST(Paint, OutlineDrawsAroundTheGlyphsInItsColour) {
    TextLayoutResult r = TextLayout::layout("I", settings(40), {0, 0});
    // Counts the pixels of a whole image that satisfy a predicate, so the same loop serves both
    // colour tests below.
    auto count = [](const Image& image, auto pred) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += pred(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    auto red = [](Rgba8 p) { return p.a > 200 && p.r > 200 && p.g < 60; };
    auto white = [](Rgba8 p) { return p.a > 200 && p.r > 200 && p.g > 200; };
    Image plain(60, 60), outlined(60, 60), faded(60, 60);
    // The text starts 10 pixels in, which leaves room on its left for the 2-pixel outline.
    TextPainter::draw(r, plain, {10, 0});
    const TextOutline edge{{1, 0, 0, 1}, 2};
    TextPainter::draw(r, outlined, {10, 0}, nullptr, {1, 1, 1, 1}, &edge);
    EXPECT_EQ(count(plain, red), 0);
    EXPECT_GT(count(outlined, red), 40);
    // The glyph itself stays on top, and the outline makes the ink wider.
    EXPECT_GT(count(outlined, white), count(plain, white) / 2);
    EXPECT_GT(ink(outlined, 0, 0, 60, 60), ink(plain, 0, 0, 60, 60) + 40);
    // A clear outline, or a fully faded text, draws no outline.
    const TextOutline clear{{1, 0, 0, 0}, 2};
    TextPainter::draw(r, faded, {10, 0}, nullptr, {1, 1, 1, 1}, &clear);
    // Compares whole images, so a clear outline may not change a single pixel.
    EXPECT_EQ(faded, plain);
    Image gone(60, 60);
    // Here the outline colour is opaque and the text's tint has alpha 0, so the outline has to
    // fade along with the text.
    TextPainter::draw(r, gone, {10, 0}, nullptr, {1, 1, 1, 0}, &edge);
    EXPECT_EQ(ink(gone, 0, 0, 60, 60), 0);
}

TEST(Paint, ClipAndAtlasBudget) {
    // Four Ws at size 40 are much wider than the 50-pixel clip, so without clipping there would be
    // ink to the right of it.
    TextLayoutResult r = TextLayout::layout("WWWW", settings(40), {0, 0});
    Image image(200, 60);
    const PixelRect clip{0, 0, 50, 60};
    TextPainter::draw(r, image, {0, 0}, &clip);
    EXPECT_GT(ink(image, 0, 0, 50, 60), 20);
    EXPECT_EQ(ink(image, 50, 0, 200, 60), 0);

    // A tiny atlas evicts and still hands out every glyph.
    GlyphAtlas atlas(1);
    std::vector<uint8_t> bitmap(100 * 100, 255);
    // Has to exist before the inserts, since the message counted below is logged while they run.
    LogCapture log;
    for (uint64_t k = 0; k < 12; ++k) {
        // The entry is checked before the next insert, which may evict it. Reading (99, 99), the
        // last pixel of the 100 x 100 bitmap, shows that the bitmap was stored to its far corner.
        const GlyphAtlas::Entry& e = atlas.insert(k, bitmap.data(), 100, 100, 100, 0, 0);
        EXPECT_EQ(atlas.coverage(e, 99, 99), 255);
    }
    EXPECT_GT(atlas.evictions(), 0);
    // Going over the budget is reported once, however many evictions follow.
    EXPECT_EQ(log.count("glyph atlas over its budget"), 1u);
    EXPECT_LE(atlas.pages().size(), 1u);

    // A face keeps atlases for a bounded number of sizes, dropping the least recently drawn.
    auto own = FontFace::open(kDejaVu);
    ASSERT_TRUE(own);
    const GlyphAtlas* sizeAtlas = nullptr;
    // Sizes 8 to 47 make 40 different sizes, enough to reach the limit. The count must then stand
    // exactly at kMaxSizes.
    for (int size = 8; size < 48; ++size) {
        ASSERT_NE(own->glyph(own->glyphIndex('W'), size, false, &sizeAtlas), nullptr);
    }
    EXPECT_EQ(own->atlasSizes(), FontFace::kMaxSizes);
}

// Fixture for text components. It registers one font and makes it the default, so a component that
// names no font can still be drawn.
class TextObjects : public rendertest::RenderFixture {
protected:
    // The base fixture is set up first. Clearing the library next drops whatever earlier tests in
    // the same process left in it.
    void SetUp() override {
        RenderFixture::SetUp();
        FontLibrary::shared().clear();
        auto font = std::const_pointer_cast<Font>(sansWithFallbacks());
        FontLibrary::shared().add(font);
        FontLibrary::shared().setDefaultFont(font->name);
    }
    // Undoes SetUp in reverse order, so the test font does not leak into later tests through the
    // shared library.
    void TearDown() override {
        FontLibrary::shared().clear();
        RenderFixture::TearDown();
    }
};

TEST_F(TextObjects, UiTextWrapsAndClipsToItsRect) {
    GameObject* canvasGo = world().createObject("Canvas");
    canvasGo->addComponent<RectTransform>();
    auto* canvas = canvasGo->addComponent<Canvas>();
    GameObject* label = world().createObject("Label", canvasGo);
    auto* rt = label->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {60, 30}; // top-left 60 x 30 of the 100 x 100 screen
    auto* text = label->addComponent<UiText>();
    text->text = "wrapping words in a small box";
    text->fontSize = 12;
    text->alignment = TextAlignment::UpperLeft;
    text->overflow = TextOverflow::Masked;

    const TextLayoutResult* layout = text->layoutFor({60, 30});
    ASSERT_NE(layout, nullptr);
    EXPECT_GT(layout->lines.size(), 2u);
    // What a layout group asks: wider than the rect unwrapped, as tall as the lines wrapped.
    const Vec2 preferred = text->preferredSize(60);
    EXPECT_GT(preferred.x, 60);
    EXPECT_NEAR(preferred.y, layout->height, 0.01f);
    Image frame(100, 100);
    CanvasPainter::drawCanvas(*canvas, frame);
    EXPECT_GT(ink(frame, 0, 0, 60, 30), 30);
    // The two regions together cover everything outside the label's 60 x 30 rect: the strip to its
    // right over the full height, and the area below it.
    EXPECT_EQ(ink(frame, 60, 0, 100, 100) + ink(frame, 0, 30, 60, 100), 0);

    // Overflow draws the lines below the rect too.
    text->overflow = TextOverflow::Overflow;
    // Wipes the previous drawing, so the ink counted next comes from this draw alone.
    frame.fill({});
    CanvasPainter::drawCanvas(*canvas, frame);
    EXPECT_GT(ink(frame, 0, 30, 60, 100), 10);

    // Without a font the label falls back to the bitmap placeholder.
    text->font = "Fonts/Missing";
    // The test font is still registered, but the label now names another one and the default no
    // longer points to it. With no font to use, layoutFor returns null and drawWithFont reports
    // false.
    FontLibrary::shared().setDefaultFont("");
    EXPECT_EQ(text->layoutFor({60, 30}), nullptr);
    EXPECT_FALSE(text->drawWithFont(frame, {0, 70, 60, 30}, 1, {1, 1, 1, 1}));
    frame.fill({});
    CanvasPainter::drawCanvas(*canvas, frame);
    EXPECT_GT(ink(frame, 0, 0, 100, 30), 10);
}

TEST_F(TextObjects, WorldTextDrawsThroughTheDrawList) {
    addCamera();
    GameObject* go = world().createObject("Sign");
    auto* sign = go->addComponent<WorldText>();
    sign->text = "<color=red>SIGN</color>";
    sign->fontSize = 20;
    sign->size = {6, 3}; // 60 x 30 pixels at the default 10 pixels per unit
    sign->pixelsPerUnit = 10;
    DrawList list;
    // Collecting by hand lets the test look at the list itself. The draw() further down then takes
    // the same sign to the screen.
    sign->collect(list);
    ASSERT_EQ(list.items.size(), 1u);
    ASSERT_TRUE(list.items[0].texture);
    // The texture is sized in pixels: 6 units times 10 pixels per unit gives 60.
    EXPECT_EQ(list.items[0].texture->width(), 60);
    EXPECT_GT(ink(list.items[0].texture->image(), 0, 0, 60, 30), 20);
    draw();
    int red = 0;
    // A 60 x 30 window centred on (50, 50), where the sign lands on the screen.
    for (int y = 35; y < 65; ++y)
        for (int x = 20; x < 80; ++x) red += pixel(x, y).r > 150 && pixel(x, y).g < 80;
    EXPECT_GT(red, 20);
    // Bounds are in world units, so the width is 6 and not the texture's 60.
    EXPECT_EQ(sign->bounds().size().x, 6);
}

} // namespace
} // namespace text_test

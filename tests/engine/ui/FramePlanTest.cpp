// The world and the canvases drawn as one frame: what later opaque draws
// hide and what draws nothing is left out, UI draws go in bands, and the
// bytes stay those of drawing everything on one thread.
#include "PixelTestUtil.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UiText.h"
#include "engine/util/Random.h"

#include <string>

namespace ui_test {
namespace {

// Paints a green block over its rect from a module above ui, and says
// where it paints unless told not to.
class Block : public Graphic {
public:
    bool bounded = true;
    void paint(Image& target, const Rect& r) const override {
        const int H = target.height();
        for (int y = H - static_cast<int>(r.yMax()); y < H - static_cast<int>(r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) target.setPixel(x, y, Rgba8{0, 200, 0, 255});
    }
    bool paintBounds(const Rect& r, Rect& bounds) const override {
        bounds = r;
        return bounded;
    }
};

// The camera over two red sprites on the 200 x 100 screen.
class FramePlanTest : public PixelFixture {
protected:
    void SetUp() override {
        PixelFixture::SetUp();
        sprites["ui/white"] = Image(4, 4, Rgba8{255, 255, 255, 255});
        sprites["ui/clear"] = Image(4, 4, Rgba8{0, 0, 0, 0});
        Image ramp(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) ramp.setPixel(x, y, Rgba8{static_cast<uint8_t>(x * 30), 90, static_cast<uint8_t>(y * 30), static_cast<uint8_t>(x * 36)});
        sprites["ui/ramp"] = ramp;
        for (float x : {-3.0f, 4.0f}) {
            GameObject* go = world().createObject("Sprite");
            go->transform().setPosition({x, 0, 0});
            go->addComponent<SpriteRenderer>()->setSprite(
                SpriteImage::fromTexture(Texture::make(Image(20, 20, kRed), FilterMode::Point), 10));
        }
        useDejaVuAsDefaultFont();
    }
    void TearDown() override {
        SpriteSource::clearCache();
        FontLibrary::shared().clear();
        PixelFixture::TearDown();
    }

    Image drawWith(unsigned threads, bool skipsCovered) {
        renderer.setDrawThreads(threads);
        renderer.setSkipsCovered(skipsCovered);
        renderer.renderFrame(world());
        return renderer.frame();
    }
    // Draws with and without leaving hidden draws out, on one and on four
    // threads: the same bytes each time. The stats are those of the last
    // frame, four threads and skipping.
    void expectSameBytes(const std::string& what) {
        const Image reference = drawWith(1, false);
        EXPECT_EQ(drawWith(1, true), reference) << what << ", one thread";
        EXPECT_EQ(drawWith(4, false), reference) << what << ", four threads, all drawn";
        EXPECT_EQ(drawWith(4, true), reference) << what << ", four threads";
    }
    UiText* label(const std::string& text, GameObject* parent, Vec2 centre, Vec2 size, TextOverflow overflow) {
        Placement p;
        p.anchorMin = p.anchorMax = {0, 0};
        p.position = centre;
        p.size = size;
        auto* t = rect("Label", parent, p)->addComponent<UiText>();
        t->text = text;
        t->fontSize = 14;
        t->color = {0.9f, 0.9f, 0.2f, 1};
        t->overflow = overflow;
        return t;
    }
};

TEST_F(FramePlanTest, AnOpaquePanelHidesTheWorldAndTheCanvasesUnderIt) {
    GameObject* hud = makeCanvas("Hud", 0)->gameObject();
    image("Badge", hud, {30, 30}, {20, 20}, {0, 1, 0, 1});
    label("Score", hud, {100, 80}, {80, 20}, TextOverflow::Masked);
    GameObject* menu = makeCanvas("Menu", 5)->gameObject();
    UiImage* panel = image("Panel", menu, {100, 50}, {200, 100}, {0.3f, 0.3f, 0.3f, 1});
    image("Button", menu, {100, 50}, {40, 20}, {1, 1, 0, 1});
    expectSameBytes("an opaque panel");
    // Only the panel and its button are drawn: not the camera's clear, the
    // sprites, the badge nor the label.
    EXPECT_EQ(renderer.stats().pixelsWritten, 200 * 100 + 40 * 20);
    EXPECT_EQ(renderer.stats().covered, 4);

    // Drawn from a sprite whose texels are opaque, it hides the same.
    panel->sprite = "ui/white";
    expectSameBytes("an opaque sprite panel");
    EXPECT_EQ(renderer.stats().pixelsWritten, 200 * 100 + 40 * 20);

    struct Case {
        const char* name;
        const char* sprite;
        Color colour;
        Vec2 size;
        int covered; // the sprites, the badge and the label under a smaller panel
    } cases[] = {{"see-through colour", "", {0.3f, 0.3f, 0.3f, 0.99f}, {200, 100}, 0},
                 {"see-through texels", "ui/ramp", {1, 1, 1, 1}, {200, 100}, 0},
                 {"a pixel short of the screen", "", {0.3f, 0.3f, 0.3f, 1}, {199, 100}, 4}};
    for (const Case& c : cases) {
        panel->sprite = c.sprite;
        panel->color = c.colour;
        panel->rectTransform()->sizeDelta = c.size;
        expectSameBytes(c.name);
        EXPECT_EQ(renderer.stats().covered, c.covered) << c.name;
    }
}

TEST_F(FramePlanTest, GraphicsThatShowNothingAreNotDrawn) {
    drawWith(4, true); // the first frame also blackens the new framebuffer
    drawWith(4, true);
    const int64_t bare = renderer.stats().pixelsWritten; // the clear and the two sprites
    EXPECT_EQ(bare, 200 * 100 + 2 * 20 * 20);

    GameObject* canvas = makeCanvas()->gameObject();
    image("Blocker", canvas, {100, 50}, {200, 100}, {0, 0, 0, 0}); // there for ray casts
    image("Empty", canvas, {60, 50}, {50, 50})->sprite = "ui/clear";
    image("Away", canvas, {500, 50}, {50, 50});
    GameObject* faded = rect("Faded", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    faded->addComponent<CanvasGroup>()->alpha = 0;
    image("Dim", faded, {100, 50}, {200, 100}, {0, 0, 0, 0.5f});
    label("Gone", faded, {100, 50}, {100, 30}, TextOverflow::Overflow);
    expectSameBytes("graphics that show nothing");
    EXPECT_EQ(renderer.stats().pixelsWritten, bare);

    faded->getComponent<CanvasGroup>()->alpha = 1;
    expectSameBytes("the group shown");
    EXPECT_GT(renderer.stats().pixelsWritten, bare);
}

// A dim over the frame is blended into the fill under it where nothing
// else lies between them: each of those pixels is written once.
TEST_F(FramePlanTest, ADimOverAFillIsFoldedIntoIt) {
    GameObject* dialog = makeCanvas("Dialog", 3)->gameObject();
    image("Dim", dialog, {100, 50}, {200, 100}, {0, 0, 0, 0.5f});
    image("Box", dialog, {100, 20}, {40, 20}, {1, 1, 1, 1});
    struct Case {
        const char* name;
        bool backdrop; // an opaque sprite over the whole view, behind the others
    } cases[] = {{"over the camera's clear", false}, {"over an opaque sprite", true}};
    for (const Case& c : cases) {
        if (c.backdrop) {
            GameObject* go = world().createObject("Backdrop");
            go->transform().setPosition({0, 0, 1});
            auto* r = go->addComponent<SpriteRenderer>();
            r->setSprite(SpriteImage::fromTexture(Texture::make(Image(20, 10, Rgba8{40, 80, 120, 255}), FilterMode::Point), 1));
            r->sortingOrder = -1;
        }
        expectSameBytes(c.name);
        // The fill under the dim, the two sprites, the dim over them, the box.
        EXPECT_EQ(renderer.stats().pixelsWritten, 200 * 100 + 2 * 20 * 20 + 2 * 20 * 20 + 40 * 20) << c.name;
        renderer.setSkipsCovered(false);
        renderer.renderFrame(world());
        EXPECT_GT(renderer.stats().pixelsWritten, 2 * 200 * 100) << c.name;
    }
}

// A graphic that paints itself between the fill and the dim: the dim
// folds around the pixels it says it may touch; one that cannot say keeps
// the dim from folding.
TEST_F(FramePlanTest, ADimFoldsAroundAGraphicThatSaysWhereItPaints) {
    Placement p;
    p.anchorMin = p.anchorMax = {0, 0};
    p.position = {60, 50};
    p.size = {10, 10};
    auto* block = rect("Block", makeCanvas("Hud", 2)->gameObject(), p)->addComponent<Block>();
    GameObject* dialog = makeCanvas("Dialog", 3)->gameObject();
    image("Dim", dialog, {100, 50}, {200, 100}, {0, 0, 0, 0.5f});
    for (bool bounded : {true, false}) {
        block->bounded = bounded;
        expectSameBytes(bounded ? "bounded" : "unbounded");
        const Rgba8 dimmed = renderer.frame().pixel(60, 50);
        EXPECT_NEAR(dimmed.g, 100, 2) << "the dim lies over the block";
        EXPECT_EQ(dimmed.r, 0);
        if (bounded) // the fill, the sprites, and the dim over them and the block's box (at most)
            EXPECT_LE(renderer.stats().pixelsWritten, 200 * 100 + 2 * 20 * 20 + 2 * 20 * 20 + 12 * 12);
        else
            EXPECT_GE(renderer.stats().pixelsWritten, 2 * 200 * 100 + 2 * 20 * 20);
    }
}

// Scenes of many kinds, fractional places included, drawn every way.
TEST_F(FramePlanTest, ScenesKeepTheirBytesWhateverIsLeftOutAndHowTheyBand) {
    int covered = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random random(seed);
        GameObject* under = makeCanvas("Under", 0)->gameObject();
        GameObject* over = makeCanvas("Over", 1)->gameObject();
        for (int i = 0; i < 24; ++i) {
            GameObject* parent = random.range(0, 2) ? under : over;
            const Vec2 centre{random.range(0.0f, 200.0f), random.range(0.0f, 100.0f)};
            const Vec2 size{random.range(2.0f, 160.0f), random.range(2.0f, 90.0f)};
            const int kind = random.range(0, 6);
            if (kind == 5) {
                label("Words " + std::to_string(i), parent, centre, size,
                      random.range(0, 2) ? TextOverflow::Overflow : TextOverflow::Masked);
                continue;
            }
            UiImage* img = image("Image " + std::to_string(i), parent, centre, size,
                                 {random.range(0.0f, 1.0f), random.range(0.0f, 1.0f), random.range(0.0f, 1.0f),
                                  kind == 0 ? random.range(0.1f, 0.9f) : 1.0f});
            if (kind == 1) img->sprite = "ui/ramp";
            if (kind == 2) img->sprite = "ui/white";
        }
        // A full-screen panel now and then, masks and a soft mask.
        if (seed % 2 == 0) image("Panel", over, {100, 50}, {200, 100}, {0.2f, 0.2f, 0.2f, 1})->gameObject()->setSiblingIndex(6);
        UiImage* clip = image("Clip", under, {90.5f, 40.25f}, {70.3f, 50.6f}, {1, 1, 1, 1});
        clip->gameObject()->addComponent<RectMask2D>();
        image("Clipped", clip->gameObject(), {10, 10}, {120, 30}, {0, 0, 1, 1});
        UiImage* shape = image("Shape", over, {140, 60}, {40, 40}, {1, 1, 1, 1});
        shape->sprite = "ui/ramp";
        shape->gameObject()->addComponent<Mask>()->showMaskGraphic = seed % 3 == 0;
        image("Shaped", shape->gameObject(), {20, 20}, {60, 60}, {0, 1, 0, 1});
        UiImage* soft = image("Soft", under, {50, 70}, {60, 40}, {1, 1, 1, 1});
        soft->sprite = "ui/ramp";
        soft->gameObject()->addComponent<SoftMask>();
        image("Faded", soft->gameObject(), {30, 20}, {50, 30}, {1, 0, 1, 1});
        expectSameBytes("a scene");
        covered += renderer.stats().covered;
        world().destroyImmediate(under);
        world().destroyImmediate(over);
    }
    EXPECT_GT(covered, 0) << "the scenes should hide something";
}

} // namespace
} // namespace ui_test

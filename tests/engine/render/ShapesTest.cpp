/*
 * Builds small scenes in a shared fixture world, draws them and compares single pixels with exact
 * colours, so lines, meshes, render textures, placeholders and particles are judged by what
 * reaches the picture. A test sets component fields, calls draw() and then samples, by world
 * position with at() or by pixel index with pixel(). Changes made after a draw show only after the
 * next one, which is why the draws alternate with the edits. PlaceholderArt and BitmapFont are
 * also called directly, without a scene, where single texels or glyph bits matter.
 */
#include "RenderTestUtil.h"

#include "engine/log/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlaceholderArt.h"

#include <set>

using namespace rendertest;

TEST_F(RenderFixture, LineIsAStripOfItsWidth) {
    addCamera();
    GameObject* go = world().createObject("Line");
    auto* line = go->addComponent<LineRenderer>();
    // The path runs right along y = 0 and then up along x = 3. With width 0.6 it reaches 0.3 to
    // either side, so y = 0.2 is inside and 0.45 outside, and the upright part still covers x =
    // 3.2.
    line->points = {{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}};
    line->width = 0.6f;
    line->color = {0, 1, 0, 1};
    draw();
    EXPECT_EQ(at({0, 0.2f, 0}), kGreen);
    EXPECT_EQ(at({0, -0.2f, 0}), kGreen);
    EXPECT_EQ(at({0, 0.45f, 0}), kBlack) << "beyond half the width";
    EXPECT_EQ(at({3.2f, 1.5f, 0}), kGreen) << "second segment";
    // The outer corner of the two strips lies at (3.3, -0.3). This sample is just inside it, so it
    // tells whether the join is filled out to the corner.
    EXPECT_EQ(at({3.05f, -0.25f, 0}), kGreen) << "mitred corner";
    EXPECT_EQ(at({0, 3, 0}), kBlack) << "open: no closing segment";

    // The closing segment runs from (3, 3) back to (-3, 0) and crosses x = 0 at y = 1.5. That is
    // the point sampled next.
    line->loop = true;
    draw();
    EXPECT_EQ(at({0, 1.5f, 0}), kGreen) << "closing segment along the diagonal";

    // Local space follows the object.
    line->loop = false;
    line->useWorldSpace = false;
    // The same points now count from the object, so the first segment moves from y = 0 to y = -2.
    // The sample at the origin checks that nothing is still drawn at the old place.
    go->transform().setPosition({0, -2, 0});
    draw();
    EXPECT_EQ(at({0, -2, 0}), kGreen);
    EXPECT_EQ(at({0, 0, 0}), kBlack);
}

TEST_F(RenderFixture, MeshDrawsTexturedTrianglesAndRejectsBadOnes) {
    addCamera();
    GameObject* go = world().createObject("Page");
    go->transform().setPosition({1, 1, 0});
    auto* mr = go->addComponent<MeshRenderer>();
    // A 4 x 4 quad around (1, 1) covers -1 to 3 on both axes, so each of the four texels fills a 2
    // x 2 square. The samples at 0 and 2 fall at the centres of those squares, and x = 3.5 lies
    // past the right edge.
    mr->mesh = std::make_shared<Mesh>(Mesh::quad(4, 4));
    Image tex(2, 2);
    tex.setPixel(0, 0, kRed);
    tex.setPixel(1, 0, kBlue);
    tex.setPixel(0, 1, kGreen);
    tex.setPixel(1, 1, kWhite);
    // Point filtering keeps the four texels from mixing, so the samples can be compared with exact
    // colours. Row 0 of the image ends up at the top: red, texel (0, 0), is expected at the higher
    // y.
    mr->texture = Texture::make(tex, FilterMode::Point);
    draw();
    EXPECT_EQ(at({0, 2, 0}), kRed);
    EXPECT_EQ(at({2, 2, 0}), kBlue);
    EXPECT_EQ(at({0, 0, 0}), kGreen);
    EXPECT_EQ(at({2, 0, 0}), kWhite);
    EXPECT_EQ(at({3.5f, 1, 0}), kBlack);

    // One triangle only, untextured: filled with the colour.
    mr->mesh->triangles = {0, 1, 2};
    mr->texture = nullptr;
    mr->color = {0, 0, 1, 1};
    draw();
    EXPECT_EQ(at({2.5f, 0, 0}), kBlue) << "inside the lower-right triangle";
    EXPECT_EQ(at({0, 2, 0}), kBlack) << "the other half is gone";

    // The capture starts before the bad index is drawn. Two draws with the same bad mesh must
    // leave one message, so a broken mesh doesn't fill the log frame after frame.
    LogCapture log;
    mr->mesh->triangles = {0, 1, 7};
    draw();
    draw();
    EXPECT_EQ(at({2.5f, 0, 0}), kBlack);
    EXPECT_EQ(log.count("mesh not drawn: triangle index 7 out of range"), 1u);
}

TEST_F(RenderFixture, RenderTextureIsReadBackAndUsedAsATexture) {
    // A camera far away films a red square into a texture; the main camera
    // shows that texture on a sprite in the same frame.
    Camera* main = addCamera("Main");
    main->gameObject()->setTag("MainCamera");
    // The masks split the scene: this camera sees layer 0, where the screen sprite stays, and the
    // film camera sees layer 2, where the subject goes.
    main->cullingMask = 1u << 0;

    auto rt = RenderTexture::make(20, 20, FilterMode::Point);
    Camera* film = addCamera("Film", {0, 0, 1, 1});
    film->transform().setPosition({100, 0, -10});
    film->targetTexture = rt;
    film->cullingMask = 1u << 2;
    // 20 pixels over 4 units make 5 pixels per unit. Row 2 has its centre at y = 2 - 2.5 / 5 =
    // 1.5, on the subject, and row 17 at -1.5, below it.
    film->orthographicSize = 2; // 4 units over 20 pixels
    // Depth 10 would normally put this camera after the main one. The red expected on the screen
    // sprite in the same draw shows that cameras with a target texture go first whatever their
    // depth.
    film->depth = 10;           // still before the screen camera
    SpriteRenderer* subject = addSprite("Subject", kRed, {100, 1, 0}, 20, 20);
    subject->gameObject()->setLayer(2);

    SpriteRenderer* screen = addSprite("Screen", kRed);
    screen->setSprite(SpriteImage::fromTexture(rt->texture(), 5)); // 4 x 4 units
    draw();

    // Readback rows count from the top, as in Image: the subject sits in the upper half of the
    // view and is found at the low row numbers.
    Image pixels = rt->readPixels();
    ASSERT_EQ(pixels.width(), 20);
    EXPECT_EQ(pixels.pixel(10, 2), kRed) << "top half holds the square";
    EXPECT_EQ(pixels.pixel(10, 17), kBlue) << "bottom half is the film camera's background";
    EXPECT_EQ(at({0, 1, 0}), kRed);
    EXPECT_EQ(at({0, -1, 0}), kBlue);
    EXPECT_EQ(at({0, 2.5f, 0}), kBlack);
}

TEST_F(RenderFixture, PlaceholderShowsItsLabelNeverTheObjectsName) {
    addCamera("Cam", {1, 1, 1, 1});
    GameObject* go = world().createObject("Door");
    auto* r = go->addComponent<SpriteRenderer>();
    r->setSprite("Rooms/A1/Door"); // no resolver: a placeholder of 1 x 1 unit
    go->transform().setLocalScale({4, 4, 1});
    const Rgba8 fill = toRgba8(PlaceholderArt::colorForName("Door"));
    // Counts the pixels in the middle 36 x 36 that differ from the fill by more than the tolerance
    // of 40. The lambda holds the fill by reference and reads the latest picture, so a draw() has
    // to come before each use.
    auto inkInside = [&] {
        int ink = 0;
        for (int y = 32; y < 68; ++y)
            for (int x = 32; x < 68; ++x)
                if (!near(pixel(x, y), fill, 40)) ++ink;
        return ink;
    };
    draw();
    EXPECT_EQ(at({0, -1.5f, 0}), fill);
    EXPECT_EQ(at({2.5f, 0, 0}), kWhite) << "outside: the background";
    EXPECT_EQ(inkInside(), 0) << "without a label nothing is written, the object's name neither";

    r->label = "Door";
    draw();
    // Both bounds are needed: more than 60 pixels proves that something was written, and fewer
    // than 648, half of the 1296 tested, proves that the text didn't flood the area.
    EXPECT_GT(inkInside(), 60) << "the label's pixels";
    EXPECT_LT(inkInside(), 36 * 36 / 2);

    // Coloured renderers fill with their colour; a dark fill gets light text.
    r->color = {0.1f, 0.1f, 0.4f, 1};
    draw();
    EXPECT_EQ(at({0, -1.5f, 0}), toRgba8({0.1f, 0.1f, 0.4f, 1}));

    // A placeholder texture has a darker border.
    Image art = PlaceholderArt::draw("Lamp", {0.8f, 0.8f, 0.8f, 1}, 40, 30);
    EXPECT_EQ(art.pixel(0, 0), (Rgba8{122, 122, 122, 255}));
    EXPECT_EQ(art.pixel(39, 15), art.pixel(0, 0));
    EXPECT_EQ(art.pixel(1, 1), (Rgba8{204, 204, 204, 255}));
}

TEST_F(RenderFixture, PlaceholderShapesLeaveTheirCornersClear) {
    const Rgba8 fill{204, 204, 204, 255}, edge{122, 122, 122, 255}, clear{};
    // Expected colours for one shape. A box keeps its border in the corners, the other two leave
    // them clear, and in all three the border touches the middle of the top and left edges.
    struct Case {
        PlaceholderShape shape;
        Rgba8 corner, edgeMiddle;
    } cases[] = {
        {PlaceholderShape::Box, edge, edge},
        {PlaceholderShape::Rounded, clear, edge},
        {PlaceholderShape::Oval, clear, edge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.shape));
        Image art = PlaceholderArt::draw(PlaceholderLabel{}, {0.8f, 0.8f, 0.8f, 1}, c.shape, 80, 40);
        EXPECT_EQ(art.pixel(0, 0), c.corner);
        EXPECT_EQ(art.pixel(79, 39), c.corner);
        EXPECT_EQ(art.pixel(40, 0), c.edgeMiddle) << "the top edge's middle";
        EXPECT_EQ(art.pixel(0, 20), c.edgeMiddle) << "the left edge's middle";
        EXPECT_EQ(art.pixel(40, 20), fill);
    }
    // The renderer draws its own shape; the room behind shows through the corners.
    addCamera("Cam", {1, 1, 1, 1});
    auto* r = world().createObject("Lens")->addComponent<SpriteRenderer>();
    r->setSprite("Rooms/A1/Lens");
    r->color = {0.2f, 0.2f, 0.6f, 1};
    r->transform().setLocalScale({4, 4, 1});
    r->shape = PlaceholderShape::Oval;
    draw();
    EXPECT_EQ(at({0, 0, 0}), toRgba8({0.2f, 0.2f, 0.6f, 1}));
    // Scaled by 4, the oval has a radius of 2. At (1.85, 1.85) the ellipse sum is 2 * 0.925 *
    // 0.925, about 1.71 and so above 1: outside the oval, yet still within its square.
    EXPECT_EQ(at({1.85f, 1.85f, 0}), kWhite) << "outside the oval";
}

TEST_F(RenderFixture, PlaceholderLabelsGoThroughTheInstalledPainter) {
    // The painter is global to PlaceholderArt. This saves the current one before it is replaced
    // and puts it back on every way out, a failed ASSERT included; the test's own painter refers
    // to locals and must not outlive them.
    struct Restore {
        PlaceholderArt::LabelPainter before = PlaceholderArt::labelPainter();
        ~Restore() { PlaceholderArt::setLabelPainter(before); }
    } restore;
    std::vector<std::pair<std::string, PixelRect>> asked;
    bool paints = true;
    // Records text, font and area of each request, then either marks the area's first pixel and
    // returns true, or returns false to say that it wrote nothing.
    PlaceholderArt::setLabelPainter([&](Image& image, const PlaceholderLabel& label, PixelRect area, Rgba8 ink) {
        asked.emplace_back(label.text + "|" + label.font, area);
        if (paints) image.setPixel(area.x0, area.y0, ink);
        return paints;
    });
    PlaceholderLabel label{"Tür", "Fonts/Text-Regular", "German", false};
    Image painted = PlaceholderArt::draw(label, {0.9f, 0.9f, 0.9f, 1}, PlaceholderShape::Box, 100, 60);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "Tür|Fonts/Text-Regular");
    // A box keeps two pixels free on each side: 100 x 60 gives 2 to 98 and 2 to 58, with the end
    // values exclusive.
    EXPECT_EQ(asked[0].second, (PixelRect{2, 2, 98, 58}));
    EXPECT_EQ(painted.pixel(2, 2), (Rgba8{20, 20, 20, 255})) << "dark ink on a light fill";

    // An oval writes inside the ellipse; a painter without a font falls back to the bitmap font.
    paints = false;
    Image fallback = PlaceholderArt::draw(label, {0.9f, 0.9f, 0.9f, 1}, PlaceholderShape::Oval, 100, 60);
    ASSERT_EQ(asked.size(), 2u);
    // The oval's area is inset by 15 percent: 15 of 100 and 9 of 60. Its corners just fit the
    // ellipse, since (35 / 50)² + (21 / 30)² = 0.98.
    EXPECT_EQ(asked[1].second, (PixelRect{15, 9, 85, 51}));
    int ink = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if (fallback.pixel(x, y) == (Rgba8{20, 20, 20, 255})) ++ink;
    EXPECT_GT(ink, 10);

    // An empty label asks nothing.
    PlaceholderArt::draw(PlaceholderLabel{}, {0.9f, 0.9f, 0.9f, 1}, PlaceholderShape::Box, 100, 60);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(RenderFixture, PlaceholderWrapsLongNamesAndSurvivesOddOnes) {
    for (const char* label : {"Rooms/A1/Drawer_Left_Handle", "", "Ärger ☃", "x"}) {
        SCOPED_TRACE(label);
        // The fill's red is about 229, so a red below 100 can only be the dark ink. The loops
        // start at 2 and stop before 98 to stay off the border.
        Image art = PlaceholderArt::draw(label, {0.9f, 0.9f, 0.2f, 1}, 100, 100);
        int ink = 0;
        for (int y = 2; y < 98; ++y)
            for (int x = 2; x < 98; ++x)
                if (art.pixel(x, y).r < 100) ++ink;
        if (*label) EXPECT_GT(ink, 4);
        else EXPECT_EQ(ink, 0);
    }
    Image tiny = PlaceholderArt::draw("Tiny", {1, 0, 0, 1}, 1, 1);
    EXPECT_EQ(tiny.width(), 8) << "sizes are clamped";
}

TEST(BitmapFont, EveryPrintableGlyphHasInkAndIsDistinct) {
    std::set<std::vector<bool>> shapes;
    // Character 32, the space, is left out because it has no ink. Each glyph is flattened into 35
    // bits, 5 wide and 7 high, and the set refuses a bit pattern it already holds.
    for (char c = 33; c < 127; ++c) {
        std::vector<bool> bits;
        int ink = 0;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x) {
                bits.push_back(BitmapFont::glyphPixel(c, x, y));
                ink += bits.back();
            }
        EXPECT_GT(ink, 0) << c;
        EXPECT_TRUE(shapes.insert(bits).second) << "glyph '" << c << "' repeats another";
    }
    // Two glyphs of 5 columns with one column between them make 11, doubled by the scale to 22.
    EXPECT_EQ(BitmapFont::textWidth("Ab", 2), 22);
    // Counts characters and not bytes: é takes two bytes in UTF-8, so the string has three bytes
    // but two glyphs.
    EXPECT_EQ(BitmapFont::glyphCount("é!"), 2);
}

TEST_F(RenderFixture, ParticlesAreDeterministicAndDrawnAsQuads) {
    addCamera();
    auto make = [&](uint64_t seed) {
        GameObject* go = world().createObject("Sparks");
        auto* ps = go->addComponent<ParticleSystem>();
        ps->emissionRate = 20;
        ps->lifetime = 2;
        ps->startSpeed = 1;
        ps->startSize = 0.5f;
        ps->startColor = {1, 1, 0, 1};
        ps->seed = seed;
        return ps;
    };
    ParticleSystem* a = make(7);
    ParticleSystem* b = make(7);
    ParticleSystem* c = make(8);
    // One second at 20 per second gives about 20 particles, and none has expired yet because they
    // live for 2 seconds.
    for (int i = 0; i < 60; ++i) loop.frame(); // one second
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(static_cast<double>(a->particleCount()), 20.0, 1.0);
    // Has to stop the test when the counts differ, because the loop below indexes both emitters
    // with a's count.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    bool differs = false;
    for (size_t i = 0; i < a->particleCount(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        differs = differs || !(a->particles()[i].position == c->particles()[i].position);
    }
    EXPECT_TRUE(differs) << "another seed, other directions";
    // After one second at speed 1 a particle is at most 1 unit away, and half its size of 0.5 adds
    // 0.25.
    EXPECT_LE(a->bounds().extents.x, 1.25f + 1e-4f);

    // Each particle is a yellow square; the emitter sits at the centre.
    Vec3 p = a->particles().back().position;
    EXPECT_EQ(at(p), (Rgba8{255, 255, 0, 255}));

    a->stop();
    b->stop();
    c->stop();
    EXPECT_FALSE(a->isPlaying());
    // 150 frames are 2.5 seconds, longer than the lifetime of 2, so even a particle born just
    // before stop() has run out.
    for (int i = 0; i < 150; ++i) loop.frame();
    EXPECT_EQ(a->particleCount(), 0u) << "stopped: the last ones expire";
    EXPECT_EQ(at({0, 0, 0}), kBlack);
}

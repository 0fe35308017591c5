/*
 * Draws sprites and masks in small scenes and compares single pixels of the finished frame with
 * colours worked out by hand. Each test adds a camera and objects to the fixture's world, calls
 * draw(), and probes the result by world position with at() or by pixel with pixel(). Several
 * tests change the same components and draw again, so a later check builds on the state left by
 * the earlier ones. The scenes cover blending, transforms, texture filtering, shared edges and
 * mask clipping.
 */
#include "RenderTestUtil.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"

using namespace rendertest;

namespace {

// 2 x 1 pixels: red on the left, blue on the right.
Image redBlue() {
    Image img(2, 1);
    img.setPixel(0, 0, kRed);
    img.setPixel(1, 0, kBlue);
    return img;
}

// 2 x 2 pixels: top row red, blue; bottom row green, white.
Image quadrants() {
    Image img(2, 2);
    img.setPixel(0, 0, kRed);
    img.setPixel(1, 0, kBlue);
    img.setPixel(0, 1, kGreen);
    img.setPixel(1, 1, kWhite);
    return img;
}

} // namespace

TEST_F(RenderFixture, AlphaBlendingWithColourAndMaterial) {
    addCamera("Cam", {1, 1, 1, 1});
    SpriteRenderer* r = addSprite("Half", kRed);
    // Half-transparent red over the white background keeps red at 255 and leaves half of the white
    // in the others: 255 * 0.5 = 127.5, which near() accepts rounded either way.
    r->color = {1, 1, 1, 0.5f};
    draw();
    EXPECT_TRUE(near(at({0, 0, 0}), {255, 127, 127, 255})) << ::testing::PrintToString(at({0, 0, 0}));

    // The material's colour multiplies the renderer's: alpha 0.5 * 0.5.
    auto material = std::make_shared<Material>("Tint");
    // With a combined alpha of 0.25, green and blue keep 255 * 0.75 = 191.25 of the white. Halving
    // the material's blue changes nothing here, as the red picture has no blue to scale.
    material->setColor({1, 1, 0.5f, 0.5f});
    r->sharedMaterial = material;
    draw();
    EXPECT_TRUE(near(at({0, 0, 0}), {255, 191, 191, 255})) << ::testing::PrintToString(at({0, 0, 0}));

    material->setAlpha(0);
    draw();
    EXPECT_EQ(at({0, 0, 0}), kWhite) << "fully transparent draws nothing";
}

TEST_F(RenderFixture, FlipRotationAndScaleMoveTexels) {
    addCamera();
    SpriteRenderer* r = addSprite("Pic", kRed);
    r->setSprite(imageSprite(redBlue(), 1)); // 2 x 1 world units
    struct Case {
        const char* name;
        bool flipX, flipY;
        float degrees;
        Vec3 scale;
        Vec3 probeRed, probeBlue;
    };
    // The unturned picture spans x from -1 to 1 and y from -0.5 to 0.5, so x = -0.5 and 0.5 are
    // its texel centres. A quarter turn to the left takes the red half from the left to the
    // bottom, hence the probe at y = -0.5. Scaled three times it reaches x = 3 and y = 1.5, which
    // puts (2.5, 1.2) inside.
    const Case cases[] = {
        {"plain", false, false, 0, {1, 1, 1}, {-0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}},
        {"flipX", true, false, 0, {1, 1, 1}, {0.5f, 0.2f, 0}, {-0.5f, 0.2f, 0}},
        {"flipY keeps a one-row picture", false, true, 0, {1, 1, 1}, {-0.5f, -0.2f, 0}, {0.5f, -0.2f, 0}},
        {"quarter turn left", false, false, 90, {1, 1, 1}, {0.2f, -0.5f, 0}, {0.2f, 0.5f, 0}},
        {"scaled three times", false, false, 0, {3, 3, 1}, {-2.5f, 1.2f, 0}, {2.5f, 1.2f, 0}},
        {"negative scale mirrors", false, false, 0, {-1, 1, 1}, {0.5f, 0.2f, 0}, {-0.5f, 0.2f, 0}},
    };
    // Each pass sets both flips, the angle and the scale, so no case inherits anything from the
    // one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        r->transform().setEulerAngles({0, 0, c.degrees});
        r->transform().setLocalScale(c.scale);
        draw();
        EXPECT_EQ(at(c.probeRed), kRed);
        EXPECT_EQ(at(c.probeBlue), kBlue);
    }
    // Outside the scaled quad nothing is drawn.
    EXPECT_EQ(at({-2.5f, 1.7f, 0}), kBlack);
}

TEST_F(RenderFixture, TexturesMapUpright) {
    addCamera();
    SpriteRenderer* r = addSprite("Pic", kRed);
    // Image rows count downwards from the top while world y points up; four different colours
    // reveal a swap on either axis.
    r->setSprite(imageSprite(quadrants(), 1));
    draw();
    EXPECT_EQ(at({-0.5f, 0.5f, 0}), kRed) << "top left";
    EXPECT_EQ(at({0.5f, 0.5f, 0}), kBlue) << "top right";
    EXPECT_EQ(at({-0.5f, -0.5f, 0}), kGreen) << "bottom left";
    EXPECT_EQ(at({0.5f, -0.5f, 0}), kWhite) << "bottom right";
    EXPECT_NEAR(r->bounds().size().x, 2.0f, 1e-5f);
}

TEST_F(RenderFixture, BilinearFilteringBlendsNeighbours) {
    addCamera();
    auto tex = Texture::make(redBlue(), FilterMode::Bilinear);
    SpriteRenderer* r = addSprite("Pic", kRed);
    r->setSprite(SpriteImage::fromTexture(tex, 0.25f)); // 8 x 4 units
    draw();
    // The texel centres lie at x = -2 and 2, so x = 0.05 is 2.05 / 4, or about 51%, of the way
    // from red to blue. Both channels come out near 125, well above the bound of 90.
    Rgba8 middle = at({0.05f, 0, 0});
    EXPECT_GT(middle.r, 90);
    EXPECT_GT(middle.b, 90);
    // This point lies outside the red texel's centre. Clamping repeats red there, whereas a
    // wrapping texture would mix in almost half blue.
    EXPECT_EQ(at({-3.9f, 0, 0}), kRed) << "clamped at the edge";
}

TEST_F(RenderFixture, RectanglesShareEdgesWithoutGapsOrOverlap) {
    // Two half-transparent quads meeting along an edge at a fractional pixel:
    // any pixel drawn twice would be darker, any gap would stay white.
    addCamera("Cam", {1, 1, 1, 1});
    // The sprites are 2 units wide, so with 10 pixels a unit they cover 29.7 to 49.7 and 49.7 to
    // 69.7 across the screen and meet inside pixel 49.
    for (float x : {-1.03f, 0.97f}) {
        SpriteRenderer* r = addSprite("Half", kBlack, {x, 0.13f, 0});
        r->color = {1, 1, 1, 0.5f};
    }
    draw();
    const Rgba8 once{128, 128, 128, 255};
    // The range stops one pixel short of the outer edges and so holds only pixels that belong to
    // exactly one quad. Drawn twice a pixel would be near 64 and in a gap it would be 255, both
    // far outside the tolerance of 1.
    for (int x = 31; x <= 68; ++x) EXPECT_TRUE(near(pixel(x, 50), once, 1)) << x;
}

TEST_F(RenderFixture, MasksClipInsideAndOutside) {
    SortingLayers::set({"Default", "Top"});
    addCamera();
    GameObject* maskGo = world().createObject("Mask");
    maskGo->transform().setPosition({-2, 0, 0});
    auto* mask = maskGo->addComponent<SpriteMask>();
    mask->shape = SpriteMaskShape::Rectangle;
    mask->size = {2, 2};

    // The three strips are 10 x 2 units and lie above each other without touching, so each probe
    // sees one sprite only.
    SpriteRenderer* inside = addSprite("Inside", kRed, {0, 2.5f, 0}, 100, 20);
    inside->maskInteraction = MaskInteraction::VisibleInsideMask;
    SpriteRenderer* outside = addSprite("Outside", kGreen, {0, 0, 0}, 100, 20);
    outside->maskInteraction = MaskInteraction::VisibleOutsideMask;
    SpriteRenderer* plain = addSprite("Plain", kBlue, {0, -2.5f, 0}, 100, 20);
    // The 2-unit mask becomes 12 units tall, more than the 10-unit view, and so crosses all three
    // strips.
    mask->transform().setLocalScale({1, 6, 1}); // a tall strip over x in [-3, -1]
    draw();

    EXPECT_EQ(at({-2, 2.5f, 0}), kRed) << "inside the mask";
    EXPECT_EQ(at({2, 2.5f, 0}), kBlack) << "outside the mask";
    EXPECT_EQ(at({-2, 0, 0}), kBlack) << "visible-outside sprite inside the mask";
    EXPECT_EQ(at({2, 0, 0}), kGreen);
    EXPECT_EQ(at({-2, -2.5f, 0}), kBlue) << "no interaction: never clipped";

    // A custom range that does not cover the renderers leaves them unmasked:
    // nothing is inside, everything is outside.
    mask->customRange = true;
    // The range now lies wholly in the layer "Top", where none of the renderers sorts yet.
    mask->backSortingLayer = mask->frontSortingLayer = "Top";
    mask->backOrder = 0;
    mask->frontOrder = 10;
    draw();
    EXPECT_EQ(at({-2, 2.5f, 0}), kBlack);
    EXPECT_EQ(at({-2, 0, 0}), kGreen);

    // Covered again once the renderers sort inside (back, front].
    inside->sortingLayerName = outside->sortingLayerName = "Top";
    // Order 10 equals frontOrder and tests the included end of the range.
    inside->sortingOrder = outside->sortingOrder = 10;
    plain->sortingOrder = 0;
    draw();
    EXPECT_EQ(at({-2, 2.5f, 0}), kRed);
    EXPECT_EQ(at({-2, 0, 0}), kBlack);
    EXPECT_EQ(at({2, 0, 0}), kGreen);
}

TEST_F(RenderFixture, SpriteMaskUsesTexelAlpha) {
    addCamera();
    Image shape(2, 1);
    // Both texels are white and differ in alpha alone, so colour cannot be what decides the mask.
    shape.setPixel(0, 0, {255, 255, 255, 255});
    shape.setPixel(1, 0, {255, 255, 255, 0});
    GameObject* maskGo = world().createObject("Mask");
    auto* mask = maskGo->addComponent<SpriteMask>();
    mask->setSprite(imageSprite(shape, 0.5f)); // 4 x 2 units, only its left half masks
    // The sprite fills the whole 100 x 100 view, so a black pixel can only come from the mask.
    SpriteRenderer* r = addSprite("Masked", kRed, {0, 0, 0}, 100, 100);
    r->maskInteraction = MaskInteraction::VisibleInsideMask;
    draw();
    EXPECT_EQ(at({-1, 0, 0}), kRed);
    EXPECT_EQ(at({1, 0, 0}), kBlack);
    EXPECT_EQ(at({-3, 0, 0}), kBlack) << "beyond the mask's sprite";
}

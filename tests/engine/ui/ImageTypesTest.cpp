/*
 * Draws small hand-made pictures through UiImage and RawImage and compares the resulting pixels
 * with exact colours. The pictures are stored under an address in the fixture's sprites map or set
 * on the component itself. A frame is run after each change, before the next pixels are sampled or
 * counted.
 */
#include "PixelTestUtil.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace ui_test {
namespace {

using ImageTypesTest = PixelFixture;

TEST_F(ImageTypesTest, SlicedKeepsItsBordersAndStretchesTheMiddle) {
    // 6 x 6: a red ring two texels wide around green.
    Image ring(6, 6, kRed);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) ring.setPixel(x, y, kGreen);
    sprites["ui/ring"] = ring;
    GameObject* canvas = makeCanvas()->gameObject();
    UiImage* panel = image("Panel", canvas, {100, 50}, {40, 20}); // x 80..120, y 40..60
    panel->sprite = "ui/ring";
    panel->type = ImageType::Sliced;
    panel->border = {2, 2, 2, 2};
    frames();
    // The borders keep their two texels as two pixels, so red covers x 80..81 and 118..119, y
    // 40..41 and 58..59. That leaves 36 x 16 green in the middle.
    EXPECT_PRED2(same, at(81, 50), kRed);
    EXPECT_PRED2(same, at(83, 50), kGreen);
    EXPECT_PRED2(same, at(118, 50), kRed);
    EXPECT_PRED2(same, at(100, 41), kRed);
    EXPECT_PRED2(same, at(100, 58), kRed);
    EXPECT_EQ(count(kGreen, 0, 0, 200, 100), 36 * 16);
    EXPECT_EQ(count(kRed, 0, 0, 200, 100), 40 * 20 - 36 * 16);

    panel->fillCenter = false;
    frames();
    EXPECT_PRED2(same, at(100, 50), kBlack);

    // Smaller than its borders: they shrink alike and nothing else shows.
    panel->fillCenter = true;
    // Two pixels cannot hold borders of 2 + 2, so each shrinks to 1 and the panel is four red
    // pixels.
    panel->gameObject()->getComponent<RectTransform>()->sizeDelta = {2, 2};
    frames();
    EXPECT_EQ(count(kGreen, 0, 0, 200, 100), 0);
    EXPECT_EQ(count(kRed, 0, 0, 200, 100), 4);
}

TEST_F(ImageTypesTest, TiledRepeatsTheSpriteAndCutsTheLastTile) {
    Image stripes(4, 4, kRed);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) stripes.setPixel(x, y, kGreen);
    sprites["ui/stripes"] = stripes;
    GameObject* canvas = makeCanvas()->gameObject();
    UiImage* strip = image("Strip", canvas, {85, 50}, {10, 4}); // x 80..90
    strip->sprite = "ui/stripes";
    strip->type = ImageType::Tiled;
    frames();
    // Ten pixels take two whole tiles of four and the first two columns, both red, of a third.
    const char* expected = "RRGGRRGGRR";
    for (int x = 80; x < 90; ++x)
        EXPECT_PRED2(same, at(x, 49), expected[x - 80] == 'R' ? kRed : kGreen) << x;
    EXPECT_PRED2(same, at(90, 49), kBlack);
}

TEST_F(ImageTypesTest, ARawImageShowsARenderTextureThroughItsUvRect) {
    auto target = RenderTexture::make(2, 1, FilterMode::Point);
    target->texture()->image().setPixel(0, 0, kRed);
    target->texture()->image().setPixel(1, 0, kBlue);
    GameObject* canvas = makeCanvas()->gameObject();
    Placement p;
    // With both anchors at the lower-left corner, position counts from there: the picture covers x
    // 90..110, y 40..60, ten pixels across for each texel.
    p.anchorMin = p.anchorMax = {0, 0};
    p.position = {100, 50};
    p.size = {20, 20};
    auto* raw = rect("Raw", canvas, p)->addComponent<RawImage>();
    raw->renderTexture = target;
    frames();
    EXPECT_PRED2(same, at(95, 50), kRed);
    EXPECT_PRED2(same, at(105, 50), kBlue);

    raw->uvRect = {0.5f, 0, 0.5f, 1}; // the right half only
    frames();
    EXPECT_EQ(count(kBlue, 90, 40, 110, 60), 400);

    // The same texture changed later shows at the next frame.
    target->texture()->image().setPixel(1, 0, kGreen);
    frames();
    // The uvRect still selects the right half, so the changed texel also covers x 95, which was
    // red at first.
    EXPECT_PRED2(same, at(95, 50), kGreen);

    // A content image by address, and none: the colour.
    sprites["ui/raw"] = Image(2, 2, kWhite);
    // The render texture has to go first, since it wins over the address. The white sprite is
    // multiplied by the colour, giving green; an address with no image gives the plain colour.
    raw->renderTexture = nullptr;
    raw->texture = "ui/raw";
    raw->color = {0, 1, 0, 1};
    frames();
    EXPECT_PRED2(same, at(100, 50), kGreen);
    raw->texture = "ui/missing";
    raw->color = {1, 0, 0, 1};
    frames();
    EXPECT_PRED2(same, at(100, 50), kRed);
}

TEST_F(ImageTypesTest, ARawImageShowsAPictureMadeInCodeOverItsAddress) {
    // White, blue and red each belong to one source, so a single pixel tells which is drawn:
    // render texture first, then picture, then address.
    sprites["ui/raw"] = Image(2, 2, kWhite);
    GameObject* canvas = makeCanvas()->gameObject();
    Placement p;
    p.anchorMin = p.anchorMax = {0, 0};
    p.position = {100, 50};
    p.size = {20, 20};
    auto* raw = rect("Raw", canvas, p)->addComponent<RawImage>();
    raw->texture = "ui/raw";
    raw->picture = Texture::make(Image(1, 1, kBlue));
    frames();
    EXPECT_PRED2(same, at(100, 50), kBlue);
    // A render texture still wins; without the picture the address shows again.
    auto target = RenderTexture::make(1, 1, FilterMode::Point);
    target->texture()->image().setPixel(0, 0, kRed);
    raw->renderTexture = target;
    frames();
    EXPECT_PRED2(same, at(100, 50), kRed);
    raw->renderTexture = nullptr;
    raw->picture = nullptr;
    frames();
    EXPECT_PRED2(same, at(100, 50), kWhite);
}

} // namespace
} // namespace ui_test

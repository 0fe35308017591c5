/*
 * Draws canvases over a small world with the software renderer and checks single pixels of the
 * finished frame. SetUp builds the camera and sprite and attaches the renderer to the engine's
 * loop, so a test places its images, calls frames() and then reads pixels through at(). Colours
 * are compared with a small tolerance, since blending and colour conversion may round.
 */
#include "UiTestUtil.h"

#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/ui/UiText.h"

#include <cstdlib>

namespace ui_test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

bool near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// EXPECT_PRED2 calls its predicate with exactly two arguments, and a default argument is lost
// through a function pointer, so near cannot be passed there.
bool same(Rgba8 a, Rgba8 b) { return near(a, b); }

// A camera seeing 20 x 10 units (10 pixels per unit) over a 20 x 20 pixel
// red sprite at the centre of the 200 x 100 screen.
class DrawingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Only "ui/blue" resolves to an image; other addresses give nullptr.
        SpriteSource::set([](const std::string& address) -> std::shared_ptr<const SpriteImage> {
            if (address != "ui/blue") return nullptr;
            return SpriteImage::fromTexture(Texture::make(Image(4, 4, kBlue), FilterMode::Point), 100, {0.5f, 0.5f}, address);
        });
        GameObject* cam = world().createObject("Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
        auto* sprite = world().createObject("Sprite")->addComponent<SpriteRenderer>();
        // 20 texels at 10 per unit make 2 units, or 20 screen pixels, so the sprite covers x
        // 90..110 and y 40..60.
        sprite->setSprite(SpriteImage::fromTexture(Texture::make(Image(20, 20, kRed), FilterMode::Point), 10));
        renderer.attach(engine->loop());
    }
    void TearDown() override {
        // The renderer hangs on the engine's loop, so it lets go before the base fixture is torn
        // down.
        renderer.detach();
        UiFixture::TearDown();
    }
    Rgba8 at(int x, int y) const { return renderer.frame().pixelFromBottom(x, y); }

    SoftwareRenderer renderer;
};

TEST_F(DrawingTest, OverlayImagesDrawOverTheCameraInCanvasOrder) {
    GameObject* back = makeCanvas("Back", 0)->gameObject();
    GameObject* front = makeCanvas("Front", 2)->gameObject();
    // Cover is created before Wide, yet must end up above it: the canvas order decides, not the
    // order of creation.
    image("Cover", front, {120, 50}, {10, 10}, {0, 0, 1, 1});
    image("Square", back, {100, 50}, {10, 10}, {0, 1, 0, 1});
    image("Wide", back, {120, 50}, {30, 4}, {0, 1, 0, 1}); // under Cover
    frames();
    EXPECT_PRED2(same, at(100, 50), kGreen);
    EXPECT_PRED2(same, at(94, 50), kRed);    // the sprite shows around the image
    EXPECT_PRED2(same, at(100, 75), kBlack);
    EXPECT_PRED2(same, at(120, 50), kBlue);  // the front canvas wins
    EXPECT_PRED2(same, at(130, 50), kGreen);
}

TEST_F(DrawingTest, CanvasGroupAlphaFadesAndHides) {
    GameObject* canvas = makeCanvas()->gameObject();
    UiImage* square = image("Square", canvas, {100, 50}, {10, 10}, {0, 1, 0, 1});
    auto* group = canvas->addComponent<CanvasGroup>();
    group->alpha = 0;
    frames();
    EXPECT_PRED2(same, at(100, 50), kRed);

    group->alpha = 1;
    square->color.a = 0.5f;
    frames();
    // Half green over the red sprite leaves about 128 of each.
    EXPECT_PRED3(near, at(100, 50), (Rgba8{128, 128, 0, 255}), 3);

    square->color.a = 1;
    group->alpha = 1;
    // The same fade, now from a group on the square itself instead of its colour.
    square->gameObject()->addComponent<CanvasGroup>()->alpha = 0.5f;
    frames();
    EXPECT_PRED3(near, at(100, 50), (Rgba8{128, 128, 0, 255}), 3);
}

TEST_F(DrawingTest, SpritesFillsTextsAndCameraCanvases) {
    GameObject* canvas = makeCanvas()->gameObject();
    UiImage* bar = image("Bar", canvas, {40, 20}, {40, 10});
    bar->sprite = "ui/blue";
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.5f; // x 20..40 of 20..60
    // Anchored to the whole top edge with a height of 20, the label fills y 80..100.
    auto* label = rect("Label", canvas, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 20}})->addComponent<UiText>();
    label->text = "HI";
    label->fontSize = 16; // two screen pixels per font pixel
    label->color = {0, 1, 0, 1};
    label->alignment = TextAlignment::UpperLeft;

    // No camera is assigned here, and the marker must still appear at its canvas position.
    auto* camCanvas = makeCanvas("World UI");
    camCanvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    image("Marker", camCanvas->gameObject(), {180, 20}, {10, 10}, {0, 1, 0, 1});
    frames();

    EXPECT_PRED2(same, at(25, 20), kBlue);
    EXPECT_PRED2(same, at(45, 20), kBlack);
    // 'H' starts with a full column at the left edge, 7 font pixels (14 screen pixels) high.
    for (int y = 86; y < 100; y += 3) EXPECT_PRED2(same, at(0, y), kGreen) << y;
    EXPECT_PRED2(same, at(0, 84), kBlack);
    // A font pixel covers 2 x 2 screen pixels, so the first column of 'H' gives 7 * 4 = 28; more
    // than 60 needs further strokes.
    int lit = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 80; y < 100; ++y) lit += near(at(x, y), kGreen);
    EXPECT_GT(lit, 60);
    EXPECT_PRED2(same, at(180, 20), kGreen);
}

} // namespace
} // namespace ui_test

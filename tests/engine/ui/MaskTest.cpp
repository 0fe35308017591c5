#include "PixelTestUtil.h"

#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UiText.h"

namespace ui_test {
namespace {

// A 40 x 40 panel at (100, 50) (x 80..120, y 30..70) with a green child
// that reaches past it on every side.
class MaskTest : public PixelFixture {
protected:
    void SetUp() override {
        PixelFixture::SetUp();
        events = makeEventSystem();
        canvas = makeCanvas()->gameObject();
        panel = image("Panel", canvas, {100, 50}, {40, 40}, {0, 0, 1, 1});
        wide = image("Wide", panel->gameObject(), {20, 20}, {100, 60}, {0, 1, 0, 1});
        wideButton = wide->gameObject()->addComponent<Button>();
        wideButton->colors.highlightedColor = wideButton->colors.pressedColor = wideButton->colors.selectedColor = {1, 1, 1, 1};
    }
    std::vector<std::string> hitsAt(Vec2 p) {
        std::vector<std::string> out;
        for (const auto& h : events->raycastAll(p)) out.push_back(h.gameObject->name());
        return out;
    }

    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    UiImage* panel = nullptr;
    UiImage* wide = nullptr;
    Button* wideButton = nullptr;
};

TEST_F(MaskTest, ARectMaskClipsChildrenInPixelsAndRayCasts) {
    frames();
    EXPECT_PRED2(same, at(60, 50), kGreen); // unmasked, it shows outside the panel

    panel->gameObject()->addComponent<RectMask2D>();
    frames();
    EXPECT_PRED2(same, at(100, 50), kGreen);
    EXPECT_PRED2(same, at(60, 50), kBlack);
    EXPECT_PRED2(same, at(100, 75), kBlack);
    EXPECT_EQ(count(kGreen, 0, 0, 200, 100), 40 * 40);
    EXPECT_EQ(hitsAt({100, 50}), (std::vector<std::string>{"Wide", "Panel"}));
    EXPECT_TRUE(hitsAt({60, 50}).empty()); // the cut-off part of the button is not hit
    mouseClick({60, 50});
    EXPECT_TRUE(takeClicks().empty());
    int pressed = 0;
    wideButton->onClick.add([&] { ++pressed; });
    mouseClick({100, 50});
    EXPECT_EQ(pressed, 1);

    // Padding shrinks the clip.
    panel->gameObject()->getComponent<RectMask2D>()->padding = {5, 0, 5, 10};
    frames();
    EXPECT_EQ(count(kGreen, 0, 0, 200, 100), 30 * 30);
    EXPECT_PRED2(same, at(100, 65), kBlue); // the panel itself is not clipped by its own mask
}

TEST_F(MaskTest, AnImageMaskClipsToTheSpriteShapeAndCanHideItself) {
    // A 4 x 4 sprite whose left half is transparent.
    Image half(4, 4, Rgba8{0, 0, 0, 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) half.setPixel(x, y, kWhite);
    sprites["ui/half"] = half;
    panel->sprite = "ui/half";
    auto* mask = panel->gameObject()->addComponent<Mask>();
    mask->showMaskGraphic = false;
    frames();
    EXPECT_PRED2(same, at(110, 50), kGreen);
    EXPECT_PRED2(same, at(90, 50), kBlack); // transparent part of the mask
    EXPECT_PRED2(same, at(130, 50), kBlack);
    EXPECT_EQ(count(kGreen, 0, 0, 200, 100), 20 * 40);
    EXPECT_EQ(count(kWhite, 0, 0, 200, 100), 0);
    EXPECT_EQ(hitsAt({110, 50}).front(), "Wide");
    EXPECT_TRUE(hitsAt({90, 50}).empty()); // the mask's own shape too

    mask->showMaskGraphic = true;
    wide->color.a = 0;
    frames();
    EXPECT_EQ(count(kBlue, 0, 0, 200, 100), 20 * 40); // the panel's own opaque half
}

TEST_F(MaskTest, NestedMasksClipToAllOfThemAndTextIsClippedToo) {
    panel->gameObject()->addComponent<RectMask2D>();
    // An inner mask to the right: x 110..150, only 110..120 lies inside the panel.
    UiImage* inner = image("Inner", wide->gameObject(), {80, 30}, {40, 40}, {1, 0, 0, 1});
    inner->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    UiImage* deep = image("Deep", inner->gameObject(), {20, 20}, {200, 200}, {1, 1, 1, 1});
    // A label along the panel's bottom (y 30..40), starting 30 left of it.
    auto* label = rect("Label", panel->gameObject(), {{0, 0}, {1, 0}, {0.5f, 0}, {-30, 0}, {0, 10}})->addComponent<UiText>();
    label->text = "MMMMMMMMMMMMMMMMMMMM"; // far wider than the panel
    label->fontSize = 8;
    label->color = {1, 0, 0, 1};
    label->alignment = TextAlignment::MiddleLeft;
    frames();
    EXPECT_EQ(count(kWhite, 0, 45, 200, 100), 10 * 25); // above the label
    EXPECT_PRED2(same, at(115, 60), kWhite);
    EXPECT_PRED2(same, at(125, 60), kBlack);
    // The text starts left of the panel; none of it shows outside.
    EXPECT_EQ(count(kRed, 0, 0, 80, 100) + count(kRed, 120, 0, 200, 100), 0);
    EXPECT_GT(count(kRed, 80, 30, 120, 40), 20);
    EXPECT_EQ(hitsAt({115, 60}).front(), "Deep");
    EXPECT_EQ(hitsAt({125, 60}), std::vector<std::string>{}); // outside the outer mask
    deep->raycastTarget = false;
    EXPECT_EQ(hitsAt({115, 60}).front(), "Inner");
}

TEST_F(MaskTest, ASoftMaskFadesItsChildrenByTheSpriteAlphaAndItsOwnAlpha) {
    // Four columns of alpha 0, 1/3, 2/3 and 1 over the panel's 40 pixels.
    Image ramp(4, 1, kWhite);
    for (int x = 0; x < 4; ++x) ramp.setPixel(x, 0, Rgba8{255, 255, 255, static_cast<uint8_t>(85 * x)});
    sprites["ui/ramp"] = ramp;
    panel->sprite = "ui/ramp";
    auto* soft = panel->gameObject()->addComponent<SoftMask>();
    image("Over", wide->gameObject(), {50, 30}, {10, 10}, {1, 0, 0, 1}); // on top of Wide at (100, 50)
    frames();
    EXPECT_PRED2(same, at(85, 40), kBlack);
    EXPECT_PRED2(same, at(95, 40), (Rgba8{0, 85, 0, 255}));
    EXPECT_PRED2(same, at(105, 40), (Rgba8{0, 170, 0, 255}));
    EXPECT_PRED2(same, at(115, 40), kGreen);
    EXPECT_PRED2(same, at(130, 40), kBlack); // outside the mask's rect
    // The subtree fades as one: the red child covers the green, no mix of both.
    EXPECT_PRED2(same, at(102, 50), (Rgba8{170, 0, 0, 255}));

    soft->alpha = 0.5f;
    frames();
    EXPECT_PRED3(near, at(115, 40), (Rgba8{0, 128, 0, 255}), 2);
    EXPECT_PRED3(near, at(95, 40), (Rgba8{0, 43, 0, 255}), 2);
    soft->showMaskGraphic = true; // the blue panel shows under the faded children
    frames();
    EXPECT_PRED3(near, at(115, 40), (Rgba8{0, 128, 127, 255}), 2);

    EXPECT_TRUE(hitsAt({60, 50}).empty()); // cut to the rect
    EXPECT_EQ(hitsAt({85, 40}).front(), "Wide"); // but not by the fade
}

// Text drawn by the text engine keeps to the mask's shape too, not only
// to its rect.
TEST_F(MaskTest, ShapedTextIsClippedToTheMaskShape) {
    useDejaVuAsDefaultFont();
    if (HasFatalFailure()) return;

    Image half(4, 4, Rgba8{0, 0, 0, 0}); // left half transparent
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) half.setPixel(x, y, kWhite);
    sprites["ui/half"] = half;
    panel->sprite = "ui/half";
    panel->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    wide->color.a = 0;
    auto* label = rect("Label", panel->gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->addComponent<UiText>();
    label->text = "MMMM MMMM MMMM MMMM";
    label->fontSize = 12;
    label->color = {1, 0, 0, 1};
    label->overflow = TextOverflow::Overflow;
    frames();
    auto reddish = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y).r > 60;
        return n;
    };
    EXPECT_GT(reddish(100, 120), 40); // the opaque half shows the text
    EXPECT_EQ(reddish(0, 100), 0);    // the transparent half and the left outside do not
    EXPECT_EQ(reddish(120, 200), 0);
    FontLibrary::shared().clear();
}

} // namespace
} // namespace ui_test

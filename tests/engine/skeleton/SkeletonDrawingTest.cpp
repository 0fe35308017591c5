/*
 * Draws the sample skeleton and reads back colours, at world points with at() and at screen pixels
 * with pixel(). The fixture supplies solid-colour sprites, a camera and one skeleton in the world;
 * each test changes that skeleton and calls draw() again before it samples. The last test puts a
 * second skeleton on a canvas, where a SkeletonGraphic sets its scale and tint.
 */
#include "SkeletonTestData.h"

#include "engine/render/RenderTestUtil.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"

using namespace rendertest;
using namespace skeletontest;

namespace {

// The test skeleton with its sprites: a blue body of 2 x 2 units at the
// root, a red hand of 1 x 1 unit on the arm, two units to the right.
struct SkeletonDrawing : RenderFixture {
    SkeletonAnimation* skel = nullptr;

    void SetUp() override {
        RenderFixture::SetUp();
        // The sprite source is in place before the skeleton gets its data. An unknown address
        // gives null, so a sprite missing here cannot pass for one of the three colours.
        SpriteSource::set([](const std::string& address) -> std::shared_ptr<const SpriteImage> {
            if (address == "art/red") return solidSprite(kRed, 10, 10);
            if (address == "art/blue") return solidSprite(kBlue, 20, 20);
            if (address == "art/green") return solidSprite(kGreen, 20, 20);
            return nullptr;
        });
        addCamera();
        GameObject* go = world().createObject("Cat");
        skel = go->addComponent<SkeletonAnimation>();
        skel->setSkeletonData(testSkeleton());
    }
};

} // namespace

TEST_F(SkeletonDrawing, SlotsDrawTheirSpritesWhereTheirBonesAre) {
    draw();
    EXPECT_EQ(at({0, 0, 0}), kBlue);
    EXPECT_EQ(at({2, 0, 0}), kRed);
    // The hand is 1 unit wide around x = 2, so it ends at 2.5, and 3.5 lies outside both sprites.
    EXPECT_EQ(at({3.5f, 0, 0}), kBlack);

    skel->gameObject()->transform().setPosition({0, 2, 0});
    draw();
    EXPECT_EQ(at({2, 2, 0}), kRed) << "in world space, through the object's transform";

    // The quarter turn takes the arm's offset from (2, 0) to (0, 2). With the object at (0, 2) the
    // hand lands on (0, 4), and its old place at (2, 2) is empty.
    skel->state()->setAnimation(0, "turn", true); // the root turned a quarter: the arm points up
    draw();
    EXPECT_EQ(at({0, 4, 0}), kRed);
    EXPECT_EQ(at({2, 2, 0}), kBlack);

    // "Skin" replaces the body's blue sprite with a green one under the same attachment name, so
    // the slot needs no new attachment.
    skel->setSkin("Skin");
    draw();
    EXPECT_EQ(at({0, 2, 0}), kGreen);
}

TEST_F(SkeletonDrawing, ColourAlphaAndSlotColourTint) {
    // Half alpha over the black background gives 0.5 * 255 = 127.5 for red, hence the comparison
    // with near() instead of an exact match.
    skel->findSlot("hand")->color = {1, 1, 1, 0.5f};
    draw();
    EXPECT_TRUE(near(at({2, 0, 0}), {127, 0, 0, 255})) << ::testing::PrintToString(at({2, 0, 0}));
    skel->color.a = 0;
    draw();
    EXPECT_EQ(at({0, 0, 0}), kBlack) << "the skeleton's alpha fades every slot";
    EXPECT_EQ(at({2, 0, 0}), kBlack);
}

TEST_F(SkeletonDrawing, AttachmentsWithoutArtDrawAsPlaceholders) {
    SkeletonSlotState* hand = skel->findSlot("hand");
    hand->setAttachment("open"); // no sprite: an unlabelled placeholder of 1 x 1 unit
    draw();
    const Rgba8 p = at({2, 0, 0});
    EXPECT_NE(p, kBlack);
    EXPECT_NE(p, kRed);
    hand->setAttachment("pin"); // not an image
    draw();
    EXPECT_EQ(at({2, 0, 0}), kBlack);
}

TEST_F(SkeletonDrawing, OnACanvasItDrawsInTheRectInsteadOfTheWorld) {
    CanvasPainter::install();
    GameObject* canvas = world().createObject("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    GameObject* holder = world().createObject("UiCat", canvas);
    auto* rt = holder->addComponent<RectTransform>();
    // Equal anchors keep the rect from stretching with the canvas, so its size is sizeDelta and
    // its position is measured from the canvas corner.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = {20, 50}; // rect centre, in screen pixels
    rt->sizeDelta = {40, 40};
    auto* uiSkel = holder->addComponent<SkeletonAnimation>();
    uiSkel->setSkeletonData(testSkeleton());
    auto* graphic = holder->addComponent<SkeletonGraphic>();
    graphic->pixelsPerUnit = 10;
    skel->setEnabled(false); // only the canvas skeleton draws
    draw();
    EXPECT_EQ(pixel(20, 50), kBlue);
    EXPECT_EQ(pixel(40, 50), kRed) << "the arm is 2 units = 20 canvas pixels out";
    // At 10 pixels per unit the hand covers x from 35 to 45, so pixel 50 is clear of it.
    EXPECT_EQ(pixel(50, 50), kBlack) << "not drawn in the world";
    graphic->color.a = 0;
    draw();
    EXPECT_EQ(pixel(20, 50), kBlack);
}

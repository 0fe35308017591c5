/*
 * Checks how a RectTransform turns anchors, pivot, position and size into canvas and screen rects,
 * how the canvas scaler sets the factor between the two, and how a vertical group stacks children.
 * The screen starts at 200 x 100 and a canvas without a scaler has one unit per pixel, so both
 * rects agree there. Rects are read without running a frame: they follow a changed scale or screen
 * size at once.
 */
#include "UiTestUtil.h"

#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, ChildrenOfTheCanvasFollowAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Placement placement;
        Rect expected;
    };
    // A placement lists anchorMin, anchorMax, pivot, position and size. Where the anchors differ
    // on an axis, size is added to the span between them: the inset rect is 200 - 20 = 180 wide.
    // For the off-centre pivot, the pivot point is (100 + 20, 50 - 10) = (120, 40), and the corner
    // lies 0.25 * 40 left of it and 0.75 * 20 below, at (110, 25).
    const Case cases[] = {
        {"centred", {}, {50, 0, 100, 100}},
        {"lower left", {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 20}}, {10, 5, 30, 20}},
        {"upper right", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 20}}, {150, 70, 40, 20}},
        {"stretched with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, {10, 5, 180, 90}},
        {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30}}, {20, 10, 160, 30}},
        {"off-centre pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {20, -10}, {40, 20}}, {110, 25, 40, 20}},
    };
    GameObject* canvas = makeCanvas()->gameObject();
    for (const Case& c : cases) {
        GameObject* go = rect(c.name, canvas, c.placement);
        expectRect(go->getComponent<RectTransform>()->canvasRect(), c.expected, c.name);
        expectRect(go->getComponent<RectTransform>()->screenRect(), c.expected, c.name);
    }
}

TEST_F(LayoutTest, NestedRectsLayOutAgainstTheirParentThroughPlainObjectsAndScale) {
    GameObject* canvas = makeCanvas()->gameObject();
    GameObject* panel = rect("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -50}});
    const Placement corner{{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 10}};
    GameObject* child = rect("Child", panel, corner);
    GameObject* group = world().createObject("Group", panel); // no RectTransform: takes the panel's rect
    GameObject* through = rect("Through", group, corner);

    // The child's pivot is its lower-right corner, 5 in from the panel's at (150, 25). That is
    // (145, 30), so x runs from 125.
    expectRect(panel->getComponent<RectTransform>()->canvasRect(), {50, 25, 100, 50});
    expectRect(child->getComponent<RectTransform>()->canvasRect(), {125, 30, 20, 10});
    expectRect(through->getComponent<RectTransform>()->canvasRect(), {125, 30, 20, 10});

    // Half scale shrinks the panel about its pivot, and everything in it.
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    // Distances from the pivot (100, 50) halve: the child's corner (125, 30) goes to (112.5, 40).
    expectRect(panel->getComponent<RectTransform>()->canvasRect(), {75, 37.5f, 50, 25});
    expectRect(child->getComponent<RectTransform>()->canvasRect(), {112.5f, 40, 10, 5});
    EXPECT_TRUE(child->getComponent<RectTransform>()->containsScreenPoint({117, 42}));
    // This point lay inside the child before the scaling, so the hit test must use the scaled
    // rect.
    EXPECT_FALSE(child->getComponent<RectTransform>()->containsScreenPoint({130, 32}));
}

TEST_F(LayoutTest, SetSizeWithCurrentAnchorsAndWorldPivot) {
    GameObject* canvas = makeCanvas()->gameObject();
    auto* stretched = rect("Stretched", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->getComponent<RectTransform>();
    // Axis 1 is the height. The anchors span 100, so sizeDelta becomes 30 - 100 = -70; on axis 0
    // the span is 200.
    stretched->setSizeWithCurrentAnchors(1, 30);
    EXPECT_FLOAT_EQ(stretched->sizeDelta.y, -70);
    EXPECT_FLOAT_EQ(stretched->size().y, 30);
    stretched->setSizeWithCurrentAnchors(0, 50);
    EXPECT_FLOAT_EQ(stretched->size().x, 50);

    auto* fixed = rect("Fixed", canvas, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 30}})->getComponent<RectTransform>();
    const Vec3 pivot = fixed->worldPivot();
    EXPECT_FLOAT_EQ(pivot.x, 10);
    EXPECT_FLOAT_EQ(pivot.y, 20);
    EXPECT_EQ(world().createObject("Loose")->addComponent<RectTransform>()->canvas(), nullptr);
}

TEST_F(LayoutTest, ScalerFactorFollowsTheScreen) {
    struct Case {
        CanvasScaleMode mode;
        Vec2 screen, reference;
        float match, expected;
    };
    // Match blends the width ratio 2 and the height ratio 1 as powers, not as an average: 2^0.5 *
    // 1^0.5 is the square root of 2, not 1.5. At 0 the width alone counts, at 1 the height alone.
    // A zero reference width gives 1.
    const Case cases[] = {
        {CanvasScaleMode::ScaleWithScreenSize, {1920, 1080}, {1920, 1080}, 0.5f, 1},
        {CanvasScaleMode::ScaleWithScreenSize, {960, 540}, {1920, 1080}, 0.5f, 0.5f},
        {CanvasScaleMode::ScaleWithScreenSize, {800, 200}, {400, 200}, 0, 2},
        {CanvasScaleMode::ScaleWithScreenSize, {800, 200}, {400, 200}, 1, 1},
        {CanvasScaleMode::ScaleWithScreenSize, {800, 200}, {400, 200}, 0.5f, std::sqrt(2.0f)},
        {CanvasScaleMode::ScaleWithScreenSize, {800, 200}, {0, 200}, 0.5f, 1}, // bad reference
        {CanvasScaleMode::ConstantPixelSize, {800, 200}, {400, 200}, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        // Set in every case: the ScaleWithScreenSize rows must ignore it, and ConstantPixelSize
        // returns it as it is.
        scaler.scaleFactor = 1.5f;
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.computeScaleFactor(c.screen), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }

    Canvas* canvas = makeCanvas();
    auto* scaler = canvas->gameObject()->addComponent<CanvasScaler>();
    // Both ratios are 0.5 on this screen, so the match value makes no difference. The canvas then
    // measures 200 / 0.5 = 400 units across.
    scaler->referenceResolution = {400, 200};
    auto* fixed = rect("Fixed", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}})->getComponent<RectTransform>();
    auto* full = rect("Full", canvas->gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->getComponent<RectTransform>();

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f); // 200 x 100 screen
    expectRect(full->canvasRect(), {0, 0, 400, 200});
    expectRect(full->screenRect(), {0, 0, 200, 100});
    expectRect(fixed->screenRect(), {0, 0, 50, 25});

    Screen::setSize(800, 400);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    expectRect(full->screenRect(), {0, 0, 800, 400});
    expectRect(fixed->screenRect(), {0, 0, 200, 100});
}

TEST_F(LayoutTest, VerticalLayoutGroupStacksActiveChildrenFromTheTop) {
    GameObject* canvas = makeCanvas()->gameObject();
    // It has no height yet and its pivot is on the canvas's top edge, so the group grows it
    // downwards.
    GameObject* content = rect("Content", canvas, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 0}});
    auto* group = content->addComponent<VerticalLayoutGroup>();
    group->paddingTop = 5;
    group->paddingBottom = 5;
    group->spacing = 2;
    auto* a = rect("A", content, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {33, 44}, {40, 10}})->getComponent<RectTransform>();
    auto* b = rect("B", content, {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {-20, 20}})->getComponent<RectTransform>();
    // Inactive: neither its height of 50 nor a spacing for it is counted.
    rect("Hidden", content, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {40, 50}})->setActive(false);
    auto* c = rect("C", content, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {60, 30}})->getComponent<RectTransform>();
    world().createObject("Plain", content); // no rect: skipped

    group->layout();
    // The height is 5 + 10 + 2 + 20 + 2 + 30 + 5 = 74, so y starts at 100 - 74 = 26. The tops of
    // A, B and C are 95, 83 and 61. Each is centred across whatever its pivot, and B keeps its
    // stretch, 100 - 20 wide.
    expectRect(content->getComponent<RectTransform>()->canvasRect(), {50, 26, 100, 74}, "content fits");
    expectRect(a->canvasRect(), {80, 85, 40, 10}, "A");
    expectRect(b->canvasRect(), {60, 63, 80, 20}, "B stretched across");
    expectRect(c->canvasRect(), {70, 31, 60, 30}, "C");
}

} // namespace
} // namespace ui_test

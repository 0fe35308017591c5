/*
 * Checks that the EventSystem takes its hits and the event position from whichever raycaster is
 * set, that a position override moves the pointer, and that canvases can be laid out without
 * running a frame. The pointer tests click at a 40 x 40 target centred on (150, 50), and the
 * PressSpy on it records where each press and click was seen. HalfScreenRaycaster stands in for
 * the standard raycaster and rewrites the position before handing over to it.
 */
#include "UiTestUtil.h"

#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// Maps the left half of the screen onto the whole canvas at twice the
// size (as a page texture would), and writes the mapped point back.
class HalfScreenRaycaster : public UiRaycaster {
public:
    int calls = 0;
    std::vector<UiRaycastResult> raycast(World& world, PointerEventData& data) override {
        ++calls;
        // A miss returns before the position is touched, so the event keeps its screen point.
        if (data.position.x >= 100) return {};
        // Must come before the raycast, which tests the point held in data; handlers then see the
        // doubled point as well.
        data.position = data.position * 2;
        return GraphicRaycaster().raycast(world, data);
    }
};

// Keeps the positions the press and click were seen at.
class PressSpy : public Behaviour, public PointerHandler {
public:
    // A full click adds two entries, the press first and then the click.
    std::vector<Vec2> seen;
    bool onPointerDown(PointerEventData& d) override {
        seen.push_back(d.position);
        return true;
    }
    bool onPointerClick(PointerEventData& d) override {
        seen.push_back(d.position);
        return true;
    }
};

// The pointers are borrowed from the world's objects and are set anew for each test.
class RaycasterTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        events = makeEventSystem();
        canvas = makeCanvas()->gameObject();
        spy = image("Target", canvas, {150, 50}, {40, 40})->gameObject()->addComponent<PressSpy>();
        frames();
    }
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    PressSpy* spy = nullptr;
};

TEST_F(RaycasterTest, AReplacedRaycasterDecidesHitsAndTheEventPosition) {
    auto raycaster = std::make_shared<HalfScreenRaycaster>();
    events->setRaycaster(raycaster);
    EXPECT_TRUE(events->raycastAll({150, 50}).empty()); // right half: nothing
    EXPECT_EQ(events->raycastAll({75, 25}).size(), 1u);  // maps to (150, 50)
    mouseClick({74, 26});
    // (74, 26) doubled is (148, 52), inside the target's x 130 to 170 and y 30 to 70.
    EXPECT_EQ(spy->seen, (std::vector<Vec2>{{148, 52}, {148, 52}}));
    // The two raycastAll calls account for two, so the click must have gone through this raycaster
    // too.
    EXPECT_GT(raycaster->calls, 2);

    events->setRaycaster(nullptr); // the standard one again
    spy->seen.clear();
    // HalfScreenRaycaster would have refused this point, as its x is over 100.
    mouseClick({150, 50});
    EXPECT_EQ(spy->seen.size(), 2u);
}

TEST_F(RaycasterTest, ThePositionOverridePutsThePointerElsewhere) {
    events->setEventPositionOverride(Vec2{150, 50});
    mouseClick({10, 10});
    EXPECT_EQ(spy->seen, (std::vector<Vec2>{{150, 50}, {150, 50}}));
    input().injectMouseMove({10, 10});
    frames();
    EXPECT_TRUE(events->isPointerOverGameObject());
    // The mouse still rests at (10, 10), off the target, so the answer changes once a frame runs
    // without the override.
    events->setEventPositionOverride(std::nullopt);
    frames();
    EXPECT_FALSE(events->isPointerOverGameObject());
}

TEST_F(RaycasterTest, ForceUpdateCanvasesLaysOutAtOnce) {
    // Anchored and pivoted at the canvas's top left with no height, so it grows downwards from y
    // 100.
    GameObject* list = rect("List", canvas, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {50, 0}});
    list->addComponent<VerticalLayoutGroup>();
    rect("A", list, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 12}});
    GameObject* b = rect("B", list, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 8}});
    EXPECT_FLOAT_EQ(list->getComponent<RectTransform>()->size().y, 0); // not laid out yet
    Canvas::forceUpdateCanvases();
    // The heights of A and B, 12 + 8.
    EXPECT_FLOAT_EQ(list->getComponent<RectTransform>()->size().y, 20);
    // A takes y 88 to 100, which leaves 80 to 88 for B.
    expectRect(b->getComponent<RectTransform>()->canvasRect(), {0, 80, 50, 8});
}

} // namespace
} // namespace ui_test

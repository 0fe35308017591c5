#include "UiTestUtil.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// A 100 x 60 viewport (y 20..80) over a list of six 30-high buttons: 180
// high, so 120 of it is hidden.
class ScrollTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        makeEventSystem();
        canvas = makeCanvas()->gameObject();
        UiImage* view = image("Scroll", canvas, {100, 50}, {100, 60});
        scroll = view->gameObject()->addComponent<ScrollRect>();
        GameObject* content = rect("Content", view->gameObject(), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 0}});
        content->addComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 6; ++i) {
            Button* b = button("Item" + std::to_string(i), content, {0, 0}, {100, 30});
            b->gameObject()->getComponent<RectTransform>()->anchorMin.x = 0.5f;
            b->gameObject()->getComponent<RectTransform>()->anchorMax.x = 0.5f;
        }
        scroll->content = content->getComponent<RectTransform>();
        bar = world().createObject("Bar", canvas)->addComponent<Scrollbar>();
        scroll->verticalScrollbar = bar;
        scroll->inertia = false;
        frames();
    }
    RectTransform* content() { return scroll->content.get(); }
    float contentTop() { return content()->canvasRect().yMax(); }

    GameObject* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
};

TEST_F(ScrollTest, DraggingMovesTheContentWithinBoundsAndClicksNothing) {
    EXPECT_FLOAT_EQ(contentTop(), 80);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    mouseMove({100, 70});
    EXPECT_EQ(takeClicks(), std::vector<std::string>{});
    // A drag that ends over the item it began on is a scroll, not a click.
    mouseDown({100, 40}); // on Item1
    mouseMove({100, 55});
    mouseUp({100, 55});
    EXPECT_FLOAT_EQ(contentTop(), 95);
    EXPECT_TRUE(takeClicks().empty());
    scroll->setVerticalNormalizedPosition(1);

    mouseDown({100, 70}); // on Item0
    mouseMove({100, 85}); // past the drag threshold: the list follows
    EXPECT_FLOAT_EQ(contentTop(), 95);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.875f);
    mouseMove({100, 115});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.625f);
    EXPECT_FLOAT_EQ(bar->value, 0.625f);
    mouseMove({100, 400}); // far past the end: clamped at the bottom
    EXPECT_FLOAT_EQ(contentTop(), 200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    mouseMove({100, 380});
    EXPECT_FLOAT_EQ(contentTop(), 180);
    mouseUp({100, 380});
    EXPECT_TRUE(takeClicks().empty());
    frames(3);
    EXPECT_FLOAT_EQ(contentTop(), 180); // no inertia

    // Dragging the other way stops at the top.
    mouseDown({100, 50});
    mouseMove({100, 30});
    mouseMove({100, -500});
    mouseUp({100, -500});
    EXPECT_FLOAT_EQ(contentTop(), 80);
    EXPECT_FLOAT_EQ(bar->value, 1);
    EXPECT_TRUE(takeClicks().empty());

    // A tap on an item still clicks it.
    mouseClick({100, 45});
    EXPECT_EQ(takeClicks(), (std::vector<std::string>{"Item1"}));
}

TEST_F(ScrollTest, NormalizedPositionAndScrollbarStayInStep) {
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(contentTop(), 80 + 90);
    EXPECT_FLOAT_EQ(bar->value, 0.25f);
    bar->setValue(0.5f);
    EXPECT_FLOAT_EQ(contentTop(), 80 + 60);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    bar->setValue(7); // clamped
    EXPECT_FLOAT_EQ(bar->value, 1);
    EXPECT_FLOAT_EQ(contentTop(), 80);
    scroll->setVerticalNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    frames(2);
    EXPECT_FLOAT_EQ(bar->value, 0);

    // Content that fits reads 1 and sits at the top.
    for (int i = 2; i < 6; ++i) world().destroyImmediate(content()->gameObject()->child(2));
    frames();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(contentTop(), 80);
    EXPECT_FLOAT_EQ(bar->value, 1);
}

TEST_F(ScrollTest, InertiaCarriesAFlingAndDies) {
    scroll->inertia = true;
    mouseDown({100, 30});
    mouseMove({100, 45});
    mouseMove({100, 55});
    mouseUp({100, 55});
    const float released = contentTop();
    EXPECT_GT(scroll->velocity.y, 0);
    frames(2);
    EXPECT_GT(contentTop(), released);
    frames(600);
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0);
    const float rest = contentTop();
    frames(5);
    EXPECT_FLOAT_EQ(contentTop(), rest);
    EXPECT_LE(rest, 200);
    EXPECT_FLOAT_EQ(bar->value, scroll->verticalNormalizedPosition());
}

TEST_F(ScrollTest, AnElasticViewStretchesPastItsEndAndSpringsBackOnRelease) {
    scroll->movementType = MovementType::Elastic;
    scroll->elasticity = 0.1f;
    float moved = 0;
    scroll->onValueChanged.add([&](Vec2) { ++moved; });
    mouseDown({100, 50});
    mouseMove({100, 30}); // down past the top
    EXPECT_FLOAT_EQ(contentTop(), 60);
    mouseMove({100, 10}); // further out: it stretches less than the pointer moves
    const float stretched = contentTop();
    EXPECT_GT(stretched, 45);
    EXPECT_LT(stretched, 60);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    mouseUp({100, 10});
    for (int i = 0; i < 10; ++i) {
        frames();
        EXPECT_LE(contentTop(), 80); // it springs back without passing the top
    }
    EXPECT_GT(contentTop(), stretched);
    frames(30);
    EXPECT_NEAR(contentTop(), 80, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0);
    EXPECT_EQ(moved, 0); // the normalised value never left 1

    // Past the bottom end it springs back to the bottom.
    scroll->setVerticalNormalizedPosition(0);
    mouseDown({100, 50});
    mouseMove({100, 70});
    mouseMove({100, 95});
    mouseUp({100, 95});
    EXPECT_GT(contentTop(), 200);
    frames(40);
    EXPECT_NEAR(contentTop(), 200, 1e-3f);
    EXPECT_GT(moved, 0);
}

TEST_F(ScrollTest, ScrollToChildBringsAnItemIntoViewByTheLeastMove) {
    auto item = [this](int i) { return content()->gameObject()->child(i)->getComponent<RectTransform>(); };
    scroll->velocity = {0, 500};
    scroll->scrollToChild(*item(4));
    EXPECT_FLOAT_EQ(contentTop(), 170);
    expectRect(item(4)->canvasRect(), {50, 20, 100, 30});
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0);
    scroll->scrollToChild(*item(1)); // above the view now: its top goes to the view's top
    EXPECT_FLOAT_EQ(contentTop(), 110);
    scroll->scrollToChild(*item(2)); // already in view: no move
    EXPECT_FLOAT_EQ(contentTop(), 110);
    scroll->scrollToChildObject(item(5)->gameObject());
    EXPECT_FLOAT_EQ(contentTop(), 200);
    EXPECT_FLOAT_EQ(bar->value, 0);
    scroll->scrollToChildObject(nullptr); // logged and ignored
    EXPECT_FLOAT_EQ(contentTop(), 200);
}

TEST_F(ScrollTest, TheMouseWheelScrollsWithinBoundsAndScrollbarsDragAlong) {
    mouseMove({100, 50});
    input().injectMouseWheel({0, -2}); // down: two notches further down the list
    frames();
    EXPECT_FLOAT_EQ(contentTop(), 80 + 40);
    input().injectMouseWheel({0, 50});
    frames();
    EXPECT_FLOAT_EQ(contentTop(), 80); // clamped at the top
    EXPECT_FLOAT_EQ(bar->value, 1);

    // Dragging a vertical scroll bar's handle moves the list.
    auto* track = image("Track", canvas, {170, 50}, {10, 60})->gameObject();
    Scrollbar* side = track->addComponent<Scrollbar>();
    side->direction = SlideDirection::BottomToTop;
    side->size = 0.5f; // 30 of the 60 high track is free
    side->handleRect = image("Handle", track, {5, 0}, {10, 0})->gameObject()->getComponent<RectTransform>();
    scroll->verticalScrollbar = side;
    frames();
    EXPECT_NEAR(side->handleRect->screenRect().yMax(), 80, 1e-3f); // value 1: at the top
    mouseDown({170, 70});
    mouseMove({170, 58});
    mouseMove({170, 55}); // 15 of 30 down
    mouseUp({170, 55});
    EXPECT_FLOAT_EQ(side->value, 0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(contentTop(), 80 + 60);
    EXPECT_NEAR(side->handleRect->screenRect().y, 20 + 15, 1e-3f);
}

// A 100 x 40 horizontal strip (x 50..150) of six 40-wide cells, its
// content sized by a fitter: 240 wide, 140 hidden.
class HorizontalScrollTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        makeEventSystem();
        GameObject* canvas = makeCanvas()->gameObject();
        UiImage* view = image("Strip", canvas, {100, 50}, {100, 40});
        scroll = view->gameObject()->addComponent<ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        scroll->inertia = false;
        GameObject* content = rect("Content", view->gameObject(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
        content->addComponent<HorizontalLayoutGroup>();
        content->addComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
        for (int i = 0; i < 6; ++i) button("Cell" + std::to_string(i), content, {0, 0}, {40, 40});
        scroll->content = content->getComponent<RectTransform>();
        bar = world().createObject("Bar", canvas)->addComponent<Scrollbar>();
        scroll->horizontalScrollbar = bar;
        frames();
    }
    float contentLeft() { return scroll->content->canvasRect().x; }
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
};

TEST_F(HorizontalScrollTest, DragsScrollbarAndScrollToChildMoveAlongX) {
    EXPECT_FLOAT_EQ(scroll->content->size().x, 240);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    mouseDown({140, 50});
    mouseMove({120, 52});
    mouseMove({70, 60}); // only x counts
    mouseUp({70, 60});
    EXPECT_FLOAT_EQ(contentLeft(), 50 - 70);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    EXPECT_TRUE(takeClicks().empty());

    bar->setValue(1);
    EXPECT_FLOAT_EQ(contentLeft(), 50 - 140);
    scroll->scrollToChild(*scroll->content->gameObject()->child(0)->getComponent<RectTransform>());
    EXPECT_FLOAT_EQ(contentLeft(), 50);
    EXPECT_FLOAT_EQ(bar->value, 0);
    mouseDown({60, 50});
    mouseMove({160, 50}); // past the start: clamped
    mouseUp({160, 50});
    EXPECT_FLOAT_EQ(contentLeft(), 50);
}

} // namespace
} // namespace ui_test

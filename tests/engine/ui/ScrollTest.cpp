#include "UiTestUtil.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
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

} // namespace
} // namespace ui_test

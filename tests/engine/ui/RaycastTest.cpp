/*
 * Builds small canvases and checks which graphics EventSystem::raycastAll returns for a point, and
 * in what order. names() turns the hits into object names, so each expectation reads as a
 * front-to-back list. The first test settles the order between canvases and within one; the second
 * switches groups, targets, components, objects and the canvas on and off, each step starting from
 * the state the last one left.
 */
#include "UiTestUtil.h"

#include "engine/ui/UiText.h"

namespace ui_test {
namespace {

using RaycastTest = UiFixture;

// Keeps the order of the hits; one without an object becomes "?" rather than being dropped, so the
// list is as long as the hits.
std::vector<std::string> names(const std::vector<UiRaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject ? h.gameObject->name() : "?");
    return out;
}

TEST_F(RaycastTest, FrontFirstByCanvasOrderThenDrawOrder) {
    EventSystem* events = makeEventSystem();
    // Created in the back canvas's order 5 first, so canvas order, not creation, must decide.
    GameObject* front = makeCanvas("Front", 5)->gameObject();
    GameObject* back = makeCanvas("Back", 0)->gameObject();
    image("Top", front, {100, 50}, {20, 20});
    UiImage* panel = image("Panel", back, {100, 50}, {100, 80});
    image("PanelChild", panel->gameObject(), {50, 40}, {20, 20}); // centred in the panel
    image("LaterSibling", back, {100, 50}, {30, 30});
    image("Elsewhere", back, {10, 10}, {10, 10});

    // Within Back, drawing goes parent, child, then next sibling, so the hits come in the reverse
    // of that. Top leads only through its canvas's order 5.
    EXPECT_EQ(names(events->raycastAll({100, 50})), (std::vector<std::string>{"Top", "LaterSibling", "PanelChild", "Panel"}));
    // Panel spans x 50 to 150, while the three smaller images around its middle start at x 85 or
    // later.
    EXPECT_EQ(names(events->raycastAll({60, 50})), (std::vector<std::string>{"Panel"}));
    EXPECT_TRUE(events->raycastAll({199, 99}).empty());
    const auto hits = events->raycastAll({100, 50});
    EXPECT_EQ(hits[0].sortingOrder, 5);
    // A greater depth means drawn later: LaterSibling against PanelChild.
    EXPECT_GT(hits[1].depth, hits[2].depth);
    EXPECT_EQ(hits[3].graphic.get(), panel);
}

TEST_F(RaycastTest, OnlyEnabledTargetsInsideBlockingGroupsAreHit) {
    EventSystem* events = makeEventSystem();
    GameObject* canvas = makeCanvas()->gameObject();
    UiImage* panel = image("Panel", canvas, {100, 50}, {100, 80});
    UiImage* child = image("Child", panel->gameObject(), {50, 40}, {20, 20});
    UiImage* grandchild = image("Grandchild", child->gameObject(), {10, 10}, {10, 10});
    const Vec2 at{100, 50};
    EXPECT_EQ(names(events->raycastAll(at)), (std::vector<std::string>{"Grandchild", "Child", "Panel"}));

    // Alpha does not matter to hits.
    panel->gameObject()->addComponent<CanvasGroup>()->alpha = 0;
    child->color.a = 0;
    EXPECT_EQ(events->raycastAll(at).size(), 3u);

    // One group on the panel takes out the whole subtree, not just the panel.
    panel->gameObject()->getComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_TRUE(events->raycastAll(at).empty());
    auto* own = grandchild->gameObject()->addComponent<CanvasGroup>();
    // Cuts Grandchild off from the panel's group, so only its own group counts from here on.
    own->ignoreParentGroups = true;
    EXPECT_EQ(names(events->raycastAll(at)), (std::vector<std::string>{"Grandchild"}));
    own->blocksRaycasts = false;
    EXPECT_TRUE(events->raycastAll(at).empty());
    panel->gameObject()->getComponent<CanvasGroup>()->blocksRaycasts = true;
    own->blocksRaycasts = true;

    // This takes out Child alone; Grandchild would still be hit, so it is disabled separately.
    child->raycastTarget = false;
    grandchild->setEnabled(false);
    EXPECT_EQ(names(events->raycastAll(at)), (std::vector<std::string>{"Panel"}));
    grandchild->setEnabled(true);
    child->raycastTarget = true;
    // Deactivating the object also removes Grandchild, which was enabled again just above.
    child->gameObject()->setActive(false);
    EXPECT_EQ(names(events->raycastAll(at)), (std::vector<std::string>{"Panel"}));

    // Texts are not targets unless asked; disabled canvases take no hits.
    auto* label = rect("Label", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->addComponent<UiText>();
    // (5, 5) is outside the panel, so only the label, stretched over the whole canvas, could be
    // hit there.
    EXPECT_EQ(names(events->raycastAll({5, 5})), (std::vector<std::string>{}));
    label->raycastTarget = true;
    EXPECT_EQ(names(events->raycastAll({5, 5})), (std::vector<std::string>{"Label"}));
    canvas->getComponent<Canvas>()->setEnabled(false);
    EXPECT_TRUE(events->raycastAll(at).empty());
}

} // namespace
} // namespace ui_test

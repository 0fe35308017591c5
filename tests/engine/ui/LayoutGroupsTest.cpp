/*
 * Runs the layout groups on a panel in a canvas and checks the rects they give its children, in
 * canvas units with y upwards. A test adds a group and children, sets their fields, calls layout()
 * and compares the results. No frame is run, so each change needs another layout() call before it
 * is checked.
 */
#include "UiTestUtil.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// A 120 x 60 panel at the screen's centre: x 40..160, y 20..80.
class LayoutGroupsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = makeCanvas()->gameObject();
        panel = rect("Panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 60}});
    }
    // A child no group moves lies 7 right of and above the panel's centre: a 50 x 50 one starts at
    // 107 - 25 = 82, 57 - 25 = 32.
    RectTransform* child(const std::string& name, Vec2 size) {
        return rect(name, panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {7, 7}, size})->getComponent<RectTransform>();
    }
    void layout() { UiTree::runLayoutGroups(*canvas); }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(LayoutGroupsTest, AHorizontalGroupRowsChildrenWithPaddingSpacingAndAlignment) {
    auto* row = panel->addComponent<HorizontalLayoutGroup>();
    row->paddingLeft = 5;
    row->paddingTop = 4;
    row->spacing = 10;
    RectTransform* a = child("A", {20, 10});
    RectTransform* b = child("B", {30, 20});
    RectTransform* skipped = child("Skipped", {50, 50});
    skipped->gameObject()->addComponent<LayoutElement>()->ignoreLayout = true;
    // Rects start at their lower-left corner. A lies at 40 + 5 = 45 and 80 - 4 - 10 = 66, B at 45
    // + 20 + 10 = 75. The skipped child takes no room.
    layout();
    expectRect(a->canvasRect(), {45, 66, 20, 10}, "A");
    expectRect(b->canvasRect(), {75, 56, 30, 20}, "B");
    expectRect(skipped->canvasRect(), {82, 32, 50, 50}, "ignored");

    // The row is 20 + 10 + 30 = 60 wide and ends at the panel's right edge, 160. Its middle is y
    // 48, halfway between 20 and 76.
    row->childAlignment = ChildAlignment::MiddleRight;
    layout();
    expectRect(a->canvasRect(), {160 - 60, 43, 20, 10}, "A right"); // centred in the 56 below the padding
    expectRect(b->canvasRect(), {160 - 30, 38, 30, 20}, "B right");

    // Controlled sizes: preferred from the elements, spare space by flexible weight.
    row->childAlignment = ChildAlignment::UpperLeft;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandHeight = true;
    auto* ea = a->gameObject()->addComponent<LayoutElement>();
    ea->preferredWidth = 10;
    ea->flexibleWidth = 1;
    auto* eb = b->gameObject()->addComponent<LayoutElement>();
    eb->preferredWidth = 20;
    // Of the spare 75, A gets a quarter, 18.75, and B three quarters, 56.25.
    eb->flexibleWidth = 3;
    // More than the 56 available: B keeps its top at 76 and runs down to 76 - 80 = -4, past the
    // panel's lower edge.
    eb->minHeight = 80;
    layout();
    // 115 wide inside the padding, 30 preferred and 10 spacing: 75 spare.
    // Heights expand to the 56 below the padding, or to B's minimum.
    expectRect(a->canvasRect(), {45, 20, 10 + 18.75f, 56}, "A flexible");
    expectRect(b->canvasRect(), {45 + 28.75f + 10, -4, 20 + 56.25f, 80}, "B flexible");
}

TEST_F(LayoutGroupsTest, TheVerticalGroupSharesTheCoreAndFitsItsHeight) {
    auto* column = panel->addComponent<VerticalLayoutGroup>();
    column->spacing = 2;
    column->paddingTop = 3;
    column->paddingBottom = 1;
    RectTransform* a = child("A", {20, 10});
    RectTransform* b = child("B", {40, 5});
    layout();
    // The vertical group sets its own panel's height, from 60 to 21. The pivot is in the middle,
    // so the new top is 50 + 10.5 = 60.5.
    EXPECT_FLOAT_EQ(panel->getComponent<RectTransform>()->size().y, 3 + 10 + 2 + 5 + 1);
    const float top = 50 + 21 * 0.5f;
    expectRect(a->canvasRect(), {90, top - 3 - 10, 20, 10}, "A");
    expectRect(b->canvasRect(), {80, top - 15 - 5, 40, 5}, "B");
}

TEST_F(LayoutGroupsTest, AGridFillsRowsOrColumnsFromItsStartCorner) {
    auto* grid = panel->addComponent<GridLayoutGroup>();
    grid->cellSize = {30, 20};
    grid->spacing = {5, 4};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(child("C" + std::to_string(i), {1, 1}));
    struct Case {
        const char* what;
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        int count;
        Vec2 c1, c4; // lower-left corners of cells 1 and 4
    };
    // Columns start at x 40, 75 and 110, rows from the top at y 60, 36 and 12. With two columns,
    // cell 4 opens the third row at (40, 12), below the panel's edge at 20. In columns of two,
    // cell 1 goes under cell 0 and cell 4 tops the third column.
    const Case cases[] = {
        // Flexible: (120 + 5) / 35 = 3 columns.
        {"rows from upper left", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 0, {75, 60}, {75, 36}},
        {"two columns", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 2, {75, 60}, {40, 12}},
        {"columns of two rows", GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 2, {40, 36}, {110, 60}},
        {"from lower right", GridCorner::LowerRight, GridAxis::Horizontal, GridConstraint::Flexible, 0, {75, 20}, {75, 44}},
    };
    for (const Case& c : cases) {
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        // Three columns are 100 wide in a panel of 120. Aligned left they span x 40..140, so from
        // the lower right cell 0 starts at x 110, not 130, and cell 1 at 75.
        grid->childAlignment = c.corner == GridCorner::LowerRight ? ChildAlignment::LowerLeft : ChildAlignment::UpperLeft;
        layout();
        const Rect r1 = cells[1]->canvasRect(), r4 = cells[4]->canvasRect();
        expectRect(r1, {c.c1.x, c.c1.y, 30, 20}, c.what);
        expectRect(r4, {c.c4.x, c.c4.y, 30, 20}, c.what);
    }
    // The last case still applies: three columns by two rows. Axis 0 is the width, 1 the height.
    EXPECT_FLOAT_EQ(grid->preferredSize(0), 3 * 30 + 2 * 5);
    EXPECT_FLOAT_EQ(grid->preferredSize(1), 2 * 20 + 4);
}

TEST_F(LayoutGroupsTest, AContentSizeFitterSizesItsObjectBeforeTheGroupPlacesChildren) {
    auto* row = panel->addComponent<HorizontalLayoutGroup>();
    row->spacing = 4;
    row->paddingLeft = row->paddingRight = 2;
    auto* fitter = panel->addComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    child("A", {20, 10});
    RectTransform* b = child("B", {30, 12});
    layout();
    EXPECT_FLOAT_EQ(panel->getComponent<RectTransform>()->size().x, 2 + 20 + 4 + 30 + 2);
    EXPECT_FLOAT_EQ(panel->getComponent<RectTransform>()->size().y, 60); // unconstrained
    // The panel shrinks about its centre to 58 wide, x 71..129, and B ends at the right padding,
    // 127.
    EXPECT_FLOAT_EQ(b->canvasRect().xMax(), 100 + 29 - 2);

    fitter->verticalFit = FitMode::MinSize;
    panel->addComponent<LayoutElement>()->minHeight = 15;
    layout();
    EXPECT_FLOAT_EQ(panel->getComponent<RectTransform>()->size().y, 15);
}

} // namespace
} // namespace ui_test

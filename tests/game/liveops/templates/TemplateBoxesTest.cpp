// The call-to-action boxes' layout by box size name and header flag, the
// rolling boxes' lock, and a button cell's answer to the video-loaded event.
#include "support/LevelTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/liveops/templates/CtaTemplateSinglePart.h"
#include "game/liveops/templates/OneCtaSingleButtonField.h"
#include "game/liveops/templates/ProgressionTemplateDialog.h"
#include "game/liveops/templates/RollingTwoCtaTemplateSinglePart.h"
#include "game/liveops/templates/TemplatesStatics.h"

namespace {

using engine::RectTransform;
using engine::Vec2;

// Boxes are put together by hand here, so a pointer or list that the layout code reads has to be
// filled in makeBox(). ButtonCellTest derives from this class for the started engine and the
// world, not for the boxes.
class TemplateBoxesTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    RectTransform* rectObject(const std::string& name, engine::GameObject* parent, Vec2 at) {
        engine::GameObject* o = world().createObject(name, parent);
        auto* r = o->addComponent<RectTransform>();
        r->anchoredPosition = at;
        r->sizeDelta = {100, 100};
        return r;
    }
    // A box whose every moved rectangle starts at (7, 7), 100 x 100.
    template <class Box> Box* makeBox() {
        engine::GameObject* root = world().createObject("Box");
        root->addComponent<RectTransform>();
        auto* box = root->addComponent<Box>();
        // The box is laid out through two rectangles: scale and width are expected on boxRectObj,
        // height and vertical place on boxRectYObj. The start of (7, 7) and 100 x 100 appears in
        // no target value, so a field left alone can be told from one that was set.
        box->boxRectObj = rectObject("Rect", root, {7, 7});
        box->boxRectYObj = rectObject("RectY", root, {7, 7});
        box->firsRowRect = rectObject("FirstRow", root, {7, 7});
        box->secondRowRect = rectObject("SecondRow", root, {7, 7});
        box->oldPriceRect = rectObject("OldPrice", root, {7, 7});
        box->ctaButtonRect = rectObject("Button", root, {7, 7});
        box->resourceBadge = rectObject("ResBadge", root, {7, 7})->gameObject();
        box->discountBadge = rectObject("Discount", root, {7, 7})->gameObject();
        // The columns are name, scale, y, width and height. The second "small" has values far from
        // the first, so a lookup that ran on to the last match would give scale 2 instead of 0.8.
        box->boxSettingsDataWithHeader = {{"small", 0.8f, -40, 200, 300}, {"large", 1.2f, -60, 320, 480}, {"small", 2.0f, 99, 1, 1}};
        box->boxSettingsDataWithoutHeader = {{"large", 1.1f, 25, 310, 460}};
        // The x values are a code: the tens give the header flag (1 with, 2 without) and the units
        // give the element, so 13 is the second row with a header and 23 the same row without one.
        // A mixed-up field or flag therefore shows in the failing number.
        box->resBadgePos_WithHeader = {11, 110};
        box->firstRowPos_WithHeader = {12, 30};
        box->secondRowPos_WithHeader = {13, -50};
        box->oldPricePos_WithHeader = {14, -90};
        box->ctaButtonPos_WithHeader = {15, -150};
        box->badgePos_WithHeader = {16, 170};
        box->resBadgePos_WithoutHeader = {21, 130};
        box->firstRowPos_WithoutHeader = {22, 50};
        box->secondRowPos_WithoutHeader = {23, -30};
        box->oldPricePos_WithoutHeader = {24, -80};
        box->ctaButtonPos_WithoutHeader = {25, -160};
        box->badgePos_WithoutHeader = {26, 190};
        return box;
    }
    static Vec2 at(const engine::Handle<RectTransform>& r) { return r->anchoredPosition; }
    // Badges are held as game objects and rows as rectangles; the two overloads let the
    // expectations read both in the same way.
    static Vec2 at(const engine::Handle<engine::GameObject>& o) { return o->getComponent<RectTransform>()->anchoredPosition; }
};

TEST_F(TemplateBoxesTest, ABoxTakesTheSizeOfItsNameFromTheListOfItsHeaderFlag) {
    struct Case {
        const char* size;
        bool header;
        bool found;
        float scale, y, width, height;
    } cases[] = {
        {"small", true, true, 0.8f, -40, 200, 300}, // the first of two entries of a name wins
        {"large", true, true, 1.2f, -60, 320, 480},
        {"large", false, true, 1.1f, 25, 310, 460}, // a name in both lists: the flag's list only
        {"small", false, false, 1, 7, 100, 100},    // no entry: size, height and scale stay
        {"Small", true, false, 1, 7, 100, 100},     // names match exactly
        {"", true, false, 1, 7, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + (c.header ? " with header" : " without header"));
        // A new box for each case keeps sizes and places set by an earlier case from passing for
        // the result of this one.
        auto* box = makeBox<game::CtaTemplateSinglePart>();
        box->SetUpBoxRect(c.size, c.header);
        EXPECT_FLOAT_EQ(box->boxRectObj->transform().localScale().x, c.scale);
        // The scale goes to the plane of the screen; depth stays 1 even when x becomes 0.8 or 1.2.
        EXPECT_FLOAT_EQ(box->boxRectObj->transform().localScale().z, 1);
        EXPECT_FLOAT_EQ(box->boxRectObj->sizeDelta.x, c.width);
        EXPECT_FLOAT_EQ(box->boxRectYObj->sizeDelta.y, c.height);
        EXPECT_FLOAT_EQ(at(box->boxRectYObj).y, c.y);
        EXPECT_FLOAT_EQ(at(box->boxRectYObj).x, 7) << "x is kept";
        EXPECT_FLOAT_EQ(at(box->boxRectObj).y, 7) << "the scaled rect keeps its place";
        // The rows, price, button and badges move whether or not the name was found.
        const float base = c.header ? 10 : 20;
        // With a header the first row must land on 10 + 2 = 12, without one on 20 + 2 = 22. This
        // also holds for "Small" and the empty name, which match no entry, so the layout must not
        // return early when the lookup fails.
        EXPECT_FLOAT_EQ(at(box->firsRowRect).x, base + 2);
        EXPECT_FLOAT_EQ(at(box->secondRowRect).x, base + 3);
        EXPECT_FLOAT_EQ(at(box->oldPriceRect).x, base + 4);
        EXPECT_FLOAT_EQ(at(box->ctaButtonRect).x, base + 5);
        EXPECT_FLOAT_EQ(at(box->resourceBadge).x, 7) << "badges keep x";
        // Badges take y alone from their position. Their x targets, such as 11 and 16 with a
        // header, must not show up, which is why x is expected to be 7 still.
        EXPECT_FLOAT_EQ(at(box->resourceBadge).y, c.header ? 110 : 130);
        EXPECT_FLOAT_EQ(at(box->discountBadge).x, 7);
        EXPECT_FLOAT_EQ(at(box->discountBadge).y, c.header ? 170 : 190);
    }
}

TEST_F(TemplateBoxesTest, ALockedRollingBoxShowsItsLockAndCannotBePressed) {
    auto* box = makeBox<game::RollingTwoCtaTemplateSinglePart>();
    engine::GameObject* buttonObject = world().createObject("Main", box->gameObject());
    // The image sits on the button's own object, and it is this image whose sprite has to change
    // with the lock.
    auto* image = buttonObject->addComponent<engine::UiImage>();
    box->mainCtaButton = buttonObject->addComponent<engine::Button>();
    box->lockedObj = world().createObject("Locked", box->gameObject());
    box->greenButtonImage = "UI/Buttons/Green";
    box->silverButtonImage = "UI/Buttons/Silver";
    // Locking comes round a second time to show that unlocking is undone completely: button, lock
    // object and sprite all have to go both ways.
    for (bool locked : {true, false, true}) {
        box->SetUpRollingPart(locked);
        EXPECT_EQ(box->mainCtaButton->interactable, !locked);
        EXPECT_EQ(box->lockedObj->activeSelf(), locked);
        EXPECT_EQ(image->sprite, locked ? "UI/Buttons/Silver" : "UI/Buttons/Green");
    }
}

// The cell is a child of the button it serves, next to the label and loader, so buttonOf() goes
// through the parent. Moving the cell onto the button object itself would break that lookup.
class ButtonCellTest : public TemplateBoxesTest {
protected:
    game::OneCtaSingleButtonField* cell(const std::string& id, bool withLoader) {
        engine::GameObject* b = world().createObject("Button_" + id);
        b->addComponent<RectTransform>();
        auto* button = b->addComponent<engine::Button>();
        button->interactable = false;
        auto* label = world().createObject("Label", b)->addComponent<engine::UiText>();
        auto* c = world().createObject("Cell", b)->addComponent<game::OneCtaSingleButtonField>();
        c->buttonID = id;
        c->buttonLabelTxt = label;
        // Without this the loader handle stays empty, which is the case of a button that has
        // nothing to show while it waits.
        if (withLoader) c->loaderOnButton = world().createObject("Loader", b);
        c->WaitForVideo();
        // Whatever WaitForVideo() did to the button, it starts out unusable. A usable button later
        // on can then come only from the event or from disabling the cell.
        button->interactable = false;
        return c;
    }
    static engine::Button* buttonOf(game::OneCtaSingleButtonField* c) { return c->gameObject()->parent()->getComponent<engine::Button>(); }
};

// The button id and the loader are both needed. "show_ad" without a loader does not react, and
// "main" with a loader stays in its waiting state.
TEST_F(ButtonCellTest, OnlyAVideoButtonWithALoaderAnswersTheVideoEvent) {
    struct Case {
        const char* id;
        bool loader;
        bool refreshed;
    } cases[] = {{"show_ad", true, true}, {"show_ad", false, false}, {"main", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.loader ? " with loader" : ""));
        game::OneCtaSingleButtonField* f = cell(c.id, c.loader);
        frames(1);
        game::Constants::KinoaVideoLoadedEvent().raise();
        EXPECT_EQ(buttonOf(f)->interactable, c.refreshed);
        // Waiting hides the label just where a loader takes its place. So "main" with a loader
        // keeps its label hidden after the event, while "show_ad" without a loader had its label
        // showing throughout.
        EXPECT_EQ(f->buttonLabelTxt->gameObject()->activeSelf(), c.refreshed || !c.loader);
        if (c.loader) {
            EXPECT_EQ(f->loaderOnButton->activeSelf(), !c.refreshed);
        }
        // The event is shared by the cases, so the finished cell is switched off with its button
        // to keep it from answering the next case's event.
        f->gameObject()->parent()->setActive(false);
    }
}

TEST_F(ButtonCellTest, DisablingACellLeavesItsButtonUsableAndStopsItListening) {
    game::OneCtaSingleButtonField* f = cell("show_ad", true);
    frames(1);
    auto& event = game::Constants::KinoaVideoLoadedEvent();
    EXPECT_EQ(event.listenerCount(), 1u);
    f->WaitForVideo();
    EXPECT_FALSE(buttonOf(f)->interactable);
    // Disabling has to hand the button back, or a cell closed in the middle of waiting would leave
    // it dead.
    f->gameObject()->setActive(false);
    EXPECT_TRUE(buttonOf(f)->interactable) << "even though the video never loaded";
    EXPECT_EQ(event.listenerCount(), 0u);
    f->gameObject()->setActive(true);
    EXPECT_EQ(event.listenerCount(), 1u) << "enabled again, it listens once";
    // The cell is active and listening when it is destroyed, so destruction has to unsubscribe it
    // as well.
    world().destroyImmediate(f->gameObject()->parent());
    EXPECT_EQ(event.listenerCount(), 0u);
    // Raised with no listener left; a leftover subscription would call into the destroyed cell
    // here.
    event.raise();
}

TEST(ProgressionTemplate, TheStateFollowsTheProgressAndTheCountdown) {
    using State = game::ProgressionTemplateDialog::CtaState;
    // The clock is passed in as 1000. An end of 0 means no countdown, and an end equal to the
    // clock has already run out. Progress is judged before time: 12 of 10 is Reach though it ended
    // at 500. A total of 0 does not count as reached, so 0 of 0 is Main. The test flag turns the
    // expired 3 of 10 from Failed into Reach.
    struct Case {
        float current, total;
        int64_t end;
        bool forTest;
        State state;
    } cases[] = {
        {3, 10, 0, false, State::Main},     {3, 10, 2000, false, State::Main},  {10, 10, 0, false, State::Reach},
        {12, 10, 500, false, State::Reach}, {3, 10, 1000, false, State::Failed}, {3, 10, 500, false, State::Failed},
        {3, 10, 500, true, State::Reach},   {0, 0, 0, false, State::Main},
    };
    for (const Case& c : cases) {
        game::InAppMessageSO::TemplateData t;
        t.currentProgress = c.current;
        t.totalProgress = c.total;
        t.end_timestamp_timer = c.end;
        EXPECT_EQ(game::ProgressionTemplateDialog::StateOf(t, c.forTest, 1000), c.state)
            << c.current << "/" << c.total << " ending " << c.end;
    }
}

} // namespace

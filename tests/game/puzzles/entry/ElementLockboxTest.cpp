// The element lockbox: three symbols chosen by press and release on one
// field fill the display's rows; the right triple finishes, a wrong one is
// shown for 0.5 s with input closed and then wiped; the press block, the
// close during the wrong wait, the skip and data that cannot be solved.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/entry/ElementDisplay.h"
#include "game/puzzles/entry/ElementField.h"
#include "game/puzzles/entry/ElementLockbox.h"

using namespace lock_test;
using game::ElementType;

namespace {

constexpr ElementType kAll[] = {ElementType::Fire, ElementType::Water,    ElementType::Wind,
                                ElementType::Snow, ElementType::Mountain, ElementType::Thunder};

// Builds a lockbox with a three-row display and six tappable fields, then drives it through the
// rig's presses, clock and hub. Each test calls build before open, because the pointers and the
// field map are filled there.
class ElementLockboxTest : public LockRig {
protected:
    void build(std::vector<ElementType> solution) {
        box = root->addComponent<game::ElementLockbox>();
        box->solutionBlocks = std::move(solution);
        engine::GameObject* d = child("Display", root);
        display = d->addComponent<game::ElementDisplay>();
        box->displayController = display;
        for (int row = 0; row < 3; ++row) {
            // Rows are added in the order in which choices fill them. Each holds one picture per
            // symbol, named after it, and those names are what rows() returns.
            engine::GameObject* r = child("Row" + std::to_string(row), d);
            display->displayRows.emplace_back(r);
            for (ElementType t : kAll) child(std::string(engine::enumName(t)), r)
                                           ->addComponent<game::ElementField>()
                                           ->fieldType = t;
        }
        for (ElementType t : kAll) {
            engine::GameObject* o = child("Field" + std::string(engine::enumName(t)), root);
            // The fields to tap get a collider, while the display's pictures carry the same
            // ElementField without one.
            o->addComponent<engine::BoxCollider2D>();
            o->addComponent<game::ElementField>()->fieldType = t;
            // Assigning by key replaces the entry of an earlier build, so a test that builds
            // repeatedly taps the newest fields.
            fields[t] = o;
        }
    }
    void choose(std::initializer_list<ElementType> types) {
        for (ElementType t : types) tap(fields.at(t));
    }
    // The symbol each row shows ("" for none, "?" for more than one).
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const auto& r : display->displayRows) {
            std::string shown;
            // A second active picture in a row turns the result into "?", so a symbol left showing
            // under a new one fails the comparison.
            for (engine::GameObject* p : r->children())
                if (p->activeSelf()) shown = shown.empty() ? p->name() : "?";
            out.push_back(shown);
        }
        return out;
    }

    game::ElementLockbox* box = nullptr;
    game::ElementDisplay* display = nullptr;
    std::map<ElementType, engine::GameObject*> fields;
};

TEST_F(ElementLockboxTest, TheRightTripleFinishesAndFiresFieldPressedTwiceOnTheSolvingTap) {
    build({ElementType::Snow, ElementType::Snow, ElementType::Thunder});
    open(box);
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "", ""}));
    choose({ElementType::Snow, ElementType::Snow});
    EXPECT_EQ(rows(), (std::vector<std::string>{"Snow", "Snow", ""})) << "a symbol may be chosen twice";
    EXPECT_EQ(count("field_pressed"), 2);
    choose({ElementType::Thunder});
    EXPECT_EQ(completed, 1);
    // Two earlier choices and the solving tap give three; the fourth is the extra one fired on the
    // solving tap.
    EXPECT_EQ(count("field_pressed"), 4);
    choose({ElementType::Fire});
    EXPECT_EQ(count("field_pressed"), 4) << "input after the finish";
}

TEST_F(ElementLockboxTest, AWrongTripleIsShownHalfASecondWithInputClosedThenWiped) {
    build({ElementType::Fire, ElementType::Water, ElementType::Wind});
    open(box);
    // These are the solution's own symbols with the last two exchanged, so the order has to count
    // for this triple to be wrong.
    choose({ElementType::Fire, ElementType::Wind, ElementType::Water});
    EXPECT_EQ(count("field_pressed"), 3);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Fire", "Wind", "Water"}));
    EXPECT_TRUE(box->inputClosed());
    seconds(0.3);
    // This press falls 0.3 s into the half-second wait. It must neither take a block nor add a
    // choice.
    press(fields.at(ElementType::Fire));
    EXPECT_FALSE(box->isAnimationActive) << "a press while the wrong triple shows takes no block";
    release(true);
    EXPECT_EQ(count("field_pressed"), 3);
    EXPECT_EQ(count("field_pressed_wrong"), 0);
    // The total is now 0.55 s, just past the wait, so the wrong reaction and the wipe are both
    // due. A press that restarted the wait would leave the rows filled here.
    seconds(0.25);
    EXPECT_EQ(count("field_pressed_wrong"), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(box->chosen(), 0u);
    choose({ElementType::Fire, ElementType::Water, ElementType::Wind});
    EXPECT_EQ(completed, 1) << "input opens again after the wipe";
}

TEST_F(ElementLockboxTest, OnlyAPressAndReleaseOnOneFieldChoosesAndThePressHoldsItsBlock) {
    build({ElementType::Fire, ElementType::Water, ElementType::Wind});
    engine::GameObject* wall = child("Wall", root);
    wall->addComponent<engine::BoxCollider2D>();
    open(box);
    press(fields.at(ElementType::Fire));
    EXPECT_TRUE(box->isAnimationActive);
    // The release is handed over directly with a hit on Water, so that it differs from the pressed
    // field; the block still has to go although nothing is chosen.
    box->Released({}, true, hitOn(fields.at(ElementType::Water)));
    EXPECT_FALSE(box->isAnimationActive);
    EXPECT_EQ(box->chosen(), 0u) << "released on another field";
    EXPECT_EQ(count("field_pressed"), 0);
    // a press off the fields released on the field pressed before chooses nothing either
    press(wall);
    // Fire was the last field pressed before the wall. If the press on the wall left it
    // remembered, this release would count as a choice.
    box->Released({}, true, hitOn(fields.at(ElementType::Fire)));
    EXPECT_EQ(box->chosen(), 0u);
    // An ordinary tap must still choose, which shows that the two refused releases left nothing
    // behind.
    tap(fields.at(ElementType::Fire));
    EXPECT_EQ(box->chosen(), 1u);
}

TEST_F(ElementLockboxTest, ClosingDuringTheWrongWaitWipesAtOnceAndAPressBlockIsLetGo) {
    build({ElementType::Fire, ElementType::Water, ElementType::Wind});
    open(box);
    choose({ElementType::Snow, ElementType::Snow, ElementType::Snow});
    // The object is switched off while the wrong triple is still showing, so no time passes before
    // the wipe is checked.
    root->setActive(false);
    EXPECT_FALSE(box->inputClosed());
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "", ""}));
    root->setActive(true);
    hub->SetMinigame(marker);
    press(fields.at(ElementType::Fire));
    // The close comes between press and release, so the box gets no release that would free the
    // block.
    root->setActive(false);
    root->setActive(true);
    hub->SetMinigame(marker);
    EXPECT_TRUE(box->blockingBugs.empty()) << "a press cut short by the close keeps no block";
    // This also shows that the cut-off press chose nothing: a leftover Fire would make the first
    // three symbols Fire, Fire, Water, a wrong triple.
    choose({ElementType::Fire, ElementType::Water, ElementType::Wind});
    EXPECT_EQ(completed, 1);
}

TEST_F(ElementLockboxTest, ASkipFinishesAsItStands) {
    build({ElementType::Fire, ElementType::Water, ElementType::Wind});
    open(box);
    choose({ElementType::Fire});
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    // A skip neither fills in the solution nor wipes the display; the one symbol chosen stays.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Fire", "", ""}));
}

TEST_F(ElementLockboxTest, ASolutionTheFieldsCannotEnterIsReported) {
    struct Case {
        const char* what;
        std::vector<ElementType> solution;
        const char* reported;
    };
    // Each case breaks one rule alone: the first is short but uses symbols that have fields, the
    // second has three symbols but None is not among the fields built.
    const Case cases[] = {
        {"too short", {ElementType::Fire, ElementType::Water}, "the solution has 2 symbols"},
        {"a symbol no field carries", {ElementType::Fire, ElementType::None, ElementType::Wind}, "no field carries None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The capture starts before the box is built and opened, so a report from either step is
        // caught, and it ends with the iteration so that the cases do not share messages.
        engine::LogCapture log;
        build(c.solution);
        open(box);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reported));
    }
}

} // namespace

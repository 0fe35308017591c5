// The scale's digit row: buttons roll their digit both ways over 9 and 0,
// one picture shows per digit, the press that makes the row equal to the
// combination finishes (a row starting on it does not), a skip finishes as
// it stands, and data no button can solve is reported.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/entry/ScaleKeypad.h"
#include "game/puzzles/entry/ScaleKeypadButton.h"

using namespace lock_test;
using game::ScaleKeypad;
using game::ScaleKeypadButton;

namespace {

// A test calls build to fill in the data, then open, then taps the objects kept in ups and downs.
// Position k in either list belongs to digit k of the row.
class ScaleKeypadTest : public LockRig {
protected:
    // Must run before open, because the keypad takes up its start digits at wake. Windows and
    // buttons follow the length of start, while final may be longer or shorter, which is how a
    // test makes rows that do not match.
    void build(std::vector<int> start, std::vector<int> final, bool withButtons = true) {
        scale = root->addComponent<ScaleKeypad>();
        scale->currentCombination = start;
        scale->finalCombination = std::move(final);
        // build can run again after a restart, so pointers to the earlier buttons must not stay in
        // the lists.
        ups.clear();
        downs.clear();
        for (size_t k = 0; k < start.size(); ++k) {
            game::DigitImages images;
            engine::GameObject* window = child("Window" + std::to_string(k), root);
            // The pictures go in from 0 to 9, so the index in numberSprites is the digit itself;
            // shown depends on that order.
            for (int d = 0; d < 10; ++d) images.numberSprites.emplace_back(child(std::to_string(d), window));
            scale->keypadSprites.push_back(images);
            if (!withButtons) continue;
            ups.push_back(button(k, true));
            downs.push_back(button(k, false));
        }
    }
    engine::GameObject* button(size_t k, bool up) {
        engine::GameObject* o = child((up ? "Up" : "Down") + std::to_string(k), root);
        o->addComponent<engine::BoxCollider2D>();
        auto* b = o->addComponent<ScaleKeypadButton>();
        // The up and the down button of one window share an ID, the index of the digit they turn.
        b->ID = static_cast<int>(k);
        b->up = up;
        return o;
    }
    // The digits whose picture shows in window k; exactly one expected.
    std::vector<int> shown(size_t k) const {
        // A list rather than a single digit, so that a window with no picture or with two fails
        // the comparison as well.
        std::vector<int> out;
        const auto& pictures = scale->keypadSprites[k].numberSprites;
        for (size_t d = 0; d < pictures.size(); ++d)
            if (pictures[d]->activeSelf()) out.push_back(static_cast<int>(d));
        return out;
    }

    ScaleKeypad* scale = nullptr;
    std::vector<engine::GameObject*> ups, downs;
};

TEST_F(ScaleKeypadTest, DigitsRollOverBothWaysShowingOnePictureAndTheSolvingPressFinishes) {
    // Digit 0 needs three raises (9, 0, 1, 2), digit 1 two lowerings (0, 9, 8), and digit 2 is
    // right from the start.
    build({9, 0, 5}, {2, 8, 5});
    open(scale);
    EXPECT_EQ(shown(0), std::vector<int>{9}) << "the start digits are shown at wake";
    tap(ups[0]); // 9 -> 0
    EXPECT_EQ(scale->currentCombination[0], 0);
    EXPECT_EQ(shown(0), std::vector<int>{0});
    tap(downs[1]); // 0 -> 9
    EXPECT_EQ(scale->currentCombination[1], 9);
    tap(downs[1]);
    tap(ups[0]);
    // The row is now 1 8 5, one raise short of the combination.
    EXPECT_EQ(completed, 0);
    tap(ups[0]);
    EXPECT_EQ(scale->currentCombination, (std::vector<int>{2, 8, 5}));
    EXPECT_EQ(completed, 1);
    tap(ups[2]);
    EXPECT_EQ(scale->currentCombination[2], 5) << "input after the finish";
    EXPECT_TRUE(reactions.empty()) << "the scale fires no reaction of its own";
}

TEST_F(ScaleKeypadTest, TenRaisesReturnADigitAndAStartOnTheSolutionWaitsForAPress) {
    build({4, 1}, {4, 1});
    open(scale);
    frames(3);
    EXPECT_EQ(completed, 0) << "a row that starts solved does not finish by itself";
    // Nine raises take the digit from 4 over 9 and 0 to 3, so the row differs from the combination
    // after each of them.
    for (int k = 0; k < 9; ++k) {
        tap(ups[0]);
        EXPECT_EQ(shown(0).size(), 1u);
        EXPECT_EQ(completed, 0);
    }
    tap(ups[0]);
    EXPECT_EQ(scale->currentCombination[0], 4);
    EXPECT_EQ(completed, 1) << "the tenth raise leaves the row solved";
}

TEST_F(ScaleKeypadTest, PressesOffTheButtonsAndHoldsAndReleasesChangeNothing) {
    build({3}, {7});
    // The wall has a collider but no button component, so this tap lands on an object that must
    // not count as a button.
    engine::GameObject* wall = child("Wall", root);
    wall->addComponent<engine::BoxCollider2D>();
    open(scale);
    tap(wall);
    press(nullptr);
    release(true);
    hold({1, 1});
    EXPECT_EQ(scale->currentCombination[0], 3);
}

TEST_F(ScaleKeypadTest, ASkipFinishesWithoutTouchingTheDigits) {
    build({1, 2}, {3, 4});
    open(scale);
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    // The row stays 1 2 and is not set to the combination 3 4.
    EXPECT_EQ(scale->currentCombination, (std::vector<int>{1, 2}));
}

// reported is a piece of the error text that must turn up in the log; digit positions in it count
// from 0.
struct BadScale {
    const char* what;
    std::vector<int> start, final;
    bool withButtons;
    const char* reported;
};

TEST_F(ScaleKeypadTest, DataThatNoButtonCanSolveIsReportedWithThePuzzlesPath) {
    const BadScale cases[] = {
        {"rows of different lengths", {1, 2}, {1, 2, 3}, true, "the combination has 3 digits"},
        {"a digit out of range", {1, 2}, {1, 12}, true, "combination digit 1 is 12"},
        {"no buttons", {1, 2}, {3, 4}, false, "digit 0 has no button"},
        {"an empty combination", {}, {}, true, "the combination is empty"},
    };
    for (const BadScale& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the restart, build would add a second keypad to the same root. The capture
        // begins afterwards and before open, so it holds the reports of this case alone.
        restart();
        engine::LogCapture log;
        build(c.start, c.final, c.withButtons);
        open(scale);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reported));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << "the report names the object";
    }
}

TEST_F(ScaleKeypadTest, AStartDigitOutsideTheRangeIsReportedAndStartsAtZero) {
    engine::LogCapture log;
    build({1, 2}, {1, 3});
    // Set after build, so the windows and buttons are sound and the start digit is the one thing
    // wrong.
    scale->currentCombination[1] = 14;
    open(scale);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "start digit 1 is 14"));
    EXPECT_EQ(scale->currentCombination[1], 0);
    // Three raises from 0 reach the wanted 3. Had 14 been wrapped to 4 instead, the row would
    // still be unsolved here.
    tap(ups[1]);
    tap(ups[1]);
    tap(ups[1]);
    EXPECT_EQ(completed, 1);
}

} // namespace

// Desk buttons: a press makes its button the active one, announcing every
// button's state in index order and showing only the active button's
// objects; a press on nothing changes nothing; a skip finishes the desk;
// buttons that do not match their entries are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/desk/Room_S2_DeskController.h"

using namespace lock_test;
using game::Room_S2_DeskButton;
using game::Room_S2_DeskController;

namespace {

// Builds a desk whose buttons carry chosen ids while its entries follow creation order, so a test
// can make the two agree or clash.
class DeskButtonsTest : public LockRig {
protected:
    // Entry k gets Screen k and Light k whatever ids[k] says: with {0, 3, 2}, button 1 carries id
    // 3 although the entries end at 2. It must run before open(desk), since the entries are
    // checked at wake.
    void build(const std::vector<int>& ids) {
        desk = root->addComponent<Room_S2_DeskController>();
        buttons.clear();
        shown.clear();
        for (size_t k = 0; k < ids.size(); ++k) {
            engine::GameObject* b = child("Button" + std::to_string(k), root);
            b->addComponent<engine::BoxCollider2D>();
            b->addComponent<Room_S2_DeskButton>()->ID = ids[k];
            buttons.push_back(b);
            engine::GameObject* screen = child("Screen" + std::to_string(k), root);
            engine::GameObject* light = child("Light" + std::to_string(k), root);
            desk->allButtons.push_back({{screen, light}});
            shown.push_back({screen, light});
        }
    }
    // Which buttons' objects are shown: one char per button, '1' all shown, '0' all hidden, '?' mixed.
    std::string showing() const {
        // Each entry has two objects, and both must agree to give a '1' or '0'. Three buttons with
        // only the middle one active read "010".
        std::string out;
        for (const auto& objects : shown) {
            const bool a = objects[0]->activeSelf(), b = objects[1]->activeSelf();
            out += a != b ? '?' : a ? '1' : '0';
        }
        return out;
    }

    Room_S2_DeskController* desk = nullptr;
    std::vector<engine::GameObject*> buttons;
    std::vector<std::vector<engine::GameObject*>> shown;
};

TEST_F(DeskButtonsTest, APressAnnouncesEveryButtonInOrderAndShowsOnlyThePressedButtonsObjects) {
    build({0, 1, 2});
    open(desk);
    // The middle button is pressed first, so index order differs from an order that puts the
    // pressed button first or last.
    tap(buttons[1]);
    EXPECT_EQ(reactions, (std::vector<std::string>{"DeskButtonPressed_0_disable", "DeskButtonPressed_1_active",
                                                   "DeskButtonPressed_2_disable"}));
    EXPECT_EQ(showing(), "010");
    reactions.clear();
    tap(buttons[2]);
    EXPECT_EQ(reactions, (std::vector<std::string>{"DeskButtonPressed_0_disable", "DeskButtonPressed_1_disable",
                                                   "DeskButtonPressed_2_active"}));
    EXPECT_EQ(showing(), "001");
    // the active button again repeats all of it
    reactions.clear();
    tap(buttons[2]);
    EXPECT_EQ(reactions.size(), 3u);
    EXPECT_EQ(count("DeskButtonPressed_2_active"), 1);
    EXPECT_EQ(showing(), "001");
    // The pressed button stays recorded after the tap has ended.
    EXPECT_EQ(desk->tempPiece.get(), buttons[2]->getComponent<Room_S2_DeskButton>());
    // Some frames pass so that a finish arriving late would still be counted.
    frames(5);
    EXPECT_EQ(completed, 0) << "the desk has no solved state";
}

TEST_F(DeskButtonsTest, APressOnNothingOrOnAnotherObjectChangesNothing) {
    build({0, 1});
    engine::GameObject* other = child("Other", root);
    other->addComponent<engine::BoxCollider2D>();
    open(desk);
    // Button 0 is made active first, so a tap that wrongly cleared or moved the choice would show
    // as something other than "10".
    tap(buttons[0]);
    reactions.clear();
    tap(nullptr);
    // This object can be hit through its collider but carries no Room_S2_DeskButton, unlike the
    // null tap, which hits nothing.
    tap(other);
    EXPECT_TRUE(reactions.empty());
    EXPECT_EQ(showing(), "10");
}

TEST_F(DeskButtonsTest, ASkipFinishesTheDeskAndLeavesItsButtonsAsTheyAre) {
    build({0, 1, 2});
    open(desk);
    tap(buttons[0]);
    // Drops the three announcements of the tap above, so whatever is left after the skip came from
    // the skip.
    reactions.clear();
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(reactions.empty()) << "the skip announces no button";
    EXPECT_EQ(showing(), "100");
}

TEST_F(DeskButtonsTest, ButtonsThatDoNotMatchTheirEntriesAreReportedAtWake) {
    // The bad sets are, in turn, an id past the last entry, a duplicate that leaves entry 1
    // without a button, a negative id, and a desk with no buttons.
    struct Case { std::vector<int> ids; bool bad; } cases[] = {
        {{0, 1, 2}, false}, {{0, 3, 2}, true}, {{0, 0, 2}, true}, {{-1, 1, 2}, true}, {{}, true},
    };
    for (const Case& c : cases) {
        restart();
        build(c.ids);
        // The capture has to exist before open(), because the report is made at wake.
        engine::LogCapture log;
        open(desk);
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "Lock"), c.bad) << c.ids.size();
    }
}

} // namespace

// The rules of the placed puzzles of the desk family, each opened in its room.
#include "game/puzzles/desk/DeskPlayer.h"

#include "game/puzzles/desk/Room_S2_DeskController.h"

using namespace room_puzzle_test;

namespace {

class PlacedDeskRulesTest : public DeskPlayer {};

// Each desk button pressed in turn: the ids of all buttons in index order,
// the pressed button's screen alone shown in the close-up and its lamp alone
// lit in the room; the mark of the desk's room object shows from the first press.
TEST_F(PlacedDeskRulesTest, TheDeskAnnouncesEachPressAndTheRoomLightsThePressedButtonsLamp) {
    engine::LogCapture log;
    engine::GameObject* o = openDesk();
    ASSERT_TRUE(o);
    auto& desk = *o->getComponent<game::Room_S2_DeskController>();
    std::vector<game::Room_S2_DeskButton*> buttons = o->getComponentsInChildren<game::Room_S2_DeskButton>();
    ASSERT_EQ(buttons.size(), desk.allButtons.size());
    std::vector<engine::GameObject*> lamps;
    for (size_t k = 0; k < buttons.size(); ++k) {
        engine::GameObject* found = named(room, "DeskLamp" + std::to_string(k));
        ASSERT_TRUE(found) << "no lamp for button " << k;
        EXPECT_FALSE(lit(found));
        lamps.push_back(found);
    }
    engine::GameObject* mark = named(room, "DeskPanelOpen");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->activeSelf()) << "the desk shows as on before a press";
    for (game::Room_S2_DeskButton* pressed : buttons) {
        SCOPED_TRACE(pressed->gameObject()->name());
        take();
        tap(pressed->gameObject());
        wait(0.3);
        std::vector<std::string> wanted;
        for (size_t k = 0; k < buttons.size(); ++k)
            wanted.push_back(game::Room_S2_DeskController::ReactionOf(static_cast<int>(k), static_cast<int>(k) == pressed->ID) + "/Normal");
        EXPECT_EQ(take(), wanted);
        for (size_t k = 0; k < buttons.size(); ++k) {
            const bool active = static_cast<int>(k) == pressed->ID;
            EXPECT_EQ(desk.allButtons[k].toTurnOn.at(0)->activeSelf(), active) << "screen " << k;
            EXPECT_EQ(lit(lamps[k]), active) << "lamp " << k;
        }
    }
    EXPECT_TRUE(mark->activeSelf()) << "the desk does not show as on";
    EXPECT_TRUE(o->activeInHierarchy()) << "the desk never finishes by its buttons";
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "errors while playing";
}

// A skip spent on the desk finishes it: the hub counts it as done and hides
// it, and the room, which does not wait for it, stays open.
TEST_F(PlacedDeskRulesTest, ASkipFinishesTheDesk) {
    engine::GameObject* o = openDesk();
    ASSERT_TRUE(o);
    game::MinigameObject* minigame = o->getComponent<game::MinigameObject>();
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(game::MinigameController::instance->WasFinished(minigame));
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(heardCount("RoomSolved"), 0);
}

} // namespace
